/*
 * Runs the calendar from opening to closing: it lays out days and boxes, takes the day's sign,
 * shows the reward flying in and pays a step box that is due. A sign passes from OnSignClick
 * through an ad to SignWith, then to one of the two fly routines, whose PropFlyEnd starts
 * AdvanceTrack and at last CheckStepBox. Along that path canClose is false, which holds off both a
 * second sign and the close button. Signing goes by dayId, the day on which the popup was created,
 * and not by the clock.
 */
#include "features/sign_in/signin_pop.h"

#include "engine/engine.h"
#include "features/sign_in/sign_in_views.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/events.h"
#include "framework/pools/object_pool.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/reward_views.h"
#include "framework/sound/sound_player.h"
#include "map/level_screen.h"
#include "services/ads/ads_system.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

using SignInRecord::DayState;
using SignInRecord::kCycleDays;
using SignInRecord::kTrackSigns;

constexpr int kLastDay = kCycleDays - 1;
constexpr float kOpenEffectDelay = 0.5F;

constexpr float kItemFlightSeconds = 0.4F;
constexpr float kItemLandedScale = 0.55F;
constexpr float kLandingSeconds = 0.2F;
constexpr float kPulseScale = 0.95F;
constexpr float kPulseSeconds = 0.1F;
constexpr float kItemShownSeconds = 1;
constexpr float kCoinsShownSeconds = 1;

// The track moves in three beats: the trail sets off, reaches the total, and the glow fades.
constexpr float kTrackBeat = 0.5F;
// The tips hide themselves this long after a tap on a box.
constexpr float kTipsSeconds = 0.7F;
// Lets the calendar open before a box that was owed springs open.
constexpr float kOwedBoxDelay = 0.8F;

constexpr std::string_view kSignSound = "SignIn";
constexpr std::string_view kTrackSound = "SignTrack";

std::string_view OpenState(int btnIndex) {
    return btnIndex == kLastDay ? "DX_SigninPop_Btn_Open1" : "DX_SigninPop_Btn_Open";
}

// The first line is what the hub flies into its counter, and the rest go to the play button.
AwardCfg ShownAward(const SignAwardCfg& box) {
    // CoinNum takes in the coin lines too: a box with 100 coins of its own and a coin line of 50
    // shows 150.
    return {.desc = box.desc, .id = box.id, .CoinNum = SignInRecord::CoinsIn(box), .item = box.item};
}

}  // namespace

void SigninPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("signBtnItemList", signBtnItemList);
    fields.Required("signBtnAniList", signBtnAniList);
    fields.Required("signBoxNodeList", signBoxNodeList);
    fields.Required("signBoxTips", signBoxTips);
    fields.Required("progressBar", progressBar);
    fields.Required("progressNum", progressNum);
    fields.Required("CoinWidget", CoinWidget);
    fields.Required("ItemWidget", ItemWidget);
    fields.Required("ItemWidgetIcon", ItemWidgetIcon);
    fields.Required("ItemWidgetNum", ItemWidgetNum);
    fields.Required("flyProp", flyProp);
    fields.Required("Gold_coin_Fall_pool", Gold_coin_Fall_pool);
    fields.Optional("tail", tail);
    fields.Optional("goLight", goLight);
    fields.Handler("OnSignClick", [this](int btnIndex) { OnSignClick(btnIndex); });
    fields.Handler("OnClickBox", [this](int index) { OnClickBox(index); });
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

// A day that is already signed still makes the calendar due if a box was earned and not paid.
bool SigninPop::IsDue() { return !SignInRecord::IsSignedToday() || SignInRecord::HasOwedBox(); }

Ref<SigninPop> SigninPop::OpenOn(BaseScreen& screen) {
    for (const Ref<Popup>& open : screen.CurrentPopups()) {
        if (const Ref<SigninPop> calendar = open.As<SigninPop>()) return calendar;
    }
    return {};
}

void SigninPop::OpenOrJoin(BaseScreen& screen, Callback<> closeCall) {
    if (const Ref<SigninPop> calendar = OpenOn(screen)) {
        // The open calendar may already hold a call from whoever opened it, so later ones queue up
        // beside it and CloseWith runs them all.
        calendar->joinedCloseCalls.push_back(std::move(closeCall));
        return;
    }
    // The setup holds closeCall by reference, so it has to run before this function returns.
    screen.OpenPopup<SigninPop>(kName, [&closeCall](SigninPop& popup) { popup.CloseCall = std::move(closeCall); });
}

void SigninPop::OnCreate() {
    Popup::OnCreate();
    signBagList = Config().awards.SignBagList;
    signItemList = Config().awards.SignItemList;
    dayId = TimeHelper::GetTimeDay();
}

void SigninPop::OnStart() {
    Popup::OnStart();
    InitBoxes();
    InitDays();
    Start(WatchDay());
    // A box that a closed game kept from being paid opens now, unless today's sign is still to come and opens it.
    if (SignInRecord::SignMark(dayId) != 0 &&
        SignInRecord::OwedBox(Store().GetInt(SignInRecord::kTotalKey), signBagList))
        Start(PayOwedBox());
}

void SigninPop::InitBoxes() const {
    ShowTrack(Store().GetInt(SignInRecord::kTotalKey));
    // Boxes and nodes are paired by index, and the surplus of the longer list is left alone.
    for (std::size_t i = 0; i < std::min(signBoxNodeList.size(), signBagList.size()); ++i)
        signBoxNodeList[i]->SetUI(signBagList[i]);
}

void SigninPop::ShowTrack(int total) const {
    // The count goes on past the end of the track, which then stays full.
    progressBar->fill = std::min(static_cast<float>(total) / kTrackSigns, 1.0F);
    // The text is not capped as the bar is: a total of 33 reads "(33/30)". The 30 is written out
    // here, so it has to change together with kTrackSigns.
    progressNum->Set(fmt::format("({}/30)", total));
}

void SigninPop::InitDays() {
    // Has to come before the count is read, because it sets a full cycle back to 0 on a new day.
    // With the old count of 7, all seven buttons would look claimed and none could sign.
    signItem = SignInRecord::TakeCycleSet(dayId, signItemList);
    const int signs = Store().GetInt(SignInRecord::kSevenTotalKey);
    const int mark = SignInRecord::SignMark(dayId);
    for (int i = 0; i < std::ssize(signBtnItemList); ++i) {
        SignBtnItem& button = *signBtnItemList[static_cast<std::size_t>(i)];
        button.InitUI(signItem.item.at(static_cast<std::size_t>(i)));
        // The set's eighth line, at index 7, is the second reward of the seventh day. A set with
        // fewer lines makes at() throw.
        if (i == kLastDay) button.InitTwoUI(signItem.item.at(kCycleDays));
        const DayState state = SignInRecord::StateOfDay(i, signs, mark);
        button.SetState(state);
        if (state == DayState::Locked) continue;
        After(kOpenEffectDelay, [this, i] { signBtnAniList.at(static_cast<std::size_t>(i))->Play(OpenState(i)); });
    }
}

// The buttons keep the day on which the calendar opened.
Routine SigninPop::WatchDay() {
    constexpr float kWatchSeconds = 1;
    while (TimeHelper::GetTimeDay() == dayId) co_await Seconds(kWatchSeconds);
    // The hub's button reads the clock's day, so its red point can come on for the new day while
    // the popup still works with dayId. The routine ends after this one refresh.
    EventManager::RaiseEvent(RedPointEvent{});
    InitDays();
}

void SigninPop::OnSignClick(int btnIndex) {
    // Checked before the ad, so that a tap which cannot sign does not bring one up.
    if (!canClose || !SignInRecord::CanSign(dayId, btnIndex)) return;
    // The sign goes ahead whether or not an ad was shown.
    AdsSystem::PlayRandomAds({*this, [this, btnIndex](bool /*shown*/) { SignWith(btnIndex); }});
}

// Everything that the sign gives is stored in this frame; what follows only shows it.
void SigninPop::SignWith(int btnIndex) {
    // Checked again because another tap may have signed while the ad was up.
    if (!canClose || !SignInRecord::CanSign(dayId, btnIndex)) return;
    canClose = false;
    signBtnAniList.at(static_cast<std::size_t>(btnIndex))->Play(OpenState(btnIndex));
    // The day's mark and both counts change here, so the calls below already see the day as
    // signed. The new total travels along to AdvanceTrack, which shows it only once the reward has
    // landed.
    const int total = SignInRecord::Sign(dayId, btnIndex, signItem);
    EventManager::RaiseEvent(RedPointEvent{});
    signBtnItemList.at(static_cast<std::size_t>(btnIndex))->SetState(DayState::Claimed);
    SoundPlayer::PlaySoundFx(kSignSound);
    const ItemModel line = signItem.item.at(static_cast<std::size_t>(btnIndex));
    // Must be set before a fly routine starts, since that routine ends by calling it. Without the
    // call the track would not move and canClose would stay false.
    PropFlyEnd = {*this, [this, btnIndex, total] { Start(AdvanceTrack(btnIndex, total)); }};
    // Only the button's own line flies. On the seventh day Sign has granted the second line as
    // well, without a flight.
    Start(SignInRecord::IsCoinLine(line.ItemID) ? FlyCoins(line) : FlyItem(btnIndex, line));
}

Routine SigninPop::FlyCoins(ItemModel line) {
    // Cleared before the flight, as a true left over from an earlier one would end the wait below
    // at once.
    coinsLanded = false;
    CoinWidget->Self().SetActive(true);
    // Set before the coins set off, so that their landing cannot be missed.
    CoinWidget->FlyEndAction = {*this, [this] { coinsLanded = true; }};
    CoinWidget->AddCoinEffectCall(line.ItemNum);
    co_await Until([this] { return coinsLanded; });
    co_await Seconds(kCoinsShownSeconds);
    CoinWidget->Self().SetActive(false);
    PropFlyEnd.CallOnce();
}

Routine SigninPop::FlyItem(int btnIndex, ItemModel line) {
    const Sprite icon = TempDataManager::GetItemIcon(line.ItemID);
    // Sign has already added the reward, so the counter starts from the stock less the reward.
    // With 5 owned and 2 granted the stock is 7; the counter shows 5 and turns to 7 on landing.
    const int stock = AwardSystem::StockOf(line.ItemID);
    flyProp->Self().SetPosition(signBtnItemList.at(static_cast<std::size_t>(btnIndex))->Self().Position());
    flyProp->sprite = icon;
    flyProp->Self().SetScale(1);
    flyProp->Self().SetActive(true);
    ItemWidgetIcon->sprite = icon;
    ItemWidgetNum->Set(stock - line.ItemNum);
    ItemWidget->SetActive(true);
    co_await NextFrame();

    const Ref<Object> flyer = &flyProp->Self();
    TweenMove(*this, flyer, ItemWidgetIcon->Self().Position(), kItemFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([flyer] { flyer->SetActive(false); });
    // Takes as long as the move above, so the landing effect and the new number appear as the
    // flying picture goes away.
    TweenScale(*this, flyer, kItemLandedScale, kItemFlightSeconds).SetEase(Ease::Linear).OnComplete([this, stock] {
        Gold_coin_Fall_pool->GetAtFor(*this, ItemWidgetIcon->Self().Position(), kLandingSeconds);
        ItemWidget->SetScale(1);
        TweenScale(*this, ItemWidget, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).OnComplete([this] {
            TweenScale(*this, ItemWidget, 1, kPulseSeconds).SetEase(Ease::Linear);
        });
        ItemWidgetNum->Set(stock);
    });
    // Counted from the start of the flight: 0.4 s of flight and two pulses of 0.1 s leave the new
    // number on show for about 0.4 s more.
    co_await Seconds(kItemShownSeconds);
    ItemWidget->SetActive(false);
    PropFlyEnd.CallOnce();
}

Routine SigninPop::AdvanceTrack(int btnIndex, int total) {
    co_await Seconds(kTrackBeat);
    // The trail needs both ends. Without them the beats still pass and the track still moves, so
    // the rest of the chain is not held up.
    if (tail && goLight) {
        // Switched off while it is put back at the button, so that the jump from its last place is
        // not seen.
        tail->SetActive(false);
        tail->SetPosition(signBtnItemList.at(static_cast<std::size_t>(btnIndex))->Self().Position());
        tail->SetActive(true);
        TweenMove(*this, tail, goLight->Position(), kTrackBeat);
        SoundPlayer::PlaySoundFx(kTrackSound);
    }
    co_await Seconds(kTrackBeat);
    if (tail) tail->SetActive(false);
    if (goLight) goLight->SetActive(true);
    ShowTrack(total);
    co_await Seconds(kTrackBeat);
    if (goLight) goLight->SetActive(false);
    CheckStepBox(total);
}

Routine SigninPop::PayOwedBox() {
    // Keeps the calendar open through the delay, so that the close button cannot get in ahead of
    // the box.
    canClose = false;
    co_await Seconds(kOwedBoxDelay);
    CheckStepBox(Store().GetInt(SignInRecord::kTotalKey));
}

void SigninPop::CheckStepBox(int total) {
    if (const SignAwardCfg* owed = SignInRecord::OwedBox(total, signBagList)) {
        // OwedBox gives a pointer into signBagList; the copy is what the rest of this block works
        // with.
        const SignAwardCfg box = *owed;
        // Paid before anything is shown, so a game closed during the chest loses no reward and
        // does not pay the box twice.
        SignInRecord::PayBox(box);
        const Ref<LevelScreen> hub = LevelScreen::Current();
        // The hub's fly counts the box's coins in; until then the counters keep them off the number.
        if (hub) {
            for (const Ref<BuyCoinsWidget>& counter : FindComponents<BuyCoinsWidget>())
                counter->HoldBack(SignInRecord::CoinsIn(box));
        }
        for (const Ref<SignBoxNode>& node : signBoxNodeList) {
            // Nodes are matched by the number of signs they stand for, not by their place in the
            // list.
            if (node->signData.signNum == box.signNum) node->SetAwardState();
        }
        ParentScreen->OpenPopup<ShowAwardTips>("Popups/ShowAwardTips", [&box](ShowAwardTips& chest) {
            chest.SetIcons(box.item);
            chest.SetAnimatorType(static_cast<int>(box.item.size()));
        });
        // Without a hub only the chest appears; the reward is in the store either way.
        if (hub) {
            hub->SetAwardIcon(box.item);
            hub->PropFlyEnterLevelBtn(ShownAward(box));
        }
        CloseWith("Close");
    }
    canClose = true;
}

void SigninPop::OnClickBox(int index) {
    // An index must have both a box and a position. A missing node is allowed, and only leaves the
    // tail where it was.
    if (index < 0 || index >= std::ssize(signBagList) || index >= std::ssize(posXList)) return;
    const auto k = static_cast<std::size_t>(index);
    const Ref<Object> tips = &signBoxTips->Self();
    const Vec3 at = tips->LocalPosition();
    // The bubble stays inside the frame however far out its box stands; its tail still finds the box.
    constexpr float kFrameHalfWidth = 388;
    // A bubble 400 wide has room for 188 to either side, so a box at 300 puts it at 188. One wider
    // than 776 has no room and stays at 0.
    const float room = std::max(kFrameHalfWidth - tips->Size().x / 2, 0.0F);
    tips->SetLocalPosition({std::clamp(posXList[k], -room, room), at.y, at.z});
    signBoxTips->SetData(signBagList[k]);
    // Comes after the move, because PointAt measures from the bubble's new position.
    if (k < signBoxNodeList.size()) signBoxTips->PointAt(signBoxNodeList[k]->Self().LocalPosition().x);
    tips->SetActive(true);
    // The hiding left over from an earlier tap would otherwise cut this bubble's time short.
    sequence.Stop();
    sequence = After(kTipsSeconds, [tips] { tips->SetActive(false); });
}

void SigninPop::OnCloseButtonPressed() {
    if (canClose) CloseWith("DX_CutOffNetPop_Close");
}

void SigninPop::CloseWith(std::string_view animation) {
    Close(animation);
    CloseCall.CallOnce();
    // The list is emptied before the calls run, so a call that joins again does not change the
    // list being walked, and a second close does not repeat them.
    for (Callback<>& joined : std::exchange(joinedCloseCalls, {})) joined.CallOnce();
}

}  // namespace orbwright
