// The coin counter. It follows the balance, and counts a grant in with coins that fly to it. Whoever grants coins adds
// them to the balance first.
#pragma once

#include "engine/scene/component.h"
#include "framework/events.h"

namespace orbwright {

class ObjectPool;

class BuyCoinsWidget : public Component {
public:
    void Bind(Fields& fields) override;

    // Steps the number back by `coinNum1`, and counts them in.
    void AddCoinEffectCall(int coinNum1);
    // These two stop following the balance for good.
    void AddCoinEffectCall(int coinNum1, int startCoins);
    void PageAddCoinEffectCall(int coinNum1);
    // Keeps coins that have just reached the balance off the number, until a fly counts them in.
    void HoldBack(int coins);

    void HandleEvent(const CoinParticlesEvent& event) { AddCoinEffectCall(event._coinNum); }
    void OnCoinsChanged(int numCoins);
    static void OnBuyButtonPressed();

    // Runs once, when the last coin is launched.
    Callback<> FlyEndAction;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int number);
    void BeginFly(int amount, int startNumber);
    Vec3 ScreenCentre() const;
    Routine LaunchCoins();
    void FlyCoin(Vec3 end);
    void Land(Vec3 end);
    void SettleIfDone();

    Ref<Text> numCoinsText;
    Ref<Object> coinItem;
    Ref<Object> coinIcon;
    Ref<ObjectPool> Coin_Start_ParticlesPool;
    Ref<ObjectPool> Coin_Move_ParticlesPool;
    Ref<ObjectPool> Gold_coin_Fall_pool;
    float CoinIntervalloTime = 0.2F;
    float CoinFlyMovieTime = 0.6F;
    float CoinFlyScaleNum = 0.6F;
    float CoinOverMovieTime = 0.2F;
    float CoinItemScaleNum = 0.95F;
    float CoinItemScaleTime = 0.2F;

    bool _isListenerChange = true;
    // The number shown, and the one to show when the last coin has landed.
    int targetCoin = 0;
    int finalCoin = 0;
    // Of the balance, what waits for a fly that is still to come.
    int heldBack = 0;
    // What each landing adds.
    int coinNum = 0;
    // The coins still to launch, those that flash before they leave, and those on their way.
    int CoinParticlesNum = 0;
    int coinsAtStart = 0;
    int coinsInFlight = 0;
};

}  // namespace orbwright
