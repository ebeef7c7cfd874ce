// The launcher: the bubbles that wait to be shot, the shots that are left, and the bonus shots after a win.
#pragma once

#include "bubbles/bubble.h"
#include "engine/motion/rig.h"
#include "level/level_info.h"

namespace orbwright {

class GameLogic;
class GameScreen;
class Shooter;

// How extra shots were obtained.
enum class E_AddStepType { Buy, Stimulate, LookMovie };

class PlayerBubbles : public Component {
public:
    void Bind(Fields& fields) override;

    void Initialize(const LevelInfo& levelInfo);
    void OnGameRestarted();
    void OnGameEnded() { addBubblesBtn->SetActive(false); }

    // False when nothing was fired. A shot holds one input lock until its flight has ended.
    bool ShootBubble(Vec2 direction, float topHeight);
    // A press on one of the launcher's controls.
    void ProcessInput(const Object& pressed);
    void SwapBubbles();
    bool HasBubblesLeftToShoot() const { return static_cast<bool>(primaryBubble); }
    // The next shot first.
    BubbleList Waiting() const;
    bool IsMoving() const { return swappingBubbles || refill.IsRunning(); }

    // One shot more for a positive n, else one less.
    void SetBubblesNum(int n);
    // Shows the shots that are left when the number is 0 or less.
    void SetStepNumberText(int number);
    void OnGameContinued(E_AddStepType type);
    void AddBubbleNum(E_AddStepType type, int amount, Callback<> done = {});
    // Shots as a reward inside the level.
    Routine AddBubbleNumText(int amount);
    // Where the count of shots stands, in the world.
    Vec3 NumBubblesTextPosition() const { return PointOf(numBubblesText->Self()); }

    // Loads a booster in front of the two waiting bubbles.
    void CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type);
    void OnPropUsed();

    // The glow under the current bubble.
    void CreatePrimaryBubbleEffect();
    void ClearPrimaryBubbleEffect();

    void PlayEndOfGameSequence();
    Routine ClickToSkip();

    // The energy orb and the rocket: player_bubbles_specials.cpp.

    enum class SpecialShot { Booster, Rocket, Energy };
    // One falling bubble's worth of energy.
    void FillEnergyOrb();
    // Gives the launcher back after a special or owned-booster shot has been resolved.
    void OnSpecialBubbleShot(SpecialShot kind);

    // The tutorial hand: player_bubbles_guide.cpp.

    // Opens a hand unless one of its kind has been shown in this level.
    void ShowGuideHandePop(int level);
    void ShowGuide(int level);
    void CloseGuideHand(int level);
    void ShowNewBubbleGuide(Vec3 position);

    // What the next shot fires. Empty between a shot and the refill.
    Ref<Bubble> currentBubble;
    int NumBubblesLeft = 0;
    // Shots fired, and shots taken by covers.
    int shootBubblesNum = 0;
    int saveBombNum = 0;
    int saveHitNum = 0;
    Ref<Bubble> LastShotBubble;
    Vec2 LastShotDir{0};
    bool haveThirdBubble = false;
    bool m_begionFlyBooster = false;
    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::SuperAim;
    bool isPlayingEndGameSequence = false;
    // The bonus shots have been skipped, or the win popup is on its way.
    bool isSkip = false;
    // An energy bubble or a rocket is loaded.
    bool IsSpecialBubbleActive = false;

private:
    // Of the bubbles behind the first.
    static constexpr float kWaitingScale = 0.8F;

    static Vec3 PointOf(const Ref<Object>& pivot);
    Ref<Bubble> Deal(int index) const;
    void CreateMissingBubbles();
    void SeatBubbles();
    Tween Glide(const Ref<Bubble>& bubble, std::initializer_list<Ref<Object>> pivots, float seconds);
    void SpawnNextBubbles();

    void Discard(Ref<Bubble>& slot);

    void ShowCount();
    void SetColorText(int count);
    void ShowAddBubblesBtn(int count);
    void ShowAddBubblesMovie();
    Routine CountUp(int amount, Callback<> done);

    Routine PlayEndGameSequence();
    void LaunchBonus(const Ref<Bubble>& bubble);
    Routine FinishBonus();

    Ref<GameScreen> gameScreen;
    Ref<GameLogic> gameLogic;
    Ref<Shooter> shooter;
    Ref<Object> primaryBubblePivot;
    Ref<Object> secondaryBubblePivot;
    // Way points of the swap. The third bubble sits at the last.
    Ref<Object> midPivot;
    Ref<Object> leftPivot1;
    Ref<Object> leftPivot2;
    // Where the bonus shots burst.
    Ref<Object> bonusArea;
    Ref<Text> numBubblesText;
    Ref<Animator> breathingAnimator;
    Ref<Animator> SwapBubblesIcon;
    Ref<Object> addBubblesBtn;
    Ref<Object> skipTip;
    Ref<Rig> mascot;

    std::vector<TileInfo> shootTiles;
    Ref<Bubble> primaryBubble;
    Ref<Bubble> secondaryBubble;
    Ref<Bubble> thirdBubble;
    UseRef<Object> primaryBubbleEffect;
    Tween refill;
    float _uiScale = 1;
    bool swappingBubbles = false;
    bool isShowAddBubbles = false;
    // The level is being wound up, so the label warns no more.
    bool isComplete = false;

    // The energy orb and the rocket (player_bubbles_specials.cpp).

    // The tutorial hand (player_bubbles_guide.cpp).
};

}  // namespace orbwright
