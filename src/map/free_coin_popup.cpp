/*
 * Pays coins for watched ads and ends the day's list with a box that holds a random item, which
 * one more ad can double. The day's record is read again when a watch is asked for and when it is
 * paid, so a watch counts toward the present day. Paying saves the record first and then flies the
 * coins; the end of that flight starts ShowProgress, which opens the box once the list is used up.
 * Claiming gives the item, closes the popup and leaves the item's flight to the hub.
 */
#include "map/free_coin_popup.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_system.h"
#include "framework/sound/sound_player.h"
#include "map/level_screen.h"
#include "services/ads/ads_system.h"
#include "services/analytics/report_events.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

constexpr int kSecondsBetweenWatches = 20;
constexpr int kMostOfAnItem = 99;

constexpr float kFillPerWatch = 230;
constexpr float kFillHeight = 44;
constexpr float kProgressDelay = 0.8F;
constexpr float kFillSeconds = 0.5F;

constexpr float kBoxDelay = 0.7F;
constexpr float kBoxStepSeconds = 0.3F;
constexpr float kButtonsDelay = 1;
constexpr float kItemFlightDelay = 0.3F;

// Two watches make a fill 460 wide; none makes it 0 wide.
Vec2 FillSize(int watches) { return {kFillPerWatch * static_cast<float>(watches), kFillHeight}; }

// Gives only what fits under the cap and drops the rest: with 98 in stock and a count of 2, one is
// given. The tip also shows when the count exactly fills the room.
void TryAddProp(const std::string& itemID, int count) {
    const int room = kMostOfAnItem - AwardSystem::StockOf(itemID);
    if (room > 0) AwardSystem::Give({itemID, std::min(count, room)});
    if (count >= room) EventManager::RaiseEvent(TipsEvent{"Item max!"});
}

}  // namespace

void FreeCoinPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("buyCoinsWidget", buyCoinsWidget);
    fields.Required("tips", tips);
    fields.Required("progressText", progressText);
    fields.Required("progressBarList", progressBarList);
    fields.Required("coinLabels", coinLabels);
    fields.Required("paidMarks", paidMarks);
    fields.Required("iconList", iconList);
    fields.Required("PropPanel", PropPanel);
    fields.Required("propText", propText);
    fields.Required("iconSprite", iconSprite);
    fields.Required("DoubleBtn", DoubleBtn);
    fields.Required("boxIdle", boxIdle);
    fields.Required("boxOpen", boxOpen);
    fields.Required("boxBg", boxBg);
    fields.Required("brnRoot", brnRoot);
    fields.Handler("OnWatchBtn", [this] { OnWatchBtn(); });
    fields.Handler("OnDoubleBtnClick", [this] { OnDoubleBtnClick(); });
    fields.Handler("OnClaimBtn", [this] { OnClaimBtn(); });
    fields.Handler("OnClickClose", [this] { OnClickClose(); });
}

void FreeCoinPopup::OnStart() {
    Popup::OnStart();
    // The record and the coin list come first, because everything shown below is worked out from
    // them.
    TakeTodaysRecord();
    coinList = Config().awards.CoinList;
    ShowPrizes();
    ShowCount();
    Start(ShowProgress());
}

void FreeCoinPopup::OnDisable() { SaveUnlessStale(); }

void FreeCoinPopup::TakeTodaysRecord() {
    freeCoinData = PlayerPrefsTool::GetCurrentDayData();
    // This stamp is how SaveUnlessStale notices later that midnight has passed.
    freeCoinData.day = TimeHelper::GetTimeDay();
}

// Saving stamps the record with today, which would carry yesterday's watches over midnight.
void FreeCoinPopup::SaveUnlessStale() {
    if (freeCoinData.day == TimeHelper::GetTimeDay()) PlayerPrefsTool::SaveCurrentDayData(freeCoinData);
}

void FreeCoinPopup::OnWatchBtn() {
    TakeTodaysRecord();
    if (HasWatchedAll()) return LogDebug("今日观看次数已达上限");
    // The wait runs from the last paid watch: after 19 seconds the tips popup still opens, after
    // 20 the ad may play.
    if (TimeHelper::GetTimeSecond() - freeCoinData.lastTime < kSecondsBetweenWatches) {
        ParentScreen->OpenPopup("Popups/FreeCoinPopupTips",
                                [](Popup& /*popup*/) { LogDebug("打开了FreeCoinPopupTips 窗口"); });
        return;
    }
    FreeCoins.SaveData(GameplayConstants::watchtv).Track();
    // A failed ad changes neither the count nor the time of the last watch.
    const auto onAdEnded = [this](bool failed) {
        if (!failed) PayWatch();
    };
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) ads->PlayRewordedAds({*this, onAdEnded});
}

void FreeCoinPopup::PayWatch() {
    // The day may have changed during the ad.
    TakeTodaysRecord();
    if (HasWatchedAll()) return;
    // The count so far is also the index of the next prize: with 2 watched, entry 2 pays and the
    // count becomes 3. The check above keeps the index inside the list.
    const int coins = coinList[freeCoinData.times++];
    freeCoinData.lastTime = TimeHelper::GetTimeSecond();
    // Saved before the flight starts, so the watch stays counted if the popup closes during it.
    PlayerPrefsTool::SaveCurrentDayData(freeCoinData);
    Player().AddCoins(coins);
    buyCoinsWidget->FlyEndAction = {*this, [this] { Start(ShowProgress()); }};
    buyCoinsWidget->AddCoinEffectCall(coins);
}

void FreeCoinPopup::ShowPrizes() const {
    tips->Set(fmt::format("{} times every day,you can get 100 coins and random bonus!", coinList.size()));
    // The shorter list sets the end, so spare labels keep the text they have.
    for (std::size_t i = 0; i < std::min(coinLabels.size(), coinList.size()); ++i) coinLabels[i]->Set(coinList[i]);
    const std::vector<ItemModel>& pool = Config().awards.AwardList;
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        iconList[i]->Self().SetActive(i < pool.size());
        if (i < pool.size()) iconList[i]->sprite = TempDataManager::GetItemIcon(pool[i].ItemID);
    }
}

void FreeCoinPopup::ShowCount() const {
    progressText->Set(fmt::format("Watch({}/{})", freeCoinData.times, coinList.size()));
    // With 2 watched, marks 0 and 1 show and the others are hidden.
    for (int watch = 0; const Ref<Object>& mark : paidMarks) mark->SetActive(watch++ < freeCoinData.times);
}

Routine FreeCoinPopup::ShowProgress() {
    co_await Seconds(kProgressDelay);
    const int times = freeCoinData.times;
    // Only the bar whose index equals the count shows. With 2 watched that is bar 2, whose fill
    // grows from 230 to 460; a count past the last bar shows none.
    for (int count = 0; const Ref<Object>& bar : progressBarList) bar->SetActive(count++ == times);
    if (times > 0 && times < std::ssize(progressBarList)) {
        const Ref<Object> fill = progressBarList[times]->Children().front();
        fill->SetSizeDelta(FillSize(times - 1));
        TweenSize(*this, fill, FillSize(times), kFillSeconds);
    }
    ShowCount();
    // IsGot stops a bonus already claimed today, and bonusDay stops a second draw while this popup
    // is open.
    if (HasWatchedAll() && !freeCoinData.IsGot && !bonusDay) Start(OpenBonusBox());
}

Routine FreeCoinPopup::OpenBonusBox() {
    // Set before the first wait, so that another run of ShowProgress cannot start a second box
    // meanwhile.
    bonusDay = freeCoinData.day;
    co_await Seconds(kBoxDelay);
    // Closing during the wait draws nothing and leaves IsGot false, so the box can come again the
    // same day.
    if (IsClosing()) co_return;
    SoundPlayer::PlaySoundFx("FlyBox");
    curItem = Random().Pick(Config().awards.AwardList);
    curItemItemNum = Random().Range(1, 3);
    ShowBonusCount();
    PropPanel->SetActive(true);
    boxIdle->SetActive(true);
    boxOpen->SetActive(false);
    co_await Seconds(kBoxStepSeconds);
    boxIdle->SetActive(false);
    boxOpen->SetActive(true);
    iconSprite->sprite = curItemIcon = TempDataManager::GetItemIcon(curItem.ItemID);
    co_await Seconds(kBoxStepSeconds);
    boxBg->SetActive(true);
    co_await Seconds(kButtonsDelay);
    brnRoot->SetActive(true);
    SoundPlayer::PlaySoundFx("OpenBox");
}

void FreeCoinPopup::ShowBonusCount() const { propText->Set(fmt::format("x{}", rewardScale * curItemItemNum)); }

void FreeCoinPopup::OnDoubleBtnClick() {
    FreeCoins.SaveData(GameplayConstants::double_award).Track();
    const auto onAdEnded = [this](bool failed) {
        // After a full ad, 2 items read x4 and the button goes; after a failed one the scale is 1
        // and the button stays for another try.
        rewardScale = failed ? 1 : 2;
        ShowBonusCount();
        DoubleBtn->SetActive(failed);
    };
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) ads->PlayRewordedAds({*this, onAdEnded});
}

void FreeCoinPopup::OnClaimBtn() {
    // If the record was reloaded after midnight its day differs from the day of the draw, and
    // claiming the old bonus must not use up the new day's.
    if (bonusDay == freeCoinData.day) freeCoinData.IsGot = true;
    TryAddProp(curItem.ItemID, rewardScale * curItemItemNum);
    SaveUnlessStale();
    PropPanel->SetActive(false);
    OnClickClose();
    if (const Ref<LevelScreen> hub = LevelScreen::Current()) {
        hub->ShowFreeCoins();
        // The timer is the hub's and holds its own copy of the icon, so the flight does not need
        // the popup that was just closed.
        hub->After(kItemFlightDelay, [hub, icon = curItemIcon] { hub->FlyPropToLevelBtn(icon); });
    }
}

void FreeCoinPopup::OnClickClose() {
    Close();
    OnCloseAction.CallOnce();
}

void FreeCoinPopupTips::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

}  // namespace orbwright
