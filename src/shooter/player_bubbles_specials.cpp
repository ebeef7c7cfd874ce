// The energy orb that falling bubbles fill, and the rocket that a streak of hits loads. Each loads a special shot in
// place of the launcher's bubble; it costs no move, and may be put back until it is fired.
#include <ranges>

#include "bubbles/launcher_specials.h"
#include "framework/config/gameplay_constants.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/score_widget.h"
#include "rules/game_logic.h"
#include "shooter/bubble_factory.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

using GameplayConstants::BOMB_LEVEL_ID;
using GameplayConstants::HitUnlockLevel;
using GameplayConstants::ROCKET_LEVEL_ID;
using GameplayConstants::RocketComboHit;

// A falling bubble's share of the orb.
constexpr float kEnergyStep = 0.05F;
// The liquid stands this high in an empty gauge; a nearly full orb holds at kAlmostFullLiquid until it is full.
constexpr float kEmptyLiquid = 0.2F;
// The ordinary scale gives 0.2 + 0.8 * 0.7 = 0.76 at this level, so the liquid stops rising
// exactly where it already stands and does not jump. Changing one of these values means working
// out the other again.
constexpr float kAlmostFullOrb = 0.7F;
constexpr float kAlmostFullLiquid = 0.76F;
// Streaks of 5 and 6 show the gauge this full.
constexpr float kLongStreakShare = 0.7F;
constexpr float kTipSeconds = 2;
constexpr float kReadyTipSeconds = 1.2F;
constexpr float kFlashSeconds = 1;
constexpr float kRocketGuideDelay = 1;
// The badge grows from this scale to 1 when it appears and shrinks back to it before it is hidden.
constexpr float kBadgeRestScale = 0.2F;
constexpr float kBadgeSeconds = 0.15F;
constexpr float kBadgeShownSeconds = 1;

// The levels before these have no orb and no rocket.
bool HasSpecialGauges(int number) {
    // Number 0 passes without an unlock level, much as EnergyCounts and HitsCount let numbers
    // below 1 through. The rocket's gauge is shown by this same test, so HitUnlockLevel plays no
    // part in whether it is seen, only in whether hits count.
    return number == 0 || (number >= GameplayConstants::EnergyUnlockLevel &&
                           std::ranges::count(GameplayConstants::levels, number) == 0);
}

// Switching the object off first makes an effect that is already on go through activation again.
// An empty reference is passed over.
void Restart(const Ref<Object>& effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A loaded special shot may be put back until it is fired, which takes it off the launcher. A lock held meanwhile, by a
// rocket that is still settling in or by shots being added, does not keep it there.
template <class Kind>
bool WaitsOnLauncher(bool loaded, const Ref<Bubble>& current) {
    // The flag is set for either kind of special, so the type check is what keeps one cancel
    // button from putting back the other's shot.
    return loaded && current.Is<Kind>();
}

}  // namespace

// The methods here use the required objects without a null test, while the optional ones are
// tested or looped over first. Making a required object optional means adding a test wherever it
// is used.
void PlayerBubbles::BindSpecials(Fields& fields) {
    fields.Required("energyOrbDisplay", energyOrbDisplay);
    fields.Required("NeedleTube", NeedleTube);
    fields.Required("EnergyOrb", EnergyOrb);
    fields.Required("EnergyOrbParticles", EnergyOrbParticles);
    fields.Optional("EnergyOrbFill", EnergyOrbFill);
    fields.Required("bombWaterEffect", bombWaterEffect);
    fields.Required("EnergyProessLable", EnergyProessLable);
    fields.Optional("EnergyIcon", EnergyIcon);
    fields.Optional("EnergyEffect", EnergyEffect);
    fields.Required("_EnergeyChongnengEffect", _EnergeyChongnengEffect);
    fields.Required("BombTips", BombTips);
    fields.Required("_EnergeyTipsOverEffect", _EnergeyTipsOverEffect);
    fields.Required("EnergyTips", EnergyTips);
    fields.Required("_tntBtn", _tntBtn);
    fields.Required("_boomCancaleBtn", _boomCancaleBtn);
    fields.Optional("decorations", decorations);
    fields.Required("energyBubbleEffect", energyBubbleEffect);
    fields.Optional("m_waitForFlyTime", m_waitForFlyTime);

    fields.Required("rocketWaterEffect", rocketWaterEffect);
    fields.Required("_rocketBtn", _rocketBtn);
    fields.Required("_rocketCancaleBtn", _rocketCancaleBtn);
    fields.Required("_rocketIcon", _rocketIcon);
    fields.Required("_rocketFullEffect", _rocketFullEffect);
    fields.Required("_rocketRunEffect", _rocketRunEffect);
    fields.Required("RocketTips", RocketTips);
    fields.Required("_HitTipsOverEffect", _HitTipsOverEffect);
    fields.Required("_rocketTips", _rocketTips);
    fields.Required("hitLockTips", hitLockTips);
    fields.Required("hitNoLockTips", hitNoLockTips);
    fields.Required("_rocketUnlockTips", _rocketUnlockTips);
    fields.Required("_rocketUnlockLab", _rocketUnlockLab);
    fields.Optional("comboBox", comboBox);
    fields.Optional("comboIcon", comboIcon);
    fields.Optional("comboSpriteList", comboSpriteList);
    fields.Optional("comboEffectList", comboEffectList);

    // Each handler is registered under the string, so a method can be renamed in C++ only if its
    // string stays as it is.
    fields.Handler("SetEnergyOrbState", [this](bool full) { SetEnergyOrbState(full); });
    fields.Handler("ShowBombTips", [this] { ShowBombTips(); });
    fields.Handler("OnRocketBubbleShot", [this] { OnRocketBubbleShot(); });
    fields.Handler("SetRocketOrbState", [this](bool full) { SetRocketOrbState(full); });
    fields.Handler("ShowRocketTips", [this] { ShowRocketTips(); });
}

void PlayerBubbles::OnEnable() {
    _rocketBtn->onClick.Connect(*this, [this] { OnClickRocket(); });
    _rocketCancaleBtn->onClick.Connect(*this, [this] { CanelRocket(); });
    _boomCancaleBtn->onClick.Connect(*this, [this] { CanelBoom(); });
    _tntBtn->onClick.Connect(*this, [this] { CreateEnergyBubble(); });
    EventManager::RegisterListener<HitCombEvent>(*this);
    addBubblesBtn->SetActive(false);
    ShowEnergyLabel();
    Show(comboBox, false);
    for (const Ref<Object>& effect : comboEffectList) Show(effect, false);
}

// Undoes what OnEnable connected. A button or listener added there belongs here too, so that the
// pair stays balanced.
void PlayerBubbles::OnDisable() {
    for (const Ref<Control>& button : {_rocketBtn, _rocketCancaleBtn, _boomCancaleBtn, _tntBtn})
        button->onClick.Disconnect(*this);
    EventManager::UnregisterListener<HitCombEvent>(*this);
}

// A level can close the orb and the rocket separately, but a paint level shows neither.
void PlayerBubbles::ShowSpecialGauges(const LevelInfo& levelInfo) const {
    const bool shown = HasSpecialGauges(levelInfo.Number) && levelInfo.Type != LevelType::PaintColor;
    energyOrbDisplay->SetActive(shown && !levelInfo.IsCloseEnergy);
    NeedleTube->SetActive(shown && !levelInfo.IsCloseHit);
}

// A level start, and a replay: an empty orb, an empty gauge and nothing loaded.
void PlayerBubbles::ResetSpecials() {
    // A special shot that was loaded has left the waiting bubbles at alpha 0, so they are made
    // visible again before its flag is cleared.
    HideWaitingBubbles(false);
    IsSpecialBubbleActive = isShowBomb = isHit = rocketIsTransmit = m_energyFullisPlaying = false;
    // Lets StepEnergy and UpdateRocketComb flash their "ready" tips; while it is false the gauges
    // still fill, but without the tip.
    isShowEffect = true;
    energyOrbFillLevel = energyOrbFillTargetLevel = 0;
    m_rocketComb = targetComboNum = 0;
    if (EnergyOrbFill) EnergyOrbFill->fill = 1;
    SetEnergyOrbState(false);
    _EnergeyChongnengEffect->SetActive(false);
    ShowEnergyLabel();
    SetLiquid(m_energyBlock, bombWaterEffect, kEmptyLiquid);
    // Comes after the streak is set to 0, because the gauge is drawn from m_rocketComb.
    ShowRocketGauge();
    for (const Ref<Object>& tip : {BombTips, _EnergeyTipsOverEffect, EnergyTips, RocketTips, _HitTipsOverEffect,
                                   _rocketTips, _rocketUnlockTips, _rocketRunEffect, energyBubbleEffect})
        tip->SetActive(false);
    // The tips have just been switched off, so ShowTip must not go on treating one of them as the
    // tip that is up.
    shownTip = {};
    for (const Ref<Object>& decoration : decorations) decoration->SetActive(true);
    _boomCancaleBtn->Self().SetActive(false);
    _rocketCancaleBtn->Self().SetActive(false);
}

void PlayerBubbles::ScaleEnergyIcons() const {
    for (const Ref<Object>& scaled : {EnergyIcon, EnergyEffect}) {
        if (scaled) scaled->SetScale(_uiScale);
    }
}

// Takes an unfired special off the launcher and gives its charge back, without the sounds and tips
// of the cancel buttons. With no special loaded, only the orb's look is set.
void PlayerBubbles::PutBackSpecialShot() {
    if (IsSpecialBubbleActive && (currentBubble.Is<SpecialBubble>() || currentBubble.Is<RocketBubble>())) {
        if (currentBubble.Is<SpecialBubble>()) {
            energyOrbFillLevel = energyOrbFillTargetLevel = 1;
            ShowEnergyLabel();
            SetLiquid(m_energyBlock, bombWaterEffect, 1);
        }
        // LoadRocket empties the streak when it loads the rocket, so the full count is written
        // back. The type has to be read before currentBubble is replaced below.
        if (currentBubble.Is<RocketBubble>()) m_rocketComb = RocketComboHit;
        BubbleFactory::ReturnBubble(*currentBubble);
        currentBubble = primaryBubble;
        IsSpecialBubbleActive = false;
        HideWaitingBubbles(false);
        for (const Ref<Object>& decoration : decorations) decoration->SetActive(true);
        _boomCancaleBtn->Self().SetActive(false);
        _rocketCancaleBtn->Self().SetActive(false);
        energyBubbleEffect->SetActive(false);
    }
    SetEnergyOrbState(false);
}

// Decides whether a falling bubble adds to the orb. Numbers below 1 skip the unlock level, and
// isEnergyBomb stops the filling altogether.
bool PlayerBubbles::EnergyCounts() const {
    const int number = gameLogic->GetTargetLevel();
    const LevelInfo& info = gameLogic->GetLevelInfo();
    return (number < 1 || number >= GameplayConstants::EnergyUnlockLevel) && info.Type != LevelType::PaintColor &&
           std::ranges::count(GameplayConstants::levels, number) == 0 && !info.IsCloseEnergy &&
           !gameLogic->isEnergyBomb;
}

// Unlike EnergyCounts, this looks at neither the list of excluded levels nor isEnergyBomb, so hits
// can count on a level where the orb does not fill.
bool PlayerBubbles::HitsCount() const {
    const int number = gameLogic->GetTargetLevel();
    const LevelInfo& info = gameLogic->GetLevelInfo();
    return (number < 1 || number >= HitUnlockLevel) && info.Type != LevelType::PaintColor && !info.IsCloseHit;
}

// A refill or a swap that is under way would take the launcher back, so it blocks a special shot too.
bool PlayerBubbles::SpecialShotBlocked() const {
    // IsSpecialBubbleActive is part of the test because loading a second special would overwrite
    // currentBubble, and the first would never be returned to its pool. The cancel buttons do not
    // ask this method, since they need that flag to be set.
    return gameScreen->IsInputLocked > 0 || m_begionFlyBooster || IsSpecialBubbleActive || isPlayingEndGameSequence ||
           !gameScreen->CanPlayerShoot() || IsMoving();
}

// The block and the picture hold the same progress, so both are written here together.
void PlayerBubbles::SetLiquid(LiquidBlock& block, const Ref<Picture>& liquid, float progress) {
    block._Liquid_Progress = progress;
    liquid->fill = progress;
}

// The energy orb.

void PlayerBubbles::FillEnergyOrb() {
    if (!EnergyCounts()) return;
    // From empty, about twenty falling bubbles fill the orb. The cap keeps later ones from taking
    // it past 1, the value that the "full" tests compare with.
    energyOrbFillLevel = std::min(energyOrbFillLevel + kEnergyStep, 1.0F);
    // A loaded energy bubble keeps what a cancel gives back: the whole orb.
    if (!IsSpecialBubbleActive || !currentBubble.Is<SpecialBubble>()) energyOrbFillTargetLevel = energyOrbFillLevel;
    // Redraws the orb even if it was already full; the flags in StepEnergy keep the tip from
    // repeating.
    StepEnergy();
}

void PlayerBubbles::ShowEnergyLabel() {
    // Rounding down keeps 100% for a full orb: any level below 1 reads 99% or less.
    const int percent = static_cast<int>(std::floor(energyOrbFillLevel * 100));
    EnergyProessLable->Set(GetGameUITextNum(fmt::format("{0}%", percent), UITextType::Boom));
}

void PlayerBubbles::StepEnergy() {
    const float fill = energyOrbFillLevel;
    ShowEnergyLabel();
    // A level of 0.5 draws 0.2 + 0.8 * 0.5 = 0.6, a level of 0.85 is held at 0.76, and a level of
    // 1 draws 1.
    SetLiquid(m_energyBlock, bombWaterEffect,
              fill > kAlmostFullOrb && fill < 1 ? kAlmostFullLiquid : kEmptyLiquid + (1 - kEmptyLiquid) * fill);
    // The flag stays set after the first step, so the sound is not repeated with each falling
    // bubble until ResetSpecials clears the flag.
    if (!std::exchange(m_energyFullisPlaying, true)) SoundPlayer::PlaySoundFx("EnergyFull");
    // Clearing isShowBomb while the orb is not full lets the tip flash again the next time it
    // fills.
    if (fill < 1) {
        isShowBomb = false;
        Restart(_EnergeyChongnengEffect);
        return;
    }
    SetEnergyOrbState(true);
    // The exchange runs first, so the orb is marked as announced even when isShowEffect holds the
    // tip back. Bubbles that fall while the orb is full end here.
    if (std::exchange(isShowBomb, true) || !isShowEffect) return;
    Start(FlashTip(BombTips, _EnergeyTipsOverEffect));
    if (gameLogic->GetTargetLevel() == BOMB_LEVEL_ID) ShowGuideHandePop(BOMB_LEVEL_ID);
}

void PlayerBubbles::CreateEnergyBubble() {
    if (SpecialShotBlocked()) return;
    // Asked only after SpecialShotBlocked, so a click while the launcher is busy does not bring up
    // the tip.
    if (energyOrbFillLevel < 1) {
        ShowTip(EnergyTips);
        return;
    }
    SetEnergyOrbState(false);
    // It has been taken up.
    BombTips->SetActive(false);
    isShowBomb = false;
    // Set before LoadSpecial, whose routine looks at this flag after its wait to see whether the
    // shot is still loaded.
    IsSpecialBubbleActive = true;
    // The two levels part here: the target remembers the full charge being spent, while the drawn
    // level starts again from 0. Three bubbles falling before the shot bring the drawn level to
    // about 0.15 and leave the target at 1.
    energyOrbFillTargetLevel = 1;
    energyOrbFillLevel = 0;
    // The primary bubble is only made transparent and keeps its place, so the launcher can go back
    // to it after the shot or a cancel.
    HideWaitingBubbles(true);
    ShowEnergyLabel();
    SetLiquid(m_energyBlock, bombWaterEffect, kEmptyLiquid);
    if (gameLogic->GetTargetLevel() == BOMB_LEVEL_ID) CloseGuideHand(BOMB_LEVEL_ID);
    currentBubble = LoadSpecial(BubbleFactory::Instance()->Pools().EnergyBubblePool());
    SetHideBoom(false);
    CreatePrimaryBubbleEffect();
    SoundPlayer::PlaySoundFx("22");
}

void PlayerBubbles::CanelBoom() {
    if (!WaitsOnLauncher<SpecialBubble>(IsSpecialBubbleActive, currentBubble)) return;
    SetEnergyOrbState(false);
    _EnergeyChongnengEffect->SetActive(false);
    // Must come before OnSpecialBubbleShot, which points currentBubble at the primary bubble and
    // would lose the reference to this one.
    BubbleFactory::ReturnBubble(*currentBubble);
    SetHideBoom(true);
    // Marks the full orb as already announced, so that StepEnergy redraws it without flashing the
    // tip again.
    isShowBomb = true;
    // Whatever fell into the orb while the shot was loaded is absorbed, as the level cannot pass
    // 1.
    energyOrbFillLevel = energyOrbFillTargetLevel = 1;
    StepEnergy();
    OnSpecialBubbleShot(SpecialShot::Energy);
    SoundPlayer::PlaySoundFx("23");
}

// The argument speaks of the decorations; the cancel button is their opposite. The sound plays
// only when they are hidden, that is, when a shot is loaded.
void PlayerBubbles::SetHideBoom(bool shown) {
    for (const Ref<Object>& decoration : decorations) decoration->SetActive(shown);
    _boomCancaleBtn->Self().SetActive(!shown);
    if (!shown) SoundPlayer::PlaySoundFx("ReadyEnergy");
}

void PlayerBubbles::SetEnergyOrbState(bool full) {
    EnergyOrbParticles->SetActive(full);
    EnergyOrb->SetActive(!full);
}

// With no flash object given, FlashTip ends as soon as the tip is hidden.
void PlayerBubbles::ShowBombTips() { Start(FlashTip(BombTips, {})); }

void PlayerBubbles::OnRocketBubbleShot() {
    currentBubble = primaryBubble;
    IsSpecialBubbleActive = false;
    SoundPlayer::PlaySoundFx("Energy");
}

// Both specials.

Ref<Bubble> PlayerBubbles::LoadSpecial(const Ref<ObjectPool>& pool) {
    // The caller has to store the returned shot in currentBubble; this method only places it and
    // starts the effect around it.
    const Vec3 seat = PointOf(primaryBubblePivot);
    const Ref<Bubble> shot = pool->GetAt(seat)->Get<Bubble>();
    shot->Self().SetScale(_uiScale);
    energyBubbleEffect->SetPosition(seat);
    energyBubbleEffect->SetActive(true);
    Start(RestartSpecialEffect());
    return shot;
}

Routine PlayerBubbles::RestartSpecialEffect() {
    co_await Seconds(m_waitForFlyTime);
    // The shot may have been fired or cancelled during the wait, which switches the effect off.
    // Without this test it would come back on with nothing loaded.
    if (IsSpecialBubbleActive) Restart(energyBubbleEffect);
}

void PlayerBubbles::HideWaitingBubbles(bool hidden) const {
    const float alpha = hidden ? 0 : 1;
    for (const Ref<Bubble>& bubble : {primaryBubble, secondaryBubble}) {
        if (bubble) bubble->Self().SetAlpha(alpha);
    }
    // The third bubble stays transparent when the others return unless the third slot is in use.
    if (thirdBubble) thirdBubble->Self().SetAlpha(hidden || !haveThirdBubble ? 0 : 1);
}

// Settles the charge of a special that is really fired; for other bubbles it does nothing. The
// drawn orb level is left alone, because it may hold shares gathered since the shot was loaded.
void PlayerBubbles::CountSpecialShot(const Bubble& shot) {
    if (dynamic_cast<const SpecialBubble*>(&shot) != nullptr) {
        energyOrbFillTargetLevel = 0;
        ++saveBombNum;
    } else if (dynamic_cast<const RocketBubble*>(&shot) != nullptr) {
        rocketIsTransmit = true;
        ++saveHitNum;
    }
}

// Serves the cancel buttons as well as a fired shot. It does not return the special to its pool,
// so a cancel must do that first.
void PlayerBubbles::OnSpecialBubbleShot(SpecialShot kind) {
    currentBubble = primaryBubble;
    IsSpecialBubbleActive = false;
    HideWaitingBubbles(false);
    SoundPlayer::PlaySoundFx("7");
    CreatePrimaryBubbleEffect();
    if (kind == SpecialShot::Energy) SetHideBoom(true);
    if (kind == SpecialShot::Rocket) SetHide(true);
    energyBubbleEffect->SetActive(false);
}

// Tips.

// One tip at a time: a new one takes the place of the one that is up.
void PlayerBubbles::ShowTip(const Ref<Object>& tip) {
    // Without this, a tip shown again after 1.5 seconds would be hidden by its first timer half a
    // second later instead of staying for the full 2 seconds.
    tipTween.Stop();
    if (shownTip && shownTip != tip) shownTip->SetActive(false);
    shownTip = tip;
    tip->SetActive(true);
    tipTween = Start(HideTipLater(tip));
}

// The reference is taken by value because the routine outlives the call that starts it.
Routine PlayerBubbles::HideTipLater(Ref<Object> tip) {
    co_await Seconds(kTipSeconds);
    tip->SetActive(false);
}

// These tips do not go through shownTip, so ShowTip neither replaces them nor cuts their time
// short.
Routine PlayerBubbles::FlashTip(Ref<Object> tip, Ref<Object> flash) {
    tip->SetActive(true);
    co_await Seconds(kReadyTipSeconds);
    tip->SetActive(false);
    if (!flash) co_return;
    Restart(flash);
    co_await Seconds(kFlashSeconds);
    flash->SetActive(false);
}

Routine PlayerBubbles::OpenGuideLater(int level) {
    co_await Seconds(kRocketGuideDelay);
    ShowGuideHandePop(level);
}

// The rocket.

void PlayerBubbles::UpdateRocketComb(bool hit, int value) {
    // On a hit, value is not read. Without a hit, a value other than 0 is a miss, which a full
    // streak survives, and 0 empties even a full streak, as LoadRocket does when it takes the
    // charge.
    if (!HitsCount()) return;
    if (hit) {
        m_rocketComb = std::min(m_rocketComb + 1, RocketComboHit);
        // isHit is touched only once the streak is full, and it then keeps further hits from
        // flashing the tip again until the charge is spent.
        if (m_rocketComb == RocketComboHit && !std::exchange(isHit, true) && isShowEffect && !gameLogic->GameWon) {
            Start(FlashTip(RocketTips, _HitTipsOverEffect));
            if (gameLogic->GetTargetLevel() == ROCKET_LEVEL_ID) Start(OpenGuideLater(ROCKET_LEVEL_ID));
        }
    } else if (value != 0) {
        // A ready rocket waits out a miss.
        if (m_rocketComb != RocketComboHit) m_rocketComb = 0;
    } else {
        isHit = false;
        m_rocketComb = 0;
    }
    ShowRocketGauge();
}

void PlayerBubbles::ShowRocketGauge() {
    // The cast comes before the division, which would otherwise drop the fraction. Streaks of 5
    // and 6 both give 0.7, so the liquid stands at 0.2 + 0.8 * 0.7 = 0.76.
    const float share = m_rocketComb == 5 || m_rocketComb == 6
                            ? kLongStreakShare
                            : std::min(static_cast<float>(m_rocketComb) / RocketComboHit, 1.0F);
    // Each redraw clears the mark left by a fired rocket, so a rocket loaded after it can be given
    // back by CanelRocket.
    rocketIsTransmit = false;
    SetRocketOrbState(share >= 1);
    Start(ShowCombo(m_rocketComb));
    SetLiquid(m_rocketBlock, rocketWaterEffect, kEmptyLiquid + (1 - kEmptyLiquid) * share);
}

void PlayerBubbles::OnClickRocket() {
    if (!gameScreen->CanPlayerShoot()) return;
    const int number = gameLogic->GetTargetLevel();
    if (number >= 1 && number < HitUnlockLevel) {
        // A level two short of the unlock shows 2. Numbers below 1 never get here.
        _rocketUnlockLab->Set(fmt::format("{0} levels until this feature is unlocked", HitUnlockLevel - number));
        ShowTip(_rocketUnlockTips);
        return;
    }
    if (gameScreen->IsInputLocked > 0 || gameLogic->GameWon) return;
    // Checked before SpecialShotBlocked, so the hint about the streak can still appear while a
    // refill or swap is moving.
    if (m_rocketComb < RocketComboHit) {
        hitLockTips->SetActive(true);
        hitNoLockTips->SetActive(false);
        ShowTip(_rocketTips);
        return;
    }
    // A primary bubble is needed because the launcher falls back on it once the rocket is fired or
    // put back.
    if (SpecialShotBlocked() || !primaryBubble) return;
    RocketTips->SetActive(false);
    _rocketRunEffect->SetLocalPosition(Vec2(0));
    Restart(_rocketRunEffect);
    if (number == ROCKET_LEVEL_ID) CloseGuideHand(ROCKET_LEVEL_ID);
    if (currentBubble) currentBubble->Self().SetAlpha(0);
    ClearPrimaryBubbleEffect();
    SoundPlayer::PlaySoundFx("22");
    Start(LoadRocket());
}

Routine PlayerBubbles::LoadRocket() {
    SetHide(false);
    // This lock is paired with the unlock at the end; a return added in between would have to
    // release it.
    gameScreen->LockInput();
    CreateRocketBubble();
    // Spends the streak. The 0 matters, since any other value would leave a full streak standing.
    UpdateRocketComb(false, 0);
    currentBubble->Self().SetRotation(0);
    co_await Seconds(m_waitForFlyTime);
    // Cancelling ignores the input lock, so the rocket may already be gone after the wait.
    if (IsSpecialBubbleActive) Restart(energyBubbleEffect);
    gameScreen->UnlockInput();
}

void PlayerBubbles::CreateRocketBubble() {
    IsSpecialBubbleActive = true;
    HideWaitingBubbles(true);
    ClearPrimaryBubbleEffect();
    currentBubble = LoadSpecial(BubbleFactory::Instance()->Pools().RocketBubblePool());
}

void PlayerBubbles::CanelRocket() {
    if (!WaitsOnLauncher<RocketBubble>(IsSpecialBubbleActive, currentBubble)) return;
    _rocketRunEffect->SetActive(false);
    SetRocketOrbState(true);
    BubbleFactory::ReturnBubble(*currentBubble);
    // Loading emptied the streak, so it is refilled here unless the rocket is marked as fired.
    if (!rocketIsTransmit) m_rocketComb = RocketComboHit;
    // Set ahead of the call below, which would otherwise take the restored streak for a new one
    // and flash the tip.
    isHit = true;
    UpdateRocketComb(true, RocketComboHit);
    OnSpecialBubbleShot(SpecialShot::Rocket);
    SoundPlayer::PlaySoundFx("23");
}

void PlayerBubbles::SetHide(bool shown) {
    for (const Ref<Object>& decoration : decorations) decoration->SetActive(shown);
    _rocketCancaleBtn->Self().SetActive(!shown);
    if (!shown) SoundPlayer::PlaySoundFx("ReadyEnergy");
}

void PlayerBubbles::SetRocketOrbState(bool full) {
    _rocketFullEffect->SetActive(full);
    _rocketIcon->SetActive(!full);
}

void PlayerBubbles::ShowRocketTips() { Start(FlashTip(RocketTips, {})); }

Routine PlayerBubbles::ShowCombo(int streak) {
    if (!comboBox) co_return;
    // A streak of 1 uses the first sprite; one beyond the list, or equal to the last one shown,
    // brings up no new badge.
    if (streak > 0 && streak <= std::ssize(comboSpriteList) && streak != targetComboNum) {
        comboBox->SetActive(true);
        comboBox->SetScale(kBadgeRestScale);
        if (comboIcon) comboIcon->sprite = comboSpriteList[streak - 1];
        targetComboNum = streak;
        TweenScale(*this, comboBox, 1, kBadgeSeconds).SetEase(Ease::Linear);
        // The streaks of 3, 5 and 7 have an effect each.
        const int effect = streak / 2 - 1;
        // Streaks of 3, 5 and 7 give indexes 0, 1 and 2. A streak of 1 gives -1 and is turned
        // away, and even streaks have no effect.
        if (streak % 2 == 1 && effect >= 0 && effect < std::ssize(comboEffectList)) Restart(comboEffectList[effect]);
    }
    // A streak of 0 or an unchanged one arrives here directly, so the call only shrinks and hides
    // the badge.
    co_await Seconds(kBadgeShownSeconds);
    TweenScale(*this, comboBox, kBadgeRestScale, kBadgeSeconds).SetEase(Ease::Linear);
    // Waits as long as the shrinking takes, so the badge is not hidden halfway through it.
    co_await Seconds(kBadgeSeconds);
    comboBox->SetActive(false);
}

}  // namespace orbwright
