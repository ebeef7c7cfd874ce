/*
 * Plays the event's progress on the hub and gives access to the day's levels. OnStart draws the
 * state the player last saw, then starts two routines: Jigsaw brings in the new piece, the lower
 * discount and an earned box, and OpenStartGameOnceADay may offer the next level.
 * BeforeLevelThanks, compared with LevelsWon, tells whether a win is still to be shown.
 * LevelButtonThanks draws one level from the stored stars and gift keys, and opens the start popup
 * or a tip.
 */
#include "features/thanksgiving/thanks_popup.h"

#include "engine/engine.h"
#include "features/thanksgiving/cooking_box_popup.h"
#include "features/thanksgiving/start_thanks_game_popup.h"
#include "features/thanksgiving/thanks_hub.h"
#include "features/thanksgiving/thanks_rules.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

constexpr std::string_view kStartShownKey = "thanks_open_start_day";

constexpr float kSettleSeconds = 1;
constexpr float kPieceSoundDelay = 1;
constexpr float kPieceSeconds = 3.1F;
constexpr float kBadgeSoundDelay = 0.3F;
constexpr float kBadgeShowSeconds = 0.3F;
constexpr float kCountSeconds = 1.2F;
constexpr float kBadgeFlightSeconds = 0.3F;
constexpr float kLandingSeconds = 0.3F;
constexpr float kLandingScale = 0.3F;
constexpr float kBoxDelay = 0.3F;
constexpr float kTipSeconds = 2;

// A wait of no time ends on the next frame.
constexpr float kNextFrame = 0;

}  // namespace

void ThanksPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("GiftBag", GiftBag);
    fields.Required("GiftDiscount", GiftDiscount);
    fields.Required("gift", gift);
    fields.Required("JigsawAni", JigsawAni);
    fields.Required("JigsawAniList", JigsawAniList);
    fields.Required("Effect", Effect);
    fields.Required("script", script);
    fields.Required("fallEffect", fallEffect);
    fields.Required("JigsawPos", JigsawPos);
    fields.Required("boxList", boxList);
    fields.Required("guideGo", guideGo);
    fields.Required("closeBtn", closeBtn);
    fields.Handler("OnCloseBtn", [this] { OnCloseBtn(); });
}

void ThanksPopup::OnEnable() {
    Popup::OnEnable();
    EventManager::RegisterListener<BuyThanksgivingGiftBagEvent, BuyGiftBagEvent>(*this);
}

void ThanksPopup::OnDisable() {
    EventManager::UnregisterListener<BuyThanksgivingGiftBagEvent, BuyGiftBagEvent>(*this);
    Popup::OnDisable();
}

void ThanksPopup::OnStart() {
    Popup::OnStart();
    fallEffect->SetActive(false);
    // ThanksRules::GiveGiftBag stores this day when the pack is sold at its lowest price.
    if (TimeHelper::isSameDay(ThanksRules::kBoughtAtTenKey)) GiftBag->SetActive(false);
    // This and ShowPieces must run before Jigsaw starts: they read the old BeforeLevelThanks,
    // which Jigsaw overwrites ahead of its first wait. In the other order the new piece would
    // already lie in place.
    ShowDiscount();
    ShowPieces();
    Start(Jigsaw());
    Start(OpenStartGameOnceADay());
}

void ThanksPopup::ShowDiscount() {
    const int shown = Player().BeforeLevelThanks.Value();
    // On each early return GiftDiscountValue stays at 100, full price, and that is the value
    // FlyJigsaw compares with.
    if (ThanksRules::LevelsWon() == 0 || shown == 0) return;
    const ThanksLevelData* entry = ThanksRules::Entry(shown);
    if (!entry) return;
    GiftDiscountValue = entry->discount;
    GiftDiscount->Set(ThanksRules::Percent(GiftDiscountValue));
    gift->SetNumBg(GiftDiscountValue);
}

void ThanksPopup::ShowPieces() const {
    const int shown = Player().BeforeLevelThanks.Value();
    for (int piece = 0; const Ref<Animator>& animator : JigsawAniList) {
        // With two levels shown, pieces 0 and 1 are visible. The animators are switched off so
        // that old pieces lie still; FlyJigsaw turns on just the new one.
        animator->Self().SetActive(piece++ < shown);
        animator->SetEnabled(false);
    }
}

Routine ThanksPopup::Jigsaw() {
    const int won = ThanksRules::LevelsWon();
    if (Player().BeforeLevelThanks.Value() >= won) {
        // A box that a win earned may still be unpaid, should the game have ended before it opened.
        co_await Seconds(kSettleSeconds);
        OpenGiftBox();
        co_return;
    }
    // Saved before the animation, so a popup closed halfway does not replay it next time. A box
    // missed that way is caught by the branch above.
    Player().BeforeLevelThanks.SetValue(won);
    co_await Seconds(kSettleSeconds);
    co_await Start(FlyJigsaw());
}

Routine ThanksPopup::FlyJigsaw() {
    // Pieces count from 0 and levels from 1: after three wins the new piece is 2, and its entry is
    // that of level 3.
    const int piece = ThanksRules::LevelsWon() - 1;
    After(kPieceSoundDelay, [] { SoundPlayer::PlaySoundFx("41_beilv"); });
    JigsawAni->Play("Jigsaw_puzzle01");
    if (piece < 0 || piece >= std::ssize(JigsawAniList)) co_return;
    const Ref<Animator>& newPiece = JigsawAniList[piece];
    newPiece->Self().SetActive(true);
    newPiece->SetEnabled(true);
    co_await Seconds(kPieceSeconds);

    // The badge flies only for a reduced price that differs from the one on display. If two levels
    // in a row shared a discount of 70, the second would bring its piece without a badge; the box
    // is looked for in both cases.
    if (const ThanksLevelData* entry = ThanksRules::Entry(piece + 1);
        entry && entry->discount != 100 && entry->discount != GiftDiscountValue) {
        co_await Start(FlyBadge(entry->discount));
    }
    OpenGiftBox();
}

Routine ThanksPopup::FlyBadge(int discount) {
    // The last step of a flight leaves the badge at the gift bag, so it is put back to its start
    // first.
    Effect->SetLocalPosition(pos);
    Effect->SetActive(true);
    After(kBadgeSoundDelay, [] { SoundPlayer::PlaySoundFx("20_1"); });
    script->SetUIData(GiftDiscountValue);
    co_await Seconds(kBadgeShowSeconds);
    // Runs beside this routine without being awaited, so the wait below has to cover the count.
    // From 70 to 40, the waits in ChangeNum add up to 0.5 of these 1.2 seconds.
    script->Start(script->ChangeNum(GiftDiscountValue, discount));
    co_await Seconds(kCountSeconds);

    // The target is a world position, because the badge and the discount text need not share a
    // parent.
    TweenMove(*this, Effect, GiftDiscount->Self().Position(), kBadgeFlightSeconds);
    co_await Seconds(kBadgeFlightSeconds);
    Effect->SetActive(false);
    fallEffect->SetScale(kLandingScale);
    fallEffect->SetActive(true);
    TweenScale(*this, fallEffect, 1, kLandingSeconds).OnComplete([effect = fallEffect] { effect->SetActive(false); });
    gift->PlayPress();
    GiftDiscount->Set(ThanksRules::Percent(discount));
    co_await NextFrame();
    // Makes ThanksgivingGift run Init again, which also changes the badge sprite; the line above
    // set just the text. Init finds the new level because Jigsaw has already saved
    // BeforeLevelThanks.
    EventManager::RaiseEvent(GiftBagNum{});
    co_await Seconds(kLandingSeconds);
}

// Handles one box per call, the lowest level first. If levels 3 and 5 were both unpaid, 3 would
// open now and 5 at the next opening of this popup.
void ThanksPopup::OpenGiftBox() {
    const std::optional<int> level = ThanksRules::UnpaidGiftLevel();
    if (!level) return;
    After(kBoxDelay, [this, level = *level] {
        const Ref<LevelScreen> hub = LevelScreen::Current();
        if (!hub) return LogDebug("Tovo 感恩节礼盒: 没有找到 LevelScreen");
        // Level 3 takes boxList[2]. A level beyond the list starts from the popup's own position
        // instead.
        const Vec3 from = level <= std::ssize(boxList) ? boxList[level - 1]->Position() : Self().Position();
        hub->OpenPopup<CookingBoxPopup>("Popups/CookingBoxPopup", [this, level, from](CookingBoxPopup& box) {
            box.pos = from;
            box.levelNum = level;
            box.EndCall = {*this, [this] {
                               // The guide moves onto the close button only when all the day's
                               // levels are won and there is no next one to offer.
                               if (ThanksRules::LevelsWon() != ThanksRules::kLevels) return;
                               guideGo->SetPosition(closeBtn->Position());
                               guideGo->SetActive(true);
                           }};
        });
    });
}

// The day's first visit offers the next level by itself, unless there is none or the player has opened one.
Routine ThanksPopup::OpenStartGameOnceADay() {
    co_await Seconds(kSettleSeconds);
    if (TimeHelper::isSameDay(kStartShownKey)) co_return;
    // The day is marked before the checks below, so a visit that ends up offering nothing uses up
    // the day's offer too.
    Store().SetInt(kStartShownKey, TimeHelper::GetTimeDay());
    const int next = ThanksRules::LevelsWon() + 1;
    // By now Jigsaw has raised BeforeLevelThanks to the wins, so the second test stops the offer
    // only when the stored value is above them.
    if (next > ThanksRules::kLevels || next != Player().BeforeLevelThanks.Value() + 1) co_return;
    // The player may have tapped a level during the wait above, and a second start popup would
    // land on top of the first.
    const bool alreadyOpen = std::ranges::any_of(ParentScreen->CurrentPopups(), [](const Ref<Popup>& popup) {
        return popup.As<StartThanksGamePopup>() != nullptr;
    });
    if (alreadyOpen) co_return;
    ParentScreen->OpenPopup<StartThanksGamePopup>("Popups/StartThanksGamePopup",
                                                  [next](StartThanksGamePopup& popup) { popup.LevelData(next, true); });
}

void ThanksPopup::OnCloseBtn() { Close("Close"); }

void ThanksPopup::HandleEvent(const BuyThanksgivingGiftBagEvent& /*event*/) {
    // The event is raised from inside ThanksGiftPop::BuySucc, which still has to close its own
    // popup. Waiting a frame lets that call finish before this one closes.
    After(kNextFrame, [this] { Close("Close"); });
}

void LevelButtonThanks::Bind(Fields& fields) {
    Component::Bind(fields);
    fields.Required("NumLevel", NumLevel);
    fields.Required("yellowStarSprite", yellowStarSprite);
    fields.Required("buttonImage", buttonImage);
    fields.Optional("lockedSprite", lockedSprite);
    fields.Required("stars", stars);
    fields.Required("star1", star1);
    fields.Required("star2", star2);
    fields.Required("star3", star3);
    fields.Required("tips", tips);
    fields.Optional("boxIdle", boxIdle);
    fields.Optional("boxOpen", boxOpen);
    fields.Required("breathingEffect", breathingEffect);
    fields.Optional("nextAnimator", nextAnimator);
    fields.Handler("OnButtonPressed", [this] { OnButtonPressed(); });
    fields.Handler("OnGlint", [] { SoundPlayer::PlaySoundFx("Sfx_KP_UI_Christmas_gkzsd"); });
}

void LevelButtonThanks::OnEnable() {
    EventManager::RegisterListener<ThanksGift>(*this);
    // Wins, stars and boxes may have changed while the button was disabled, so each enable redraws
    // it.
    Refresh();
}

void LevelButtonThanks::OnDisable() { EventManager::UnregisterListener<ThanksGift>(*this); }

// Marks where a box is drawn; whether one pays is decided by Bonus in the level's entry. The two
// must agree, and so must IsGiftLevelIndex in the start popup, which counts from zero.
bool LevelButtonThanks::HasGiftBox() const { return NumLevel == 3 || NumLevel == 5; }

void LevelButtonThanks::Refresh() const {
    const int won = ThanksRules::LevelsWon();
    if (lockedSprite && !ThanksRules::IsPlayable(NumLevel, won)) buttonImage->sprite = lockedSprite;
    breathingEffect->SetActive(false);
    if (nextAnimator) nextAnimator->Play(won == NumLevel ? "Sfx_KP_UI_Christmas_gkzsd" : "Sfx_KP_UI_Christmas_gkzsd1");
    // After two wins level 3 pulses. After the last win the pulse stays on the last level.
    breathingEffect->SetActive(ThanksRules::PulsingLevel(won) == NumLevel);
    const int gained = Store().GetInt(ThanksRules::StarsKey(NumLevel));
    // The range keeps the loop within the three images; with no stored stars they keep their own
    // sprite.
    if (gained >= 1 && gained <= 3) {
        const std::array starImages{star1, star2, star3};
        for (int star = 0; star < gained; ++star) starImages[star]->sprite = yellowStarSprite;
    }
    if (HasGiftBox()) stars->SetActive(false);
    SetBoxUI();
}

void LevelButtonThanks::SetBoxUI() const {
    if (!HasGiftBox()) return;
    if (boxIdle) boxIdle->SetActive(false);
    if (boxOpen) boxOpen->SetActive(false);
    // A level that is won but not paid keeps its closed box. PayGiftBox stores the key before it
    // raises ThanksGift, so the redraw from HandleEvent already finds it open.
    const bool open = ThanksRules::LevelsWon() >= NumLevel && ThanksRules::IsGiftOpened(NumLevel);
    const Ref<Object>& look = open ? boxOpen : boxIdle;
    if (look) look->SetActive(true);
    LogDebug("Tovo 感恩节关卡 {} 礼盒: {}", NumLevel, open ? "已打开" : "未打开");
}

void LevelButtonThanks::HandleEvent(const ThanksGift& event) {
    if (event.level == NumLevel) SetBoxUI();
}

void LevelButtonThanks::OnButtonPressed() {
    // Levels already won pass as well, so they can be played again. With one win, levels 1 and 2
    // open the popup and level 3 shows the tip.
    if (ThanksRules::IsPlayable(NumLevel, ThanksRules::LevelsWon())) {
        const Ref<LevelScreen> hub = LevelScreen::Current();
        if (!hub) return;
        hub->OpenPopup<StartThanksGamePopup>(
            "Popups/StartThanksGamePopup",
            [level = NumLevel](StartThanksGamePopup& popup) { popup.LevelData(level, true); });
        return;
    }
    // Drops the earlier timer, so that a repeated tap gets the full two seconds.
    tipTween.Stop();
    tips->SetActive(true);
    tipTween = After(kTipSeconds, [this] { tips->SetActive(false); });
}

}  // namespace orbwright
