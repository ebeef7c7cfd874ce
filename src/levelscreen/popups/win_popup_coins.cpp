/*
 * Handles the coins of the win popup, both the real payment and the show. PayBossCoins changes the
 * player's balance, while AddCoinEffect sends coins off one by one through FlyCoin and LandCoin,
 * which raise only the number on the counter. Flashes and coins come from pools and go back after
 * use.
 */
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/player_model.h"
#include "levelscreen/popups/win_popup.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

constexpr int kShownPerCoin = 5;

}  // namespace

void WinPopup::BindCoins(Fields& fields) {
    fields.Required("CoinsMainText", CoinsMainText);
    fields.Required("m_textGo", m_textGo);
    fields.Required("goldRoot", goldRoot);
    fields.Required("buyCoinWidget", buyCoinWidget);
    fields.Required("CoinImage", CoinImage);
    fields.Required("CionItem", CionItem);
    fields.Required("CoinBanner", CoinBanner);
    fields.Required("Coin_Start_ParticlesPool", Coin_Start_ParticlesPool);
    fields.Required("Coin_Move_ParticlesPool", Coin_Move_ParticlesPool);
    fields.Required("Gold_coin_Fall_pool", Gold_coin_Fall_pool);
    fields.Optional("CoinParticlesNum", CoinParticlesNum);
    fields.Optional("CoinItemScaleNum", CoinItemScaleNum);
    fields.Optional("CoinItemScaleTime", CoinItemScaleTime);
    fields.Optional("CoinIntervalloTime", CoinIntervalloTime);
    fields.Optional("CoinFlyMovieTime", CoinFlyMovieTime);
    fields.Optional("CoinFlyScaleNum", CoinFlyScaleNum);
    fields.Optional("CoinOverMovieTime", CoinOverMovieTime);
    fields.Handler("AddCoinEffect", [this] { Start(AddCoinEffect()); });
}

int WinPopup::SalcoloCoinsNum(int stars) { return Config().game.GetWinAwardCoin(stars); }

// The reward takes the score's place.
void WinPopup::PayBossCoins() const {
    m_textGo->SetActive(false);
    scoreText->Self().SetActive(false);
    goldRoot->SetActive(true);
    // The widget is given the balance from before the payment, so this call has to precede
    // AddCoins.
    buyCoinWidget->AddCoinEffectCall(kBossCoins, Player().GetCoins());
    Player().AddCoins(kBossCoins);
}

Routine WinPopup::AddCoinEffect() {
    // The body runs before the test, so a count of 0 or 1 still sends one coin, and 4 sends four.
    // The field itself is used up, so a second start without a new count sends a single coin.
    do {
        --CoinParticlesNum;
        const Ref<Object> flash = Coin_Start_ParticlesPool->GetAt(CoinImage->Position());
        flash->SetScale(1);
        co_await Seconds(CoinIntervalloTime);
        ReturnToPool(flash);
        FlyCoin();
    } while (CoinParticlesNum > 0);
    // Set once the last coin has set off; that coin is still in the air for CoinFlyMovieTime.
    isCoinFlyComplete = true;
}

void WinPopup::FlyCoin() {
    const Ref<Object> coin = Coin_Move_ParticlesPool->GetAt(CoinImage->Position());
    coin->SetScale(1);
    TweenMove(*this, coin, CionItem->Position(), CoinFlyMovieTime).SetEase(Ease::Linear);
    // The move and the shrink last equally long, so the end of the shrink also marks the landing.
    TweenScale(*this, coin, CoinFlyScaleNum, CoinFlyMovieTime).OnComplete([this, coin] {
        coin->SetScale(1);
        ReturnToPool(coin);
        LandCoin();
    });
}

void WinPopup::LandCoin() {
    Gold_coin_Fall_pool->GetAtFor(*this, CionItem->Position(), CoinOverMovieTime);
    // Coins can land while the last bounce still runs, so the banner starts again from full size.
    CoinBanner->SetScale(1);
    TweenScale(*this, CoinBanner, CoinItemScaleNum, CoinItemScaleTime / 2).OnComplete([this] {
        TweenScale(*this, CoinBanner, 1, CoinItemScaleTime / 2);
        // Three landings take a counter of 100 to 115, whatever the balance is.
        targetCoin = SaturatingAdd(targetCoin, kShownPerCoin);
        CoinsMainText->Set(targetCoin);
    });
}

}  // namespace orbwright
