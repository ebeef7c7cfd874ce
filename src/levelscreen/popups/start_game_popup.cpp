/*
 * Fills the popup shown before a level from a level number, then hands the player's choices on and
 * leads into the level scene. LoadLevelData loads the level and runs the other setup steps in a
 * fixed order: SetDragonItem counts the owned dragons and gives them pages, and SetDragonIndex,
 * AutoShow and the arrows work from those results. A level that fails to load leaves `level`
 * empty, and the steps that need one are skipped. OnPlayButtonPressed stores the choices first,
 * then either gives way to an offer or closes and starts the load.
 */
#include "levelscreen/popups/start_game_popup.h"

#include "city/carry_items.h"
#include "city/city_popups.h"
#include "city/dragon_items.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "level/file_utils.h"
#include "levelscreen/popups/hood_mark.h"
#include "levelscreen/popups/level_offers.h"
#include "map/difficult_ui.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

constexpr float kLoadDelayAnimated = 0.6F;
constexpr float kLoadDelayPlain = 0.1F;
// The carousel moves by one dragon's page.
constexpr float kPageWidth = 667;
constexpr float kPageSeconds = 0.2F;
constexpr float kTipSeconds = 0.7F;
// The value under a dragon's stored `dragon_open_` key that counts as owned; other values leave
// its row hidden.
constexpr int kDragonOwned = 2;

// Takes nothing but a number and reaches the scene through Globals, so it can go on running after
// the popup that started it has been removed.
Routine StarLoadScene(float delay) {
    co_await Seconds(delay);
    Globals::Instance()->LoadScene(kLevelScene, true, false);
}

}  // namespace

// The strings are the names by which fields and handlers are looked up, so renaming a member must
// leave its string as it is.
void StartGamePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("levelText", levelText);
    fields.Required("numBubblesText", numBubblesText);
    fields.Required("starImages", starImages);
    fields.Required("enabledStarSprite", enabledStarSprite);
    fields.Required("playButton", playButton);
    fields.Required("m_ClearAllGameObj", m_ClearAllGameObj);
    fields.Required("m_CollectGemsGameObj", m_CollectGemsGameObj);
    fields.Required("m_CollectCandyGameObj", m_CollectCandyGameObj);
    fields.Required("paintColor", paintColor);
    fields.Required("safeTips", safeTips);
    fields.Required("guideSprite", guideSprite);
    fields.Required("hook", hook);
    fields.Required("hookInfo", hookInfo);
    fields.Required("background", background);
    fields.Required("secondBg", secondBg);
    fields.Required("closeBtn", closeBtn);
    fields.Required("difficultIcon", difficultIcon);
    fields.Required("kulou2", kulou2);
    fields.Required("kulou3", kulou3);
    fields.Required("kulou4", kulou4);
    fields.Required("carryItemList", carryItemList);
    fields.Required("itemUnLockTips", itemUnLockTips);
    fields.Required("haveTips", haveTips);
    fields.Required("ItemList", ItemList);
    fields.Required("content", content);
    fields.Required("lastBtn", lastBtn);
    fields.Required("nextBtn", nextBtn);
    fields.Required("UnLock", UnLock);
    fields.Required("Locked", Locked);
    fields.Required("LockedIcon", LockedIcon);
    fields.Required("LockedTips", LockedTips);
    fields.Required("lightBg", lightBg);
    fields.Required("lightLock", lightLock);
    fields.Required("lightAdd", lightAdd);
    fields.Required("lightNum", lightNum);
    fields.Required("lightHook", lightHook);
    fields.Required("grayBg", grayBg);
    fields.Required("grayLock", grayLock);
    fields.Required("grayAdd", grayAdd);
    fields.Required("grayNum", grayNum);
    fields.Required("buyAnimator", buyAnimator);
    fields.Handler("OnLastBtn", [this] { OnLastBtn(); });
    fields.Handler("OnNextBtn", [this] { OnNextBtn(); });
    fields.Handler("OnPlayButtonPressed", [this] { OnPlayButtonPressed(); });
    fields.Handler("OnInfoBtn", [this] { OnInfoBtn(); });
    fields.Handler("onClosePop", [this] { onClosePop(); });
}

void StartGamePopup::LoadLevelData(int levelNum) {
    // A number past the end falls back to the last level: with a maxLevel of 500, 501 becomes 500.
    // The later steps read numLevel, not the argument.
    numLevel = std::min(levelNum, Config().game.maxLevel);
    level = FileUtils::LoadLevel(numLevel);
    levelText->Set(numLevel);
    ShowBestStars();
    StoreColors();
    if (level) {
        numBubblesText->Set(level->NumBubbles);
        // Where no panel names the goal, the shot budget fills its well.
        if (const Ref<Object> panel = GoalPanel()) {
            // The panels start hidden, so the matching one is switched on and no other has to be
            // switched off.
            panel->SetActive(true);
        } else {
            numBubblesText->Self().Parent()->SetLocalPosition(secondBg->Self().LocalPosition());
        }
    }
    SetCarryItem();
    SetDragonItem();
    SetDragonIndex();
    IfOpenGuide();
    ShowHood();
    // SetDifficultUI reads `level` without a check of its own, hence the test here.
    if (level) SetDifficultUI();
}

void StartGamePopup::SetCarryItem() {
    const std::span<CarryData> carried = CarryItems();
    // Slots and items are paired by position. If their numbers differ, the slots keep their
    // template state and no index can run past the end.
    if (carryItemList.size() != carried.size()) return;
    for (std::size_t k = 0; k < carried.size(); ++k) {
        carryItemList[k]->Self().SetActive(true);
        // Slots are numbered from 1. The pointer looks into this popup's own `level`, so it holds
        // good only while the popup lives and the level is not replaced.
        carryItemList[k]->Init(carried[k], *this, static_cast<int>(k) + 1, level ? &*level : nullptr);
    }
}

// Without a loaded level nothing is forbidden, and the dragons are offered as usual.
bool StartGamePopup::ForbidsHelpers() const {
    return level && (level->Type == LevelType::PaintColor || level->IsShieldDragonSieve4Prop);
}

void StartGamePopup::SetDragonItem() {
    const auto showLocked = [this](Sprite lockSprite, std::string_view tips) {
        UnLock->SetActive(false);
        Locked->SetActive(true);
        LockedIcon->sprite = lockSprite;
        LockedTips->Set(std::string(tips));
    };
    // Leaving here keeps itemNum at 0 and dragonPage empty, so SetDragonIndex finds no page and
    // AutoShow does nothing.
    if (ForbidsHelpers()) return showLocked(grayLock, "This level unavailable");
    const std::vector<Dragon>& dragons = Config().awards.Dragons;
    const auto owned = [](std::size_t i) { return Store().GetInt(fmt::format("dragon_open_{0}", i)) == kDragonOwned; };
    itemNum = 0;
    for (std::size_t i = 0; i < dragons.size(); ++i) itemNum += owned(i) ? 1 : 0;
    if (itemNum <= 0) {
        showLocked(lightLock, "Not enough buildings");
    } else {
        UnLock->SetActive(true);
        Locked->SetActive(false);
    }
    // The owned dragons stand one page after another, whichever slots they come from.
    dragonPage.assign(dragons.size(), -1);
    // Pages count owned dragons only, so gaps close up. With four dragons, of which 0 and 3 are
    // owned, dragonPage becomes 0, -1, -1, 1, and row 3 stands at x 667 instead of 2001.
    int page = 0;
    for (std::size_t i = 0; i < dragons.size() && i < ItemList.size(); ++i) {
        Object& row = ItemList[i]->Self();
        row.SetActive(owned(i));
        if (!owned(i)) continue;
        dragonPage[i] = page;
        const Vec3 at = row.LocalPosition();
        row.SetLocalPosition(Vec3(kPageWidth * static_cast<float>(page++), at.y, at.z));
        ItemList[i]->InitUI(dragons[i], *this);
    }
    nextBtn->SetActive(itemNum > 1);
}

// The city's introduction ends on the Play button.
void StartGamePopup::IfOpenGuide() const {
    GuideCityBuildPop::OpenGuide(*ParentScreen, GuideStep::enterGame, GuideStep::end, playButton);
}

void StartGamePopup::SetDragonIndex() {
    // A dragon without a page is passed over, and a negative index turns into a huge slot that
    // fails the size test. If several hires run, the last in the list wins; if none does, the
    // first page stays chosen.
    for (const Dragon& dragon : Config().awards.Dragons) {
        const auto slot = static_cast<std::size_t>(dragon.index);
        if (DragonTimeLeft(dragon.index) > 0 && slot < dragonPage.size() && dragonPage[slot] >= 0)
            curItemIndex = dragonPage[slot];
    }
    AutoShow();
}

void StartGamePopup::AutoShow() {
    // With fewer than two pages there is nothing to turn, and SetDragonItem has already hidden the
    // next arrow.
    if (itemNum < 2) return;
    // Page 0 has offset 0, so the content is left where the template puts it.
    if (curItemIndex == 0) {
        lastBtn->SetActive(false);
        nextBtn->SetActive(true);
        return;
    }
    if (curItemIndex < itemNum - 1) {
        lastBtn->SetActive(true);
        nextBtn->SetActive(true);
    } else if (curItemIndex == itemNum - 1) {
        lastBtn->SetActive(true);
        nextBtn->SetActive(false);
    } else {
        // An index past the last page changes neither the arrows nor the content.
        return;
    }
    MoveContent(0);
}

// The content slides left to bring a page into view: page 2 needs x = -1334. A time of 0 places it
// at once, which AutoShow uses so that the popup opens on the right page without a slide.
void StartGamePopup::MoveContent(float seconds) const {
    const Vec3 to(-kPageWidth * static_cast<float>(curItemIndex), 0, content->LocalPosition().z);
    if (seconds <= 0) return content->SetLocalPosition(to);
    TweenLocalMove(*this, content, to, seconds);
}

void StartGamePopup::OnNextBtn() {
    LogDebug("Next dragon {0}", curItemIndex + 1);
    // Stops at the last page. It also covers a popup without dragons, where 0 >= -1 holds.
    if (curItemIndex >= itemNum - 1) return;
    // The index changes before the slide ends, so a quick second press already counts from the new
    // page.
    ++curItemIndex;
    lastBtn->SetActive(true);
    MoveContent(kPageSeconds);
    if (curItemIndex == itemNum - 1) nextBtn->SetActive(false);
}

void StartGamePopup::OnLastBtn() {
    LogDebug("Previous dragon {0}", curItemIndex - 1);
    // Mirrors OnNextBtn: the first page is the limit, and stepping back brings the next arrow into
    // view again.
    if (curItemIndex <= 0) return;
    --curItemIndex;
    nextBtn->SetActive(true);
    MoveContent(kPageSeconds);
    if (curItemIndex == 0) lastBtn->SetActive(false);
}

void StartGamePopup::Flash(const Ref<Object>& shown) {
    shown->SetActive(true);
    Tween& running = shown == haveTips ? haveTipsTween : tipsTween;
    running.Kill();
    // The callback keeps its own copy of the reference, because the parameter is gone by the time
    // it runs.
    running = Sequence(*this).AppendInterval(kTipSeconds).AppendCallback([shown] { shown->SetActive(false); });
}

void StartGamePopup::ShowLockTips(std::string_view tips) {
    itemUnLockTips->Set(std::string(tips));
    // The text's parent is what appears and disappears, so the text is set before it shows.
    Flash(itemUnLockTips->Self().Parent());
}

void StartGamePopup::ShowHaveTips() { Flash(haveTips); }

void StartGamePopup::ShowBestStars() const {
    const int best = Store().GetInt(PlayerModel::StarsKey(numLevel));
    // A stored best beyond the number of images lights none of them, which keeps the loop inside
    // the list.
    if (best > std::ssize(starImages)) return;
    for (int i = 0; i < best; ++i) starImages[i]->sprite = enabledStarSprite;
}

void StartGamePopup::StoreColors() const {
    std::vector<ColorBubbleType> colors;
    // Without a level the factory is handed an empty list.
    if (level) colors = level->AvailableColors;
    BubbleFactory::StoreDealtColors(colors);
}

// Needs a loaded level. A null result tells LoadLevelData to move the shot count into the goal's
// place.
Ref<Object> StartGamePopup::GoalPanel() const {
    if (level->Goals.empty()) {
        if (level->Type == LevelType::PaintColor) return paintColor;
        return level->turkeyBubble ? guideSprite : m_ClearAllGameObj;
    }
    // The first goal alone chooses the panel; any further goals have no say here.
    switch (level->Goals.front().Kind) {
        case GoalKind::CollectGemsGoal: return m_CollectGemsGameObj;
        case GoalKind::CollectCandyGoal: return m_CollectCandyGameObj;
        case GoalKind::BeatBossGoal: return safeTips;
        // Goals that count bubbles off are shown once the level opens.
        default: return nullptr;
    }
}

void StartGamePopup::ShowHood() const {
    // An open mark and a forfeited one look the same here: both hide the hook.
    hook->SetActive(HoodMark::StateOf(numLevel) == HoodState::Earned);
    hookInfo->Set(numLevel);
}

void StartGamePopup::SetDifficultUI() const {
    const LevelTypeOfDifficultyType difficulty = level->LevelType;
    for (const Ref<DifficultUI>& widget : {background, secondBg, closeBtn}) widget->DifficultyType = difficulty;
    // The difficulty's number is the index: 0 has no icon, 1 gives kulou2 and 3 gives kulou4. A
    // number outside 0 to 3 makes `at` throw, so a new difficulty needs an entry here.
    const Sprite icon = std::array{Sprite(), kulou2, kulou3, kulou4}.at(static_cast<std::size_t>(difficulty));
    difficultIcon->SetEnabled(static_cast<bool>(icon));
    if (!icon) return;
    difficultIcon->sprite = icon;
    difficultIcon->SetNativeSize();
}

void StartGamePopup::OnInfoBtn() const { ParentScreen->OpenPopup("Popups/HowToPlayPopup"); }

void StartGamePopup::OnPlayButtonPressed() {
    Player().LastSelectLevel.SetValue(numLevel);
    // Everything the next run reads is written before the first way out below. The flags are set
    // outright, so values from an earlier run do not carry over.
    TempDataManager& next = TempData();
    next.CarryList = CarryItems();
    next.OnlyAddBubble = false;
    next.DicePoints = 0;
    next.EnterThanksLevel = false;
    next.SelectType = TempDataManager::GetEffect(Config().awards);
    next.FirstApp = false;

    // This offer is asked first and takes the popup's place. Nothing further here loads the level
    // on that path.
    if (LevelOffers::OffersTemporaryBooster(numLevel, level ? &*level : nullptr)) {
        ParentScreen->OpenPopup(StimulatePromptPop::kName);
        Close("DX_StartGamePopup");
        return;
    }
    // The offer leads into the level itself, and this popup waits under it until then.
    if (DontMissPop::IsShwoDontMissPop(
            *ParentScreen, {*Globals::Instance(), [] { Globals::Instance()->LoadScene(kLevelScene, true, false); }}))
        return;
    Close();
    // The popup is gone before the wait is over.
    Globals::Instance()->Start(StarLoadScene(animator ? kLoadDelayAnimated : kLoadDelayPlain));
}

}  // namespace orbwright
