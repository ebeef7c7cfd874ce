/*
 * Runs the launcher's queue of waiting bubbles, from dealing to firing. Initialize fills the slots
 * through CreateMissingBubbles; ShootBubble fires currentBubble, and SpawnNextBubbles glides the
 * rest forward and refills the queue. currentBubble is normally the same bubble as primaryBubble,
 * but a loaded special shot takes its place while the primary waits. refill and swappingBubbles
 * mark bubbles in motion, and dealing or swapping has to respect them.
 */
#include "shooter/player_bubbles.h"

#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/small_widgets.h"
#include "levelscreen/game_screen.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "services/backend/backend_events.h"
#include "shooter/bubble_factory.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr float kRefillSeconds = 0.1F;
constexpr float kSwapSeconds = 0.2F;
// How much of a wide board's zoom the launcher's bubbles make up for.
constexpr float m_uiScaleCoefficient = 0.85F;

}  // namespace

void PlayerBubbles::Bind(Fields& fields) {
    fields.Required("GameScreen", gameScreen);
    fields.Required("GameLogic", gameLogic);
    fields.Required("Shooter", shooter);
    fields.Required("primaryBubblePivot", primaryBubblePivot);
    fields.Required("secondaryBubblePivot", secondaryBubblePivot);
    fields.Required("midPivot", midPivot);
    fields.Required("leftPivot1", leftPivot1);
    fields.Required("leftPivot2", leftPivot2);
    fields.Required("bonusArea", bonusArea);
    fields.Required("numBubblesText", numBubblesText);
    fields.Required("breathingAnimator", breathingAnimator);
    fields.Required("SwapBubblesIcon", SwapBubblesIcon);
    fields.Required("addBubblesBtn", addBubblesBtn);
    fields.Required("skipTip", skipTip);
    fields.Required("mascot", mascot);
    fields.Required("guideHandePop", guideHandePop);

    fields.Handler("ShowAddBubblesMovie", [this] { ShowAddBubblesMovie(); });
    BindSpecials(fields);
}

// Pivots lie on the canvas and bubbles in the world, so positions are converted each time.
Vec3 PlayerBubbles::PointOf(const Ref<Object>& pivot) { return WithZ(CanvasUtils::CanvasToWorldPoint(*pivot)); }

void PlayerBubbles::Initialize(const LevelInfo& levelInfo) {
    using GameplayConstants::designOrthographicSize;
    // Must come first, because it zeroes the counts and state that the lines below set.
    OnGameRestarted();
    shootTiles = levelInfo.ShootTiles;
    // Follows 85% of the camera's change. For a design size of 10 and a half height of 12, Lerp
    // gives 11.7 and the scale is 1.17.
    _uiScale =
        Lerp(designOrthographicSize, Camera::Main()->HalfHeight(), m_uiScaleCoefficient) / designOrthographicSize;
    ScaleEnergyIcons();
    NumBubblesLeft = levelInfo.NumBubbles;
    guideZhuomianBoo = guideDaojvBoo = false;
    ShowCount();
    // ShowCount above may already have shown the button and set its flag on a level with few
    // shots. Both are undone here, after that call.
    addBubblesBtn->SetActive(false);
    isShowAddBubbles = false;
    shooter->Self().SetPosition(PointOf(primaryBubblePivot));
    CreateMissingBubbles();
}

void PlayerBubbles::OnGameRestarted() {
    // Stopped before the counts are zeroed, or a CountUp still running would add shots to the new
    // level.
    StopRoutines();
    ResetSpecials();
    primaryBubble = secondaryBubble = thirdBubble = currentBubble = LastShotBubble = {};
    barBooster = {};
    NumBubblesLeft = shootBubblesNum = saveBombNum = saveHitNum = 0;
    haveThirdBubble = m_begionFlyBooster = swappingBubbles = isSkip = isComplete = isPlayingEndGameSequence = false;
    skipTip->SetActive(false);
}

BubbleList PlayerBubbles::Waiting() const {
    BubbleList bubbles{primaryBubble, secondaryBubble, thirdBubble};
    // A loaded energy bubble or rocket goes before the bubbles that it hides.
    if (IsSpecialBubbleActive) bubbles.insert(bubbles.begin(), currentBubble);
    std::erase(bubbles, Ref<Bubble>());
    return bubbles;
}

// An index past the end repeats the last fixed tile: with 3 tiles, index 7 uses tile 2. Without
// fixed tiles, or when the tile makes no bubble, the colour is dealt at random.
Ref<Bubble> PlayerBubbles::Deal(int index) const {
    BubbleFactory& factory = *BubbleFactory::Instance();
    const Ref<Bubble> fixed =
        shootTiles.empty() ? nullptr
                           : factory.CreateBubble(shootTiles[std::min<std::size_t>(index, shootTiles.size() - 1)]);
    return fixed ? fixed : factory.CreateRandomColorBubble();
}

void PlayerBubbles::CreateMissingBubbles() {
    // A refill that is under way does this when it arrives.
    if (refill.IsRunning()) return;
    // A slot is filled only if a shot remains for it: the primary needs one, the secondary two.
    // shootBubblesNum is the index of the next shot, so the secondary takes the tile after it.
    if (!primaryBubble && NumBubblesLeft > 0) currentBubble = primaryBubble = Deal(shootBubblesNum);
    if (!secondaryBubble && NumBubblesLeft > 1) secondaryBubble = Deal(shootBubblesNum + 1);
    if (!thirdBubble && DealsThirdBubble() && NumBubblesLeft > 1) thirdBubble = Deal(shootBubblesNum + 1);
    SeatBubbles();
    CreatePrimaryBubbleEffect();
}

void PlayerBubbles::SeatBubbles() {
    const auto seat = [this](const Ref<Bubble>& bubble, const Ref<Object>& pivot, float scale) {
        if (!bubble) return;
        bubble->Self().SetPosition(PointOf(pivot));
        bubble->Self().SetScale(scale * _uiScale);
    };
    seat(primaryBubble, primaryBubblePivot, 1);
    seat(secondaryBubble, secondaryBubblePivot, kWaitingScale);
    seat(thirdBubble, leftPivot2, kWaitingScale);
}

Tween PlayerBubbles::Glide(const Ref<Bubble>& bubble, std::initializer_list<Ref<Object>> pivots, float seconds) {
    std::vector<Vec3> points;
    std::ranges::transform(pivots, std::back_inserter(points), PointOf);
    return TweenPath(*this, bubble->Self(), std::move(points), seconds, PathType::CatmullRom);
}

bool PlayerBubbles::ShootBubble(Vec2 direction, float topHeight) {
    // A refused shot changes nothing. currentBubble is empty from one shot until the refill
    // arrives, which also blocks a second shot in between.
    if (!currentBubble || swappingBubbles || gameScreen->IsInputLocked != 0) return false;
    m_energyFullisPlaying = false;
    SoundPlayer::PlaySoundFx("Shoot");
    mascot->PlayOnce("throw");
    gameLogic->AddScreenBubbleNum();
    gameScreen->LockInput();
    ClearPrimaryBubbleEffect();
    LastShotDir = direction;
    LastShotBubble = std::exchange(currentBubble, {});
    // A special shot leaves the waiting bubbles where they are, and costs no move.
    if (!IsSpecialBubbleActive) primaryBubble = {};
    // The launcher's scale is dropped, so the bubble flies at the normal size.
    LastShotBubble->Self().SetScale(1);
    LastShotBubble->Shoot(direction, topHeight);
    // Returns before the counts and the refill, since the primary bubble is still in its slot.
    if (IsSpecialBubbleActive) {
        CountSpecialShot(*LastShotBubble);
        return true;
    }
    OnBarBoosterFired(*LastShotBubble);

    // Both counts change before SpawnNextBubbles, which deals by them.
    ++shootBubblesNum;
    --NumBubblesLeft;
    ++Battle().Step;
    if (gameLogic->GetTargetLevel() <= 1) Track(SendShotBubble{fmt::format("level,1|shoote,{}", shootBubblesNum)});
    ShowCount();
    // After the last shot the primary slot stays empty, and HasBubblesLeftToShoot turns false.
    if (NumBubblesLeft > 0) SpawnNextBubbles();
    return true;
}

void PlayerBubbles::SpawnNextBubbles() {
    const auto promote = [this] {
        // Cleared first, because CreateMissingBubbles does nothing while a refill counts as
        // running.
        refill = {};
        // The inner exchange runs first: the third bubble moves into the second slot, and the old
        // second becomes the primary.
        currentBubble = primaryBubble = std::exchange(secondaryBubble, std::exchange(thirdBubble, {}));
        CreateMissingBubbles();
    };
    if (!secondaryBubble) {
        promote();
        return;
    }
    if (thirdBubble) Glide(thirdBubble, {secondaryBubblePivot}, kRefillSeconds);
    // Only this glide is kept, but the third bubble's takes equally long, so IsMoving covers both.
    refill = Glide(secondaryBubble, {primaryBubblePivot}, kRefillSeconds).OnComplete(promote);
}

void PlayerBubbles::ProcessInput(const Object& pressed) {
    // Parts inside the orb count as the orb, whereas the swap needs a press on the icon object
    // itself.
    if (pressed.IsWithin(*EnergyOrb)) {
        CreateEnergyBubble();
        return;
    }
    if (&pressed != &SwapBubblesIcon->Self() || gameScreen->IsInputLocked != 0) return;
    SwapBubblesIcon->SetTrigger("Pressed");
    SwapBubbles();
}

void PlayerBubbles::SwapBubbles() {
    // With a third slot in use, the swap waits until that slot is filled, since all three bubbles
    // rotate.
    if (IsMoving() || !primaryBubble || !secondaryBubble || (haveThirdBubble && !thirdBubble) ||
        isPlayingEndGameSequence || IsSpecialBubbleActive)
        return;
    if (!haveThirdBubble) OnSwapLearnt();
    SoundPlayer::PlaySoundFx("17");
    ClearPrimaryBubbleEffect();
    gameScreen->LockInput();
    swappingBubbles = true;
    Glide(secondaryBubble, {midPivot, primaryBubblePivot}, kSwapSeconds);
    if (thirdBubble) Glide(thirdBubble, {secondaryBubblePivot}, kSwapSeconds);
    // With three bubbles the front one stops at the third seat, leftPivot2. With two it passes
    // that point and goes on to the second seat.
    const Tween toBack = thirdBubble
                             ? Glide(primaryBubble, {leftPivot1, leftPivot2}, kSwapSeconds)
                             : Glide(primaryBubble, {leftPivot1, leftPivot2, secondaryBubblePivot}, kSwapSeconds);
    toBack.OnComplete([this] {
        // With A, B, C the first swap gives B, A, C and the second B, C, A, which matches where
        // the glides ended. With two bubbles only the first swap is made.
        std::swap(primaryBubble, secondaryBubble);
        if (thirdBubble) std::swap(secondaryBubble, thirdBubble);
        currentBubble = primaryBubble;
        swappingBubbles = false;
        // The glides change only positions, so this also gives the new front bubble its full scale
        // and the others the waiting scale.
        SeatBubbles();
        gameLogic->ResetCurBubbleColor();
        CreatePrimaryBubbleEffect();
        gameScreen->UnlockInput();
    });
}

void PlayerBubbles::CreatePrimaryBubbleEffect() {
    ClearPrimaryBubbleEffect();
    // Bubbles without a colour, such as boosters, get no glow, and neither does a level that is
    // being wound up. The glow is put where the bubble is now, so the bubble must be seated first.
    if (!currentBubble || currentBubble->AsColor() == nullptr || isComplete) return;
    primaryBubbleEffect =
        PlayFx(PrimaryBubbleFxPool::Instance()->GetPrimaryBubbleEffectPool(currentBubble->AsColor()->Type),
               currentBubble->Self().Position());
}

// The reference is emptied as the glow goes back, so a later call cannot return the same object
// twice.
void PlayerBubbles::ClearPrimaryBubbleEffect() { ReturnToPool(std::exchange(primaryBubbleEffect, {}).Get()); }

}  // namespace orbwright
