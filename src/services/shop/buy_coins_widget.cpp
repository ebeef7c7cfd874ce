/*
 * Shows the coin balance and plays a grant as coins that fly into the counter. It follows the
 * player's balance until a caller gives it a start number or ends the following. A fly runs from
 * BeginFly through LaunchCoins and FlyCoin to Land, and each landing adds a share. finalCoin is
 * where the count must end and targetCoin is what is shown now; once no coin is starting or in
 * flight, SettleIfDone brings the two together.
 */
#include "services/shop/buy_coins_widget.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "services/analytics/report_events.h"
#include "services/analytics/report_manager.h"
#include "services/shop/buy_coins_popup.h"

namespace orbwright {
namespace {

// Both limits are inclusive: 100 gives 5 coins, 101 gives 10, and 10001 gives 15. The result is
// never 0, which BeginFly relies on when it divides by it.
int ParticleCountFor(int amount) {
    constexpr int kSmallGrant = 100;
    constexpr int kLargeGrant = 10000;
    return amount <= kSmallGrant ? 5 : amount <= kLargeGrant ? 10 : 15;
}

}  // namespace

void BuyCoinsWidget::Bind(Fields& fields) {
    fields.Required("numCoinsText", numCoinsText);
    fields.Required("coinItem", coinItem);
    fields.Required("coinIcon", coinIcon);
    fields.Required("Coin_Start_ParticlesPool", Coin_Start_ParticlesPool);
    fields.Required("Coin_Move_ParticlesPool", Coin_Move_ParticlesPool);
    fields.Required("Gold_coin_Fall_pool", Gold_coin_Fall_pool);
    fields.Optional("CoinIntervalloTime", CoinIntervalloTime);
    fields.Optional("CoinFlyMovieTime", CoinFlyMovieTime);
    fields.Optional("CoinFlyScaleNum", CoinFlyScaleNum);
    fields.Optional("CoinOverMovieTime", CoinOverMovieTime);
    fields.Optional("CoinItemScaleNum", CoinItemScaleNum);
    fields.Optional("CoinItemScaleTime", CoinItemScaleTime);
    fields.Handler("OnBuyButtonPressed", [] { OnBuyButtonPressed(); });
}

void BuyCoinsWidget::OnCreate() {
    OnCoinsChanged(Player().GetCoins());
    Player().Subscribe(*this, [this](int coins) { OnCoinsChanged(coins); });
}

void BuyCoinsWidget::OnEnable() {
    EventManager::RegisterListener<CoinParticlesEvent>(*this);
    // A fly begun while the counter was hidden has waited for this, and so has its end action.
    if (CoinParticlesNum > 0 && coinsAtStart == 0) Start(LaunchCoins());
}

void BuyCoinsWidget::OnDisable() {
    EventManager::UnregisterListener<CoinParticlesEvent>(*this);
    // This also stops LaunchCoins between taking a flash and returning it, so the pool is reset
    // below and the starting coins are written off. If coins are still in flight, SettleIfDone
    // leaves the final number to their landings.
    StopRoutines();
    CoinParticlesNum = 0;
    if (std::exchange(coinsAtStart, 0) == 0) return;
    Coin_Start_ParticlesPool->Reset();
    SettleIfDone();
}

void BuyCoinsWidget::Show(int number) {
    targetCoin = number;
    numCoinsText->Set(number);
}

void BuyCoinsWidget::OnCoinsChanged(int numCoins) {
    // finalCoin keeps the true balance while the text leaves out what is held back: a balance of
    // 600 with 100 held back shows 500.
    if (_isListenerChange) Show((finalCoin = numCoins) - heldBack);
}

// Hides coins that are already granted until their fly begins; AddCoinEffectCall releases them
// again.
void BuyCoinsWidget::HoldBack(int coins) {
    if (coins <= 0 || !_isListenerChange) return;
    heldBack += coins;
    Show(finalCoin - heldBack);
}

void BuyCoinsWidget::AddCoinEffectCall(int coinNum1) {
    if (coinNum1 <= 0) return;
    // Clamped at 0, since a fly may bring more than was held back.
    heldBack = std::max(heldBack - coinNum1, 0);
    // A counter that no longer follows the balance has not seen this grant yet.
    BeginFly(coinNum1, _isListenerChange ? finalCoin - coinNum1 : finalCoin);
}

void BuyCoinsWidget::AddCoinEffectCall(int coinNum1, int startCoins) {
    if (coinNum1 <= 0) return;
    // From here on balance changes are ignored, so they cannot overwrite a count that began at the
    // caller's number.
    _isListenerChange = false;
    BeginFly(coinNum1, startCoins);
}

void BuyCoinsWidget::PageAddCoinEffectCall(int coinNum1) {
    // Must run before the flag is cleared. With a balance of 600 that includes a grant of 100, it
    // counts from 500 to 600; the other way round it would count from 600 to 700.
    AddCoinEffectCall(coinNum1);
    _isListenerChange = false;
}

void BuyCoinsWidget::BeginFly(int amount, int startNumber) {
    CoinParticlesNum = ParticleCountFor(amount);
    // Whole division: 103 coins fly as 10 particles worth 10 each, and the missing 3 arrive in
    // SettleIfDone. A grant of 3 has shares of 0, so the number changes only at the end.
    coinNum = amount / CoinParticlesNum;
    finalCoin = SaturatingAdd(startNumber, amount);
    Show(startNumber);
    Start(LaunchCoins());
}

// An overlay canvas has its origin in a corner.
Vec3 BuyCoinsWidget::ScreenCentre() const {
    const Ref<Canvas> canvas = Self().GetInParents<Canvas>();
    return canvas && canvas->overlay ? canvas->Self().Position() : Vec3(0);
}

// Flies that overlap draw on the one budget of coins, so that they end together.
Routine BuyCoinsWidget::LaunchCoins() {
    while (CoinParticlesNum > 0) {
        // Taken from the budget before the wait, so an overlapping routine cannot launch the same
        // coin.
        --CoinParticlesNum;
        ++coinsAtStart;
        const Ref<Object> flash = Coin_Start_ParticlesPool->GetAt(ScreenCentre());
        co_await Seconds(CoinIntervalloTime);
        ReturnToPool(flash);
        --coinsAtStart;
        // Aimed anew each time: the counter may still be sliding in.
        FlyCoin(coinIcon->Position());
    }
    // Runs when the last coin has taken off, not when it lands. Of several overlapping routines,
    // the first to find the budget empty runs it.
    FlyEndAction.CallOnce();
}

void BuyCoinsWidget::FlyCoin(Vec3 end) {
    ++coinsInFlight;
    const Ref<Object> coin = Coin_Move_ParticlesPool->GetAt(ScreenCentre());
    // A pooled coin still has the scale that its last flight ended with.
    coin->SetScale(1);
    SoundPlayer::PlaySoundFx("25");
    TweenMove(*this, coin, end, CoinFlyMovieTime).SetEase(Ease::Linear);
    TweenScale(*this, coin, CoinFlyScaleNum, CoinFlyMovieTime).SetEase(Ease::Linear).OnComplete([this, coin, end] {
        ReturnToPool(coin);
        Land(end);
    });
}

void BuyCoinsWidget::Land(Vec3 end) {
    Gold_coin_Fall_pool->GetAtFor(*this, end, CoinOverMovieTime);
    // An earlier landing may have left the icon in mid-pulse, so each pulse starts from the normal
    // size.
    coinItem->SetScale(1);
    TweenScale(*this, coinItem, CoinItemScaleNum, CoinItemScaleTime / 2).SetEase(Ease::Linear).OnComplete([this] {
        TweenScale(*this, coinItem, 1, CoinItemScaleTime / 2).SetEase(Ease::Linear);
        --coinsInFlight;
        // The number changes at the peak of the pulse. The cap matters when flies overlap, as a
        // newer one replaces the share while older coins are still landing.
        Show(std::min(SaturatingAdd(targetCoin, coinNum), finalCoin));
        SettleIfDone();
    });
}

// The landings add whole shares, which may leave a remainder.
void BuyCoinsWidget::SettleIfDone() {
    if (coinsAtStart == 0 && coinsInFlight == 0) Show(finalCoin);
}

// The click is reported even when the shop is already open and Open does nothing.
void BuyCoinsWidget::OnBuyButtonPressed() {
    Click_Buy_Coin().Track();
    ReportManager::TrackGeneral("Click_Buy_Coin");
    BuyCoinsPopup::Open();
}

}  // namespace orbwright
