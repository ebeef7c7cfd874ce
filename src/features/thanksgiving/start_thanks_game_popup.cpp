/*
 * Runs one popup in two modes, which LevelData picks: an offer to start a level, or the result of
 * a win. LevelData fills the row of track items, while each ThanksItem picks its own box look from
 * the wins when it starts. SetScore and SetStars fill in the result, and SetStars also credits the
 * coins, so it is more than a display call. Either button ignores taps once the popup is closing;
 * leaving for a level runs on Globals, and leaving for the hub goes through LevelExits.
 */
#include "features/thanksgiving/start_thanks_game_popup.h"

#include "engine/engine.h"
#include "features/thanksgiving/thanks_rules.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "levelscreen/popups/level_exits.h"
#include "levelscreen/sccessive_vctory_manager.h"

namespace orbwright {
namespace {

constexpr float kTipSeconds = 2;
constexpr float kLoadDelay = 0.1F;

// Counts from zero, so indices 2 and 4 are levels 3 and 5, the same two that
// LevelButtonThanks::HasGiftBox names.
bool IsGiftLevelIndex(std::size_t index) { return index == 2 || index == 4; }

// Runs on the persistent object, since the popup is gone before the load begins.
Routine EnterThanksLevel(int level) {
    // ThanksgivingNode::OnStart later takes this flag and clears it, which reopens the event popup
    // on the hub. `level` is a by-value parameter, so the coroutine keeps its own copy after the
    // popup has gone.
    TempData().EnterThanksLevel = true;
    Player().LastSelectLevelThanks.SetValue(level);
    co_await Seconds(kLoadDelay);
    Globals::Instance()->LoadScene(kLevelScene, true, false);
}

}  // namespace

void ThanksItem::Bind(Fields& fields) {
    Component::Bind(fields);
    fields.Required("bg", bg);
    fields.Required("icon", icon);
    fields.Required("num", num);
    fields.Required("box", box);
    fields.Required("boxIdle", boxIdle);
    fields.Optional("boxActivite", boxActivite);
    fields.Optional("boxActiviteEffect", boxActiviteEffect);
    fields.Required("boxOpen", boxOpen);
    fields.Optional("tips", tips);
    fields.Optional("tipsNum", tipsNum);
    fields.Required("levelNum", levelNum);
    fields.Handler("OnBoxBtn", [this] { OnBoxBtn(); });
}

// Clears every look before showing one, with a null check because two of them are optional. For
// levelNum 3, two wins show boxIdle and three show boxOpen; whether the box was paid plays no part
// here.
void ThanksItem::OnStart() {
    for (const Ref<Object>& look : {boxIdle, boxActivite, boxActiviteEffect, boxOpen}) {
        if (look) look->SetActive(false);
    }
    (ThanksRules::LevelsWon() < levelNum ? boxIdle : boxOpen)->SetActive(true);
}

void ThanksItem::OnBoxBtn() {
    if (!tips) return;
    // Without this, the timer of an earlier tap would hide the tip early. Taps at 0 and 1.5
    // seconds now hide it at 3.5, not at 2.
    tipTween.Stop();
    tips->SetActive(true);
    tipTween = After(kTipSeconds, [this] { tips->SetActive(false); });
}

void StartThanksGamePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("levelText", levelText);
    fields.Required("ItemList", ItemList);
    fields.Required("targetIcon", targetIcon);
    fields.Required("targetTxt", targetTxt);
    fields.Required("PlayBtnText", PlayBtnText);
    fields.Required("StartGo", StartGo);
    fields.Required("NextGo", NextGo);
    fields.Required("scoreText", scoreText);
    fields.Required("coinsText", coinsText);
    fields.Handler("OnPlayButtonPressed", [this] { OnPlayButtonPressed(); });
    fields.Handler("onClosePop", [this] { onClosePop(); });
}

void StartThanksGamePopup::LevelData(int level, bool start) {
    numLevel = level;
    isStart = start;
    levelText->Set(level);
    const int won = ThanksRules::LevelsWon();
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        ThanksItem& item = *ItemList[i];
        const bool gift = IsGiftLevelIndex(i);
        // With three wins, indices 0 and 1 show their icon, and index 2 shows its box instead. The
        // signed win count is compared with the unsigned index without a conversion.
        item.icon->SetActive(!gift && std::cmp_less(i, won));
        item.box->SetActive(gift);
        if (!gift || !item.tipsNum) continue;
        // Entry counts levels from 1, so index 2 asks for level 3. A missing entry shows "+0".
        const ThanksLevelData* entry = ThanksRules::Entry(static_cast<int>(i) + 1);
        const int bonus = entry ? entry->Bonus : 0;
        item.tipsNum->Set(fmt::format("+{}", bonus));
        item.baseUI = Ref<StartThanksGamePopup>(*this);
        item.RewardCoins = bonus;
    }
    PlayBtnText->Set(isStart ? "Play" : "Next");
    StartGo->SetActive(isStart);
    NextGo->SetActive(!isStart);
    // The target belongs to the offer alone; in result mode its text and icon stay as they were.
    if (!isStart) return;
    if (const ThanksLevelData* entry = ThanksRules::Entry(level)) {
        targetTxt->Set(entry->levelType == ThanksLevelType::Collect ? "Guide Gingerbread Man" : "Cooking");
        if (entry->targetIcon) {
            targetIcon->sprite = entry->targetIcon;
            targetIcon->SetNativeSize();
        }
    }
}

void StartThanksGamePopup::SetScore(int score) { scoreText->Set(score); }

void StartThanksGamePopup::SetStars(int stars, int oldStars, int /*level*/) {
    const GameConfiguration& game = Config().game;
    // Pays just the improvement over the old stars: if 2 stars were worth 10 and 3 worth 30, going
    // from 2 to 3 pays 20. A worse replay is held at 0 instead of costing coins, and the streak's
    // coins come on top either way. Each call credits the player, so call it once per win.
    const int coins = std::max(0, game.GetWinAwardCoin(stars) - game.GetWinAwardCoin(oldStars)) +
                      SccessiveVctoryManager::GetInstanse().inCoinNum;
    coinsText->Set(fmt::format("+{}", coins));
    Player().AddCoins(coins);
}

void StartThanksGamePopup::OnPlayButtonPressed() {
    if (IsClosing()) return;
    TempData().FirstApp = false;
    if (isStart) {
        Globals::Instance()->Start(EnterThanksLevel(numLevel));
    } else {
        GoToHub();
    }
    Close("Close");
}

void StartThanksGamePopup::onClosePop() {
    if (IsClosing()) return;
    // Declining an offer just closes the popup, with no scene change; dismissing a result leaves
    // for the hub.
    if (isStart) return Close("DX_StartGamePopup_Close");
    // Closing too, so that a second tap on either button does not load the hub again.
    GoToHub();
    Close("Close");
}

void StartThanksGamePopup::GoToHub() { LevelExits::GoTo(kHubScene, Self()); }

}  // namespace orbwright
