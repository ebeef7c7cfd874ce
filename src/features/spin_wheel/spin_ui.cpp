/*
 * Runs the wheel as a state machine whose state, prize count, countdown end, ad unlock and drawn
 * prize live in the key store rather than in the widget. Button handlers write the store, and
 * ApplyState copies the stored state into m_state and shows the matching panels. OnUpdate picks
 * its work by m_state and rebuilds the badge or the wheel's areas from the store each frame. A
 * spin draws and stores its prize first, then turns the pointer as a show; claiming pays the prize
 * and stores Icon again. The stored state can therefore run ahead of m_state until the next
 * ApplyState.
 */
#include "features/spin_wheel/spin_ui.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "features/spin_wheel/spin_wheel_rules.h"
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
#include "services/shop/buy_coins_popup.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

using namespace SpinWheelRules;

constexpr std::string_view kCloseClip = "DX_SpinUI_panel_Close";
constexpr std::string_view kOpenClip = "Open";
constexpr float kCloseSeconds = 0.5F;
constexpr float kAdDelaySeconds = 1;
constexpr float kClaimEndSeconds = 1;
constexpr int kSettleFrames = 3;
// A sector reaches 22.5 degrees to either side of its centre, so 15 leaves at least 7.5 degrees
// between the pointer and the next sector.
constexpr float kMaxJitterDegrees = 15;
constexpr float kDimmedAlpha = 0.4F;

constexpr std::string_view kSpinStartSound = "37";
constexpr std::string_view kSpinTurnSound = "38";
constexpr std::string_view kPrizeSound = "42";
constexpr std::string_view kClaimSound = "43";

int AwardCount() { return Store().GetInt(SpinUI::kAwardCountKey); }
// Besides ending the wait, the day of this second tells which day the prize count belongs to.
int CountdownEnd() { return Store().GetInt(SpinUI::kCountdownEndKey); }
int Now() { return TimeHelper::GetTimeSecond(); }
int Today() { return TimeHelper::GetTimeDay(); }

// Adds a booster prize up to the cap; a full stock is told with a tip.
void TryAddProp(std::string_view booster, int count) {
    // With 98 in stock and a prize of 3, the fill is capped at 99, so 1 is given and the tip is
    // shown. With 99 in stock nothing is given and only the tip appears.
    const int stock = AwardSystem::StockOf(booster);
    const BoosterFill fill = AddBooster(stock, count);
    if (fill.stock > stock) AwardSystem::Give({std::string(booster), fill.stock - stock});
    if (fill.full) EventManager::RaiseEvent(TipsEvent{"Item max!"});
}

}  // namespace

// The optional m_openBtn, m_tips and m_animtion are tested for null wherever they are used; code
// that touches them must keep doing so.
void SpinUI::Bind(Fields& fields) {
    fields.Required("m_watchBtn", m_watchBtn);
    fields.Required("m_spinButton", m_spinButton);
    fields.Required("m_wathcBtn", m_wathcBtn);
    fields.Optional("m_openBtn", m_openBtn);
    fields.Optional("m_tips", m_tips);
    fields.Required("m_panel", m_panel);
    fields.Required("m_awardPanel", m_awardPanel);
    fields.Required("m_stateAreaList", m_stateAreaList);
    fields.Required("m_jiantou", m_jiantou);
    fields.Required("rotate_Movie", rotate_Movie);
    fields.Required("m_spinLightEffect", m_spinLightEffect);
    fields.Required("m_awardGo", m_awardGo);
    fields.Required("m_awardEndEffect", m_awardEndEffect);
    fields.Required("m_endEffectImage", m_endEffectImage);
    fields.Required("scaleIcon", scaleIcon);
    fields.Required("mask", mask);
    fields.Required("m_CoinNumText", m_CoinNumText);
    fields.Required("m_CurCountText", m_CurCountText);
    fields.Required("m_costCoinText", m_costCoinText);
    fields.Required("m_btnTimeText", m_btnTimeText);
    fields.Required("m_countText", m_countText);
    fields.Required("m_awardRoot", m_awardRoot);
    fields.Required("m_awardIcon", m_awardIcon);
    fields.Required("sectorLabels", sectorLabels);
    fields.Optional("m_animtion", m_animtion);
    fields.Required("m_openAnim", m_openAnim);
    fields.Required("CoinWidget", CoinWidget);
    fields.Optional("m_curve", m_curve);
    fields.Optional("m_rotaMinTime", m_rotaMinTime);
    fields.Optional("m_rotaMaxTime", m_rotaMaxTime);
    fields.Optional("m_rotaMinCount", m_rotaMinCount);
    fields.Optional("m_rotaMaxCount", m_rotaMaxCount);
    fields.Handler("OnOpenBtnClick", [this] { OnOpenBtnClick(); });
    fields.Handler("OnCloseBtnClick", [this] { OnCloseBtnClick(); });
    fields.Handler("OnCostCoinClick", [this] { OnCostCoinClick(); });
    fields.Handler("OnSpinBtnClick", [this] { OnSpinBtnClick(); });
    fields.Handler("OnWatchBtnClick", [this] { OnWatchBtnClick(); });
    fields.Handler("OnClaimBtnClick", [this] { OnClaimBtnClick(); });
    fields.Handler("OnDoubleWatchBtnClick", [this] { OnDoubleWatchBtnClick(); });
}

void SpinUI::OnEnable() {
    if (m_openBtn) m_openBtn->SetActive(true);
    isOpenCoinUI = false;
    SetSpinButtonDimmed(false);
    mask->SetActive(false);
    m_watchBtn->interactable = true;
    // A wheel or a prize left in the store from an earlier day is dropped here, before ApplyState
    // could show it.
    if (TimeHelper::DayOfSecond(CountdownEnd()) < Today()) SetState(SpinState::Icon);
    ApplyState();
    SetIconAnimated(false);
    rotate_Movie->SetActive(false);
    const std::vector<SpineAwardItem>& prizes = Config().spinAward.list;
    // The shorter of the two lists sets the bound, so a surplus label keeps its text and a surplus
    // prize goes without one.
    for (std::size_t i = 0; i < std::min(sectorLabels.size(), prizes.size()); ++i)
        sectorLabels[i]->Set(prizes[i].name == "coin" ? std::to_string(prizes[i].count)
                                                      : fmt::format("x{}", prizes[i].count));
}

// Leaving the hub drops a prize that was drawn but not claimed; it was never counted.
void SpinUI::OnDisable() {
    // This changes the store but not m_state; the ApplyState in OnEnable picks it up when the
    // widget comes back.
    SetState(SpinState::Icon);
    Store().SetInt(kClaimStateKey, 0);
    SetIconAnimated(false);
    if (m_openBtn) m_openBtn->SetActive(false);
    SetSpinButtonDimmed(false);
    mask->SetActive(false);
}

void SpinUI::SetState(SpinState state) const { Store().SetInt(kStateKey, static_cast<int>(state)); }

void SpinUI::ApplyState() {
    // The clamp keeps a stray stored number inside the enum: 7 would be read as 2, which is Prize.
    m_state = static_cast<SpinState>(std::clamp(Store().GetInt(kStateKey), 0, 2));
    switch (m_state) {
        case SpinState::Icon:
            m_panel->SetActive(false);
            m_awardPanel->SetActive(false);
            break;
        case SpinState::Wheel:
            m_panel->SetActive(true);
            m_awardPanel->SetActive(false);
            m_jiantou->SetRotation(0);
            break;
        case SpinState::Prize: ShowPrize(); break;
    }
}

void SpinUI::ShowPrize() {
    m_spinLightEffect->SetActive(false);
    m_awardGo->SetActive(true);
    m_awardEndEffect->SetActive(false);
    m_awardPanel->SetActive(true);
    SoundPlayer::PlaySoundFx(kPrizeSound);
    // The stored index is forced into the range of sectors before DrawnPrize and the pictures use
    // it; with no stored index it falls back to 1.
    m_curSpinAward = std::clamp(Store().GetInt(kAwardKey, 1), 0, SpinAward::kSectors - 1);
    for (int index = 0; const Ref<Object>& picture : m_awardRoot->Children()) {
        // Exactly the child whose position equals the drawn index stays on, and its sprite is
        // copied to the prize icon and to the burst that plays on claiming.
        picture->SetActive(index++ == m_curSpinAward);
        if (!picture->IsActiveSelf()) continue;
        const Sprite sprite = picture->Get<Image>()->sprite;
        for (const Ref<Image>& copy : {m_awardIcon, m_endEffectImage}) {
            copy->sprite = sprite;
            copy->SetNativeSize();
        }
    }
    m_wathcBtn->SetActive(true);
    scaleIcon->SetActive(false);
    // The doubling is read back from the store, so a prize doubled before the game ended is still
    // doubled when it is shown again.
    m_claimState = Store().GetInt(kClaimStateKey);
    RefreshClaimView();
}

// Sets the factor that PayPrize and FlyPrize multiply by, so the number shown is the number paid:
// a prize of 50 reads x50, and x100 once doubled, when the ad button also goes away.
void SpinUI::RefreshClaimView() {
    const bool doubled = m_claimState == 1;
    m_awardScale = doubled ? 2 : 1;
    m_wathcBtn->SetActive(!doubled);
    scaleIcon->SetActive(doubled);
    m_countText->Set(fmt::format("x{}", m_awardScale * DrawnPrize().count));
}

const SpineAwardItem& SpinUI::DrawnPrize() const { return Config().spinAward.list.at(m_curSpinAward); }

// Each frame

void SpinUI::OnUpdate() {
    // The test is on m_state, not on the stored state. During a turn the store already says Prize
    // while m_state is still Wheel, so the wheel's areas go on being refreshed until the pointer
    // has stopped.
    if (m_state == SpinState::Icon) UpdateIcon();
    if (m_state == SpinState::Wheel) UpdateWheel();
}

void SpinUI::ResetDay() {
    Store().SetInt(kAwardCountKey, 0);
    // Setting the end to now stamps the count with today, so the day checks pass from the next
    // frame on and the reset isn't repeated; it also leaves no wait to sit out.
    Store().SetInt(kCountdownEndKey, Now());
}

void SpinUI::UpdateIcon() const {
    const int end = CountdownEnd();
    // A missing key, a zero or an end on an earlier day all mean that no prize has been counted
    // today, and the day starts afresh.
    if (Store().HasKey(kCountdownEndKey) && end != 0 && TimeHelper::DayOfSecond(end) >= Today()) {
        ShowTips(AwardCount() < kMaxAwardCount);
        return;
    }
    ResetDay();
    ShowTips(true);
}

void SpinUI::UpdateWheel() const {
    m_CoinNumText->Set(Player().GetCoins());
    // Checked here as well as on the icon, since midnight can pass while the panel is open.
    if (TimeHelper::DayOfSecond(CountdownEnd()) < Today()) ResetDay();
    const int count = AwardCount();
    const int end = CountdownEnd();
    // The order of these tests matters: the daily limit beats a running countdown, and the
    // countdown beats the ad. With a count of 0 all three are passed over, which makes the first
    // spin free.
    if (count >= kMaxAwardCount) {
        m_btnTimeText->Set(ClockText(TimeHelper::SecondsToMidnight()));
        return ShowAreas({DoneForToday, Clock});
    }
    if (count > 0 && Now() < end) {
        m_btnTimeText->Set(ClockText(end - Now()));
        // Shows the spins left out of those that follow the free one: after one prize it reads
        // (3/3), after three (1/3).
        m_CurCountText->Set(fmt::format("({}/{})", kMaxAwardCount - count, kMaxAwardCount - 1));
        m_costCoinText->Set(GameplayConstants::CoinCostArr.at(count));
        return ShowAreas({BuyEarly, Clock});
    }
    // StartSpin sets this key before the pointer moves, so the Spin area also stays up for the
    // whole turn.
    if (count > 0 && Store().GetInt(kWatchKey) <= 0) return ShowAreas({WatchToUnlock});
    ShowAreas({Spin});
}

void SpinUI::ShowAreas(std::initializer_list<Area> shown) const {
    // Areas that aren't named are switched off, so each call describes the whole panel. The
    // smaller of the two sizes keeps a short list from being overrun.
    for (int area = 0; area < std::min<int>(kAreaCount, std::ssize(m_stateAreaList)); ++area)
        m_stateAreaList[area]->SetActive(std::ranges::find(shown, static_cast<Area>(area)) != shown.end());
}

// Opening and closing

void SpinUI::OnOpenBtnClick() {
    Click_Level_Wheel_Disc().Track();
    OnOpenClick();
}

void SpinUI::OnOpenClick() {
    SetState(SpinState::Wheel);
    ApplyState();
    m_openAnim->SetEnabled(true);
}

void SpinUI::OnCloseBtnClick() {
    // Must come before ClosePanel is started, or it would stop that routine too.
    StopRoutines();
    // A wait for an ad that the closing cut short must not leave its button switched off.
    m_watchBtn->interactable = true;
    // RotateRoutine leaves the animator switched off, and the closing clip needs it on.
    m_openAnim->SetEnabled(true);
    Start(ClosePanel());
}

Routine SpinUI::ClosePanel() {
    co_await NextFrame();
    m_openAnim->Play(kCloseClip);
    co_await Seconds(kCloseSeconds);
    SetState(SpinState::Icon);
    ApplyState();
    if (!isOpenCoinUI) co_return;
    // Cleared before the shop opens, so that a later, ordinary closing doesn't open it again.
    isOpenCoinUI = false;
    BuyCoinsPopup::Open();
}

// Getting a spin

void SpinUI::OnCostCoinClick() {
    const int count = AwardCount();
    // Without a prize today the spin is free, and at the limit there is none to buy, so the price
    // is looked up for counts 1 to 3 only. The mask test keeps a press during a turn from paying
    // twice.
    if (count <= 0 || count >= kMaxAwardCount || mask->IsActiveSelf()) return;
    const int price = GameplayConstants::CoinCostArr.at(count);
    if (Player().GetCoins() < price) {
        // The shop can't open over the wheel at once; ClosePanel reads this flag when the closing
        // clip is done.
        isOpenCoinUI = true;
        return OnCloseBtnClick();
    }
    Player().SpendCoins(price);
    // Ends the wait now, so UpdateWheel stops offering the early purchase while the bought spin
    // turns.
    Store().SetInt(kCountdownEndKey, Now());
    m_CoinNumText->Set(Player().GetCoins());
    StartSpin();
}

void SpinUI::OnWatchBtnClick() {
    m_watchBtn->interactable = false;
    Start(UnlockByAd());
}

// The button stays off from the press until the ad reports back, which keeps a second request from
// starting. The unlock is stored, so it holds until a turn ends or a prize is claimed, even if the
// panel is closed in between.
Routine SpinUI::UnlockByAd() {
    co_await Seconds(kAdDelaySeconds);
    const auto onAdEnded = [this](bool failed) {
        m_watchBtn->interactable = true;
        if (!failed) Store().SetInt(kWatchKey, 1);
    };
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) {
        ads->PlayRewordedAds({*this, onAdEnded});
    } else {
        m_watchBtn->interactable = true;
    }
}

// The turn

void SpinUI::OnSpinBtnClick() {
    if (mask->IsActiveSelf()) return;
    StartSpin();
}

// Both the free or unlocked spin and the bought one end up here. The prize is settled before
// anything moves; duration, turns and jitter only shape the show.
void SpinUI::StartSpin() {
    Store().SetInt(kWatchKey, 1);
    Click_Wheel_Disc().Track();
    SetSpinButtonDimmed(true);
    mask->SetActive(true);

    const int index = Config().spinAward.IndexOfDraw(Random().Value());
    Store().SetInt(kAwardKey, index);
    const float duration = Random().Range(m_rotaMinTime, m_rotaMaxTime);
    const int turns = Random().Range(m_rotaMinCount, m_rotaMaxCount + 1);
    const float jitter = Random().Range(-kMaxJitterDegrees, kMaxJitterDegrees);

    m_jiantou->SetRotation(0);
    SoundPlayer::PlaySoundFx(kSpinStartSound);
    // Five turns, sector 2 and a jitter of 10 give -1800 + 90 + 45 - 10 = -1675 degrees.
    Start(RotateRoutine(duration, TargetAngle(turns, jitter, index)));
}

// The prize is stored as drawn before the pointer moves, so a game that ends mid-turn shows it on the next visit.
Routine SpinUI::RotateRoutine(float duration, float angle) {
    SoundPlayer::PlaySoundFx(kSpinTurnSound);
    rotate_Movie->SetActive(true);
    m_openAnim->SetEnabled(false);
    m_spinLightEffect->SetActive(true);
    // Only the store changes here; calling ApplyState now would open the prize panel before the
    // pointer has turned.
    SetState(SpinState::Prize);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time().delta;
        // The last frame usually overshoots the duration, so progress is capped: 4.02 of 4 seconds
        // counts as 1, the end of the curve.
        m_jiantou->SetRotation(m_curve.Evaluate(std::min(elapsed / duration, 1.0F)) * angle);
    }
    m_openAnim->SetEnabled(true);
    // Switched on again, the panel's animator would open it afresh from nothing: it holds it open instead.
    m_openAnim->Play(kOpenClip, 1);
    for (int frame = 0; frame < kSettleFrames; ++frame) co_await NextFrame();
    m_openAnim->SetEnabled(false);
    rotate_Movie->SetActive(false);
    // Brings m_state up to the stored Prize and opens the prize panel. UpdateWheel stops running
    // with that, so clearing the ad unlock below doesn't flip the wheel to its ad area.
    ApplyState();
    Store().SetInt(kWatchKey, 0);
    SetSpinButtonDimmed(false);
    mask->SetActive(false);
}

void SpinUI::ShowTips(bool shown) const {
    if (m_tips) m_tips->SetActive(shown);
}

void SpinUI::SetIconAnimated(bool animated) const {
    if (m_animtion) m_animtion->SetEnabled(animated);
}

void SpinUI::SetSpinButtonDimmed(bool dimmed) const { m_spinButton->SetAlpha(dimmed ? kDimmedAlpha : 1); }

// The prize

void SpinUI::OnDoubleWatchBtnClick() {
    const auto onAdEnded = [this](bool failed) {
        // The result is stored before the view is refreshed, so a doubling that was earned
        // survives the end of the game. A failed ad leaves the single prize ready to claim.
        m_claimState = failed ? 0 : 1;
        Store().SetInt(kClaimStateKey, m_claimState);
        RefreshClaimView();
    };
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) ads->PlayRewordedAds({*this, onAdEnded});
}

// The prize is paid, counted and the next wait stored in the frame of the press, so that leaving or a lost game at
// any moment after it neither loses nor repeats it; only the show of it takes time.
void SpinUI::OnClaimBtnClick() {
    // PayPrize stores Icon but m_state stays Prize until EndClaim is through. The hidden award
    // panel is what turns away a second press in that time, so it must be hidden in the same call
    // that pays.
    if (m_state != SpinState::Prize || !m_awardPanel->IsActiveSelf()) return;
    const SpineAwardItem& prize = DrawnPrize();
    m_awardGo->SetActive(false);
    m_awardPanel->SetActive(false);
    m_panel->SetActive(false);
    PayPrize(prize);
    // FlyPrize runs before EndClaim starts and still needs m_awardScale, which EndClaim puts back
    // to 1.
    Start(EndClaim(FlyPrize(prize)));
}

// A name that is neither coins nor a known booster pays nothing, yet it still counts towards the
// day's limit and starts the next wait.
void SpinUI::PayPrize(const SpineAwardItem& prize) const {
    const int amount = prize.count * m_awardScale;
    if (prize.name == "coin") {
        Player().AddCoins(amount);
    } else if (const std::string_view booster = BoosterOf(prize.name); !booster.empty()) {
        TryAddProp(booster, amount);
    }
    const int count = AwardCount();
    Store().SetInt(kAwardCountKey, count + 1);
    // The wait is picked by the new count: the first prize of the day uses entry 1, the fourth
    // entry 4, and min keeps a higher count from reading past that.
    Store().SetInt(kCountdownEndKey, Now() + GameplayConstants::TimeIntervalArr.at(std::min(count + 1, 4)));
    Store().SetInt(kClaimStateKey, 0);
    // The spin that drew this prize is over, also when the game ended during its turn.
    Store().SetInt(kWatchKey, 0);
    SetState(SpinState::Icon);
}

bool SpinUI::FlyPrize(const SpineAwardItem& prize) {
    if (prize.name == "coin") {
        EventManager::RaiseEvent(CoinParticlesEvent{prize.count * m_awardScale});
        return false;
    }
    const Ref<LevelScreen> hub = LevelScreen::Current();
    // Without a hub nothing flies, and returning false lets EndClaim play the sound itself.
    if (!hub) return false;
    m_awardEndEffect->SetActive(true);
    hub->FlyPropToLevelBtn(m_endEffectImage->sprite);
    return true;
}

// A booster's flight to the play button sounds the claim already.
Routine SpinUI::EndClaim(bool sounded) {
    m_claimState = 0;
    if (!sounded) SoundPlayer::PlaySoundFx(kClaimSound);
    co_await Seconds(kClaimEndSeconds);
    m_awardScale = 1;
    m_awardEndEffect->SetActive(false);
    // Reads the Icon state that PayPrize stored, which lets the badge update again; until here
    // m_state was still Prize.
    ApplyState();
    SetIconAnimated(true);
}

void RegisterSpinWheelComponents(ComponentRegistry& registry) { registry.Add<SpinUI>(); }

}  // namespace orbwright
