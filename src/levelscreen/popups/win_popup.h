// Celebrates a won level, after the level screen has saved the result, and leads on: to the next level, to the map or
// into a replay.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "level/bubble_types.h"
#include "levelscreen/popups/end_game_popup.h"

namespace orbwright {

class BuyCoinsWidget;
class ObjectPool;
class ProgressBar;

class WinPopup : public EndGamePopup {
public:
    static constexpr int kBossCoins = 100;

    void Bind(Fields& fields) override;

    // `oldStar` is the best result before this run. It cannot tell a first win, since a level can be won with no star.
    void SetStars(int stars, int oldStar, int level, bool firstWin);
    // After SetStars, on a level of the main track: shows the way to the next goal box, once those are unlocked.
    void ShowGoalBox(bool unlockedNewLevel);
    // The places in the cycle before and after this win. Equal ones leave the bar still.
    void SetGoalBoxProgress(int oldValue, int newValue);

    // Goes on to what comes next.
    void OnCloseButtonPressed();
    void OnReplayButtonPressed();
    void OnMapButtonPressed();
    void onClosePop() { OnCloseButtonPressed(); }

    void BtnScale(const Ref<Object>& button) const;
    static int SalcoloCoinsNum(int stars);
    // Flies CoinParticlesNum coins to the counter. Only the number shown changes, never the balance.
    Routine AddCoinEffect();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void BindCoins(Fields& fields);
    void BindGoalBox(Fields& fields);

    void ShowStreak() const;
    void ShowStars(int oldStar);
    void FlyStar(int gainedIndex) const;
    void ShowDifficulty(LevelTypeOfDifficultyType difficulty) const;
    Routine Hood();
    void ShowNextBtn(int stars) const;
    bool AcceptLeavingPress();

    void FillBar(int value, float seconds) const;
    void ShowProgressTip(int value) const;
    void ShowBoxAs(const Ref<Object>& look) const;
    bool IsGoalBoxDue() const;
    void OnProgressAnimComp();
    void OnOpenGoalBox();

    void PayBossCoins() const;
    void FlyCoin();
    void LandCoin();

    int targetLevel = 0;
    int starsNum = 0;
    int firstGainedStar = 0;
    // The hood mark is settled, and the buttons are there.
    bool isHoodProgress = false;

    std::vector<Ref<Animator>> starObjects;
    std::vector<Ref<Object>> starParticles;
    Ref<Object> NextButton;
    Ref<Object> buttonBox;
    Ref<Object> hook;
    Ref<Text> hookInfo;
    Ref<Object> hitEffect;
    Ref<Image> difficultIcon;
    Sprite kulou2;
    Sprite kulou3;

    // The win streak
    Ref<Object> targetBox;
    Ref<Text> targetDataLab;

    // The goal box
    int newProgressValue = 0;
    int boxCycleNum = 0;
    // The level whose cycle the bar shows.
    int caluLevel = 0;
    // Set when the bar is armed: it fills once more when the hood mark has landed, and the end of a fill counts.
    bool isPlayProgress = false;
    int count = 0;
    Ref<Object> goalBoxObj;
    Ref<ProgressBar> progressBar;
    Ref<Text> progressTip;
    // The chest: shut, about to open, and emptied.
    Ref<Object> boxStand;
    Ref<Object> boxFx;
    Ref<Object> boxOpen;
    // Takes all taps while an earned box has yet to open.
    Ref<Object> _mask;

    // Coins
    int targetCoin = 0;
    bool isCoinFlyComplete = false;
    Ref<Text> CoinsMainText;
    Ref<Object> m_textGo;
    Ref<Object> goldRoot;
    Ref<BuyCoinsWidget> buyCoinWidget;
    // Where the coins start, where they land, and what bounces then.
    Ref<Object> CoinImage;
    Ref<Object> CionItem;
    Ref<Object> CoinBanner;
    Ref<ObjectPool> Coin_Start_ParticlesPool;
    Ref<ObjectPool> Coin_Move_ParticlesPool;
    Ref<ObjectPool> Gold_coin_Fall_pool;
    int CoinParticlesNum = 0;
    float CoinItemScaleNum = 0.95F;
    float CoinItemScaleTime = 0.2F;
    float CoinIntervalloTime = 0.2F;
    float CoinFlyMovieTime = 0.6F;
    float CoinFlyScaleNum = 0.6F;
    float CoinOverMovieTime = 0.2F;
};

}  // namespace orbwright
