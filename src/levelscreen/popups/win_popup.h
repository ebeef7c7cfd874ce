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

class WinPopup : public EndGamePopup {
public:
    static constexpr int kBossCoins = 100;

    void Bind(Fields& fields) override;

    // `oldStar` is the best result before this run. It cannot tell a first win, since a level can be won with no star.
    void SetStars(int stars, int oldStar, int level, bool firstWin);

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
    void OnDisable() override;

private:
    void BindCoins(Fields& fields);

    void ShowStars(int oldStar);
    void FlyStar(int gainedIndex) const;
    void ShowDifficulty(LevelTypeOfDifficultyType difficulty) const;
    Routine Hood();
    void ShowNextBtn(int stars) const;
    bool AcceptLeavingPress() { return isHoodProgress && BeginLeaving(); }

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
