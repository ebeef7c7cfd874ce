// The launcher: the bubbles that wait to be shot, the shots that are left, and the bonus shots after a win.
#pragma once

#include "bubbles/bubble.h"
#include "engine/motion/rig.h"
#include "framework/events.h"
#include "level/level_info.h"

namespace orbwright {

class GameLogic;
class GameScreen;
class ObjectPool;
class Shooter;

// How extra shots were obtained.
enum class E_AddStepType { Buy, Stimulate, LookMovie };

class PlayerBubbles : public Component {
public:
    void Bind(Fields& fields) override;

    void Initialize(const LevelInfo& levelInfo);
    void OnGameRestarted();
    void OnGameEnded() {
        addBubblesBtn->SetActive(false);
        PutBackSpecialShot();
    }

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

    // Boosters from the bar: player_bubbles_boosters.cpp.

    // Loads a booster in front of the two waiting bubbles.
    void CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type);
    // Ends the third slot once the bar's booster has been shot and resolved, or lost.
    void OnPropUsed();

    // The glow under the current bubble.
    void CreatePrimaryBubbleEffect();
    void ClearPrimaryBubbleEffect();

    void PlayEndOfGameSequence();
    Routine ClickToSkip();

    // The energy orb and the rocket: player_bubbles_specials.cpp.

    enum class SpecialShot { Booster, Rocket, Energy };
    // The orb and the rocket gauge stand on the levels that have them.
    void ShowSpecialGauges(const LevelInfo& levelInfo) const;
    // One falling bubble's worth of energy.
    void FillEnergyOrb();
    // A tap on the orb: loads the energy bubble when the orb is full, or says how to fill it.
    void CreateEnergyBubble();
    // Puts an energy bubble that is loaded, and not yet fired, back into a full orb.
    void CanelBoom();
    // The launcher's decorations, or the button that cancels the energy bubble.
    void SetHideBoom(bool shown);
    void HandleEvent(const HitCombEvent& event) { UpdateRocketComb(event._up, event.value); }
    // A hit adds to the streak; a miss ends it unless the rocket is ready; a miss of value 0 clears even that.
    void UpdateRocketComb(bool hit, int value);
    void OnClickRocket();
    // Puts a rocket that is loaded, and not yet fired, back into a full gauge.
    void CanelRocket();
    // The launcher's decorations, or the button that cancels the rocket.
    void SetHide(bool shown);
    // Gives the launcher back after a special or owned-booster shot has been resolved.
    void OnSpecialBubbleShot(SpecialShot kind);
    // For controls in the scene.
    void SetEnergyOrbState(bool full);
    void ShowBombTips();
    void OnRocketBubbleShot();
    void SetRocketOrbState(bool full);
    void ShowRocketTips();

    // 0 to 1.
    float energyOrbFillLevel = 0;
    // What a cancel gives back: 1 while an energy bubble is loaded, 0 once it has been fired.
    float energyOrbFillTargetLevel = 0;
    // Hits in a row; at 7 the rocket is ready.
    int m_rocketComb = 0;
    // Tips may show. The bonus shots after a win end them.
    bool isShowEffect = false;

    // The tutorial hand: player_bubbles_guide.cpp.

    // Opens a hand unless one of its kind has been shown in this level: 0 or 1 points at the board, the level's number
    // at what that level teaches.
    void ShowGuideHandePop(int level);
    void ShowGuide(int level);
    // After a lesson on the orb, the rocket or a booster, the board's hand follows unless it has been shown.
    void CloseGuideHand(int level);
    // A local position on the hands' canvas.
    void ShowNewBubbleGuide(Vec3 position);

    // What the next shot fires. Empty between a shot and the refill.
    Ref<Bubble> currentBubble;
    int NumBubblesLeft = 0;
    // Shots fired, and shots taken by covers.
    int shootBubblesNum = 0;
    int saveBombNum = 0;
    int saveHitNum = 0;
    int GetShootBubbleNum() const { return shootBubblesNum; }
    int GetBombNum() const { return saveBombNum; }
    int GetHitNum() const { return saveHitNum; }
    Ref<Bubble> LastShotBubble;
    Vec2 LastShotDir{0};
    bool haveThirdBubble = false;
    bool m_begionFlyBooster = false;
    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::SuperAim;
    bool isPlayingEndGameSequence = false;
    // The bonus shots have been skipped, or the win popup is on its way.
    bool isSkip = false;
    bool IsPlayingEndGameSequence() const { return isPlayingEndGameSequence; }
    bool GetisSkip() const { return isSkip; }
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the liquid of a gauge shows, 0.2 when it is empty.
    struct LiquidBlock {
        float _Liquid_Progress = 0;
    };

    void BindSpecials(Fields& fields);
    void ResetSpecials();
    // An energy bubble or a rocket still on the launcher when the level ends goes back, quietly.
    void PutBackSpecialShot();
    // The orb's parts keep the launcher's scale.
    void ScaleEnergyIcons() const;
    bool EnergyCounts() const;
    bool HitsCount() const;
    // A special shot may not be loaded now.
    bool SpecialShotBlocked() const;
    void StepEnergy();
    void ShowEnergyLabel();
    void ShowRocketGauge();
    static void SetLiquid(LiquidBlock& block, const Ref<Picture>& liquid, float progress);
    void ShowTip(const Ref<Object>& tip);
    Routine HideTipLater(Ref<Object> tip);
    Routine FlashTip(Ref<Object> tip, Ref<Object> flash);
    Routine OpenGuideLater(int level);
    // Hides or shows the waiting bubbles around a special shot; empty slots are passed over.
    void HideWaitingBubbles(bool hidden) const;
    Ref<Bubble> LoadSpecial(const Ref<ObjectPool>& pool);
    Routine RestartSpecialEffect();
    void CreateRocketBubble();
    Routine LoadRocket();
    Routine ShowCombo(int streak);
    // What a fired special shot counts.
    void CountSpecialShot(const Bubble& shot);

    // The whole orb, and the whole gauge, on the levels that have them.
    Ref<Object> energyOrbDisplay;
    Ref<Object> NeedleTube;

    // The orb while it fills, and while it is full.
    Ref<Object> EnergyOrb;
    Ref<Object> EnergyOrbParticles;
    Ref<Picture> EnergyOrbFill;
    Ref<Picture> bombWaterEffect;
    LiquidBlock m_energyBlock;
    Ref<Text> EnergyProessLable;
    // They keep the launcher's scale.
    Ref<Object> EnergyIcon;
    Ref<Object> EnergyEffect;
    Ref<Object> _EnergeyChongnengEffect;
    Ref<Object> BombTips;
    Ref<Object> _EnergeyTipsOverEffect;
    Ref<Object> EnergyTips;
    Ref<Control> _tntBtn;
    Ref<Control> _boomCancaleBtn;
    // Hidden while a special shot is loaded.
    std::vector<Ref<Object>> decorations;
    // At the launcher while a special shot is loaded.
    Ref<Object> energyBubbleEffect;
    // The tip that is up, and its timer, shared by the orb and the rocket.
    RoutineHandle tipTween;
    Ref<Object> shownTip;
    // The tip that the orb is full has been shown for this full orb.
    bool isShowBomb = false;
    // "EnergyFull" has played since the last shot.
    bool m_energyFullisPlaying = false;
    float m_waitForFlyTime = 0.5F;

    // The rocket has been shown ready for this streak.
    bool isHit = false;
    // The loaded rocket has been fired.
    bool rocketIsTransmit = false;
    Ref<Picture> rocketWaterEffect;
    LiquidBlock m_rocketBlock;
    Ref<Control> _rocketBtn;
    Ref<Control> _rocketCancaleBtn;
    Ref<Object> _rocketIcon;
    Ref<Object> _rocketFullEffect;
    Ref<Object> _rocketRunEffect;
    Ref<Object> RocketTips;
    Ref<Object> _HitTipsOverEffect;
    Ref<Object> _rocketTips;
    Ref<Object> hitLockTips;
    Ref<Object> hitNoLockTips;
    Ref<Object> _rocketUnlockTips;
    Ref<Text> _rocketUnlockLab;
    // The badge of the streak: picture n - 1 for n hits, and the effects of 3, 5 and 7.
    Ref<Object> comboBox;
    Ref<Image> comboIcon;
    std::vector<Sprite> comboSpriteList;
    std::vector<Ref<Object>> comboEffectList;
    int targetComboNum = 0;

    // The tutorial hand (player_bubbles_guide.cpp).
    // Level 6 teaches the swap, which the player has now made.
    void OnSwapLearnt();

    Ref<Object> guideHandePop;
    // The board's hand, and a hand on an item, have been shown in this level.
    bool guideZhuomianBoo = false;
    bool guideDaojvBoo = false;

    // Boosters from the bar (player_bubbles_boosters.cpp).

    Routine SeatBooster(PurchasableBoosterBubbleType type, Vec3 seat);
    // Clears the mark of a booster from the stock when the shot is that booster.
    void OnBarBoosterFired(const Bubble& fired);
    // The third slot is drawn into only while the bar's booster waits in the queue.
    bool DealsThirdBubble() const;
    // Empty once it has been shot, or taken off the launcher.
    UseRef<Bubble> barBooster;
};

}  // namespace orbwright
