/*
 * Puts the event on the hub: the node and the gift button open their popups through the current
 * LevelScreen, and just log when there is none. The entry popup reports the player's choice
 * through two callbacks before it closes. The gift button reads the level last shown, not the
 * wins, so a new discount waits until ThanksPopup has marked the win as shown and raised
 * GiftBagNum. ThanksgivingGiftNum is the moving badge, whose count ThanksPopup starts.
 */
#include "features/thanksgiving/thanks_hub.h"

#include "engine/engine.h"
#include "features/thanksgiving/thanks_rules.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

constexpr std::string_view kHandKey = "thanks_hand";

constexpr float kTurkeyAppears = 0.7F;
constexpr float kTurkeyWaits = 0.7F;
constexpr float kTurkeyFlies = 0.3F;
constexpr float kLandingSeconds = 0.2F;

constexpr float kCountDelay = 0.2F;
constexpr float kCountStep = 0.01F;

}  // namespace

void ThanksgivingNode::Bind(Fields& fields) {
    Component::Bind(fields);
    fields.Required("chickenGo", chickenGo);
    fields.Required("fallGo", fallGo);
    fields.Handler("OnButtonClick", [this] { OnButtonClick(); });
}

// The flight moves the turkey, so its first position is kept for TurkeyFlyEnter to start from each
// time.
void ThanksgivingNode::OnCreate() { chickenStart = chickenGo->LocalPosition(); }

// Back from one of the event's levels, the player finds the event where they left it.
void ThanksgivingNode::OnStart() {
    // Reads and clears the flag in one step, so one return from a level opens the popup once and
    // not at later hub starts.
    if (std::exchange(TempData().EnterThanksLevel, false)) OnButtonClick();
}

void ThanksgivingNode::OnButtonClick() const {
    const Ref<LevelScreen> hub = LevelScreen::Current();
    if (!hub) return LogDebug("Tovo 感恩节: 没有找到 LevelScreen");
    hub->OpenPopup("Popups/ThanksPopup");
}

// The turkey shows at 0.7 seconds, takes off at 1.4 and lands at 1.7; the landing effect ends at
// 1.9, and then `end` runs.
Routine ThanksgivingNode::TurkeyFlyEnter(Callback<> end) {
    co_await Seconds(kTurkeyAppears);
    chickenGo->SetLocalPosition(chickenStart);
    chickenGo->SetActive(true);
    co_await Seconds(kTurkeyWaits);
    // The tween is not awaited. The wait below has the same length, and changing one without the
    // other would hide the turkey in mid-flight or after a pause.
    TweenLocalMove(*this, chickenGo, {0, 0, 0}, kTurkeyFlies);
    co_await Seconds(kTurkeyFlies);
    chickenGo->SetActive(false);
    fallGo->SetActive(true);
    co_await Seconds(kLandingSeconds);
    fallGo->SetActive(false);
    end.CallOnce();
}

void ThanksEnter::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("EnterBtn", EnterBtn);
    fields.Required("Hand", Hand);
    fields.Handler("OnGoBtnClick", [this] { OnGoBtnClick(); });
    fields.Handler("OnThanksClick", [this] { OnThanksClick(); });
}

void ThanksEnter::OnCreate() {
    Popup::OnCreate();
    Hand->SetActive(false);
}

// The hand points at the way in once in the life of the app.
void ThanksEnter::OnStart() {
    Popup::OnStart();
    if (Store().GetInt(kHandKey) != 0) return;
    // Stored before the hand shows, so closing the popup at once still counts as having seen it.
    Store().SetInt(kHandKey, 1);
    Hand->SetActive(true);
}

void ThanksEnter::OnGoBtnClick() {
    if (IsClosing()) return;
    Hand->SetActive(false);
    EnterThanks.CallOnce();
    Close("Close");
}

// In spite of its name this is the dismissal: it runs CloseCall and leaves EnterThanks unused.
void ThanksEnter::OnThanksClick() {
    if (IsClosing()) return;
    Hand->SetActive(false);
    CloseCall.CallOnce();
    Close("Close");
}

void ThanksgivingGift::Bind(Fields& fields) {
    Component::Bind(fields);
    fields.Required("GiftDiscount", GiftDiscount);
    fields.Required("numBg", numBg);
    fields.Required("bg100", bg100);
    fields.Required("bg30", bg30);
    fields.Required("bg60", bg60);
    fields.Required("bg90", bg90);
    fields.Required("btnAni", btnAni);
    fields.Handler("OnGiftBtn", [this] { OnGiftBtn(); });
}

void ThanksgivingGift::OnEnable() {
    EventManager::RegisterListener<GiftBagNum, BuyGiftBagEvent>(*this);
    // A GiftBagNum raised while the button was disabled did not reach it, so each enable reads the
    // discount afresh.
    Init();
}

void ThanksgivingGift::OnDisable() { EventManager::UnregisterListener<GiftBagNum, BuyGiftBagEvent>(*this); }

// With three wins of which two have been shown, this displays level 2's discount. If either count
// is zero or the entry is missing, text and badge keep what they had.
void ThanksgivingGift::Init() {
    const int shown = Player().BeforeLevelThanks.Value();
    if (ThanksRules::LevelsWon() == 0 || shown == 0) return;
    const ThanksLevelData* entry = ThanksRules::Entry(shown);
    if (!entry) return;
    GiftDiscount->Set(ThanksRules::Percent(entry->discount));
    SetNumBg(entry->discount);
}

void ThanksgivingGift::SetNumBg(int discount) {
    // The sprites are named by the percentage taken off, while the discount is the percentage left
    // to pay: 70 gives index 1, bg30, and 10 gives index 3, bg90.
    const std::array badges{bg100, bg30, bg60, bg90};
    numBg->sprite = badges[ThanksRules::BadgeIndex(discount)];
}

void ThanksgivingGift::OnGiftBtn() const {
    const Ref<LevelScreen> hub = LevelScreen::Current();
    if (!hub) return LogDebug("Tovo 感恩节礼包: 没有找到 LevelScreen");
    hub->OpenPopup("Popups/ThanksGiftPop");
}

void ThanksgivingGift::PlayPress() const { btnAni->SetTrigger("Pressed"); }

void ThanksgivingGiftNum::Bind(Fields& fields) {
    Component::Bind(fields);
    fields.Required("GiftDiscount", GiftDiscount);
    fields.Required("numBg0", numBgs[0]);
    fields.Required("numBg1", numBgs[1]);
    fields.Required("numBg2", numBgs[2]);
    fields.Required("numBg3", numBgs[3]);
}

void ThanksgivingGiftNum::OnCreate() {
    // No badge shows until SetUIData picks one.
    for (const Ref<Object>& badge : numBgs) badge->SetActive(false);
}

void ThanksgivingGiftNum::SetUIData(int value) {
    GiftDiscount->Set(ThanksRules::Percent(value));
    ShowBadgeFor(value);
}

void ThanksgivingGiftNum::ShowBadgeFor(int value) {
    const int shown = ThanksRules::BadgeIndex(value);
    for (int index = 0; const Ref<Object>& badge : numBgs) badge->SetActive(index++ == shown);
}

// It only counts down: each level's discount is no higher than the one before.
Routine ThanksgivingGiftNum::ChangeNum(int from, int to) {
    co_await Seconds(kCountDelay);
    // By its waits alone, 100 to 70 takes 0.2 + 30 × 0.01 = 0.5 seconds. The badge picture changes
    // only at the end, through SetUIData; if `to` is not below `from`, the loop is skipped and
    // `to` shows directly.
    for (int value = from; value > to;) {
        GiftDiscount->Set(ThanksRules::Percent(--value));
        co_await Seconds(kCountStep);
    }
    SetUIData(to);
}

}  // namespace orbwright
