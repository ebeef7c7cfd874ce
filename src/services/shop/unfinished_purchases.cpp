/*
 * Gives the goods of purchases that the store still lists as unfinished. GoodsOf compares a
 * product id with each configured offer and returns an action without running it. HandOver then
 * runs the action and reports the purchase as finished, in that order. The configuration has to be
 * loaded too, since the ids and most of the goods come from it.
 */
#include "services/shop/unfinished_purchases.h"

#include <functional>

#include "engine/core/device/purchases.h"
#include "engine/engine.h"
#include "features/thanksgiving/thanks_rules.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "services/offers/package_offers.h"
#include "services/shop/shop_goods.h"

namespace orbwright::UnfinishedPurchases {
namespace {

// An unknown award id gives an empty span, so a package with such an id still gives its coins.
std::span<const ItemModel> AwardLines(int awardId) {
    const AwardCfg* award = Config().awards.GetAwardCfg(awardId);
    return award ? std::span(award->item) : std::span<const ItemModel>();
}

void GivePackage(const PurchaseItem& package) { AwardSystem::Give(package.CoinNum, AwardLines(package.AwardId)); }

// What buying the product gives; empty for a product that the game does not sell.
std::function<void()> GoodsOf(std::string_view id) {
    const GameConfiguration& game = Config().game;
    for (const IapItem& row : game.IapItems) {
        // Rows of the other kinds are paid for in coins, so they are passed over even if the id
        // matches. The action refers to the row inside the configuration, which must therefore
        // outlive it.
        if (row.StoreId == id && ShopGoods::KindOf(row) == ShopGoods::Kind::CoinPack)
            return [&row] { ShopGoods::GiveCoinPack(row.NumCoins); };
    }
    if (id == game.StarterPack.StoreId) return [] { ShopGoods::GiveStarterPack(); };
    if (id == game.NewcomerPackage.StoreId) {
        return [&game] {
            GivePackage(game.NewcomerPackage);
            Player().IsBuyNewcomerPackage.SetValue(true);
        };
    }
    if (id == game.WeekendPackage.StoreId) {
        return [&game] {
            Player().BuyWeekendPackageTime.SetValue(DateUtil::NowText());
            GivePackage(game.WeekendPackage);
        };
    }
    // The gift bag has a product id for each discount. The one that matches goes into the action,
    // so that the bag is given as it was sold.
    for (const int discount : ThanksRules::kGiftDiscounts) {
        if (ThanksRules::StoreIdAt(game.ThanksgivingGiftBag.StoreId, discount) == id)
            return [&game, discount] { ThanksRules::GiveGiftBag(game.ThanksgivingGiftBag, discount); };
    }
    for (const LevelAwardCfg& bag : Config().awards.LevelBagList) {
        if (bag.StoreId == id) {
            return [&bag] {
                Store().SetInt(LevelBagOffer::BoughtKey(bag.id), 1);
                AwardSystem::Give(bag.CoinNum, bag.item);
            };
        }
    }
    if (id == game.GoldPigPackage.StoreId) {
        return [] {
            // The amount is read when the action runs, and before the total is brought down to
            // zero. In the other order there would be nothing left to give.
            const int coins = Player().GetGoldPigTotalCoinNum();
            Player().AddGoldPigTotalCoinNum(-coins);
            AwardSystem::Give(coins, {});
        };
    }
    if (id == game.DontGaveUpPack.StoreId) {
        return [&game] {
            // This only counts the purchase. The coins come with the items in the next call, so
            // GiveCoinPack would add coins a second time.
            ShopGoods::RecordCoinPack();
            AwardSystem::Give(game.DontGaveUpPack.CoinNum, game.DontGaveUpPack.items);
            Player().IsShowDontGaveUpRewards.SetValue(true);
        };
    }
    if (id == ShopGoods::kDontMissStoreId) {
        return [] { ShopGoods::GiveCoinPack(GameplayConstants::buy_coin_num + GameplayConstants::give_coin_num); };
    }
    if (id == ShopGoods::kContinueGiftStoreId) {
        // The level that it would have continued is over: the bag's items are what is left to give.
        return [] { AwardSystem::Give(0, AwardLines(ShopGoods::kContinueGiftAward)); };
    }
    // An empty function tests as false, which is how HandOver recognises an unknown product.
    return {};
}

}  // namespace

void HandOver() {
    for (const std::string& id : Purchases().Unfinished()) {
        const std::function<void()> goods = GoodsOf(id);
        if (!goods) {
            LogError("A purchase of {} was charged, but the game sells no such product.", id);
            // Finish is skipped, so the store is not told that these goods have arrived.
            continue;
        }
        LogInfo("The goods of a purchase of {} are handed over late.", id);
        // The goods come before Finish. If the game ended between the two in the other order, the
        // store would count the purchase as done and the player would have nothing.
        goods();
        Finish(id);
    }
}

void Finish(std::string_view productId) { Purchases().Finish(productId); }

}  // namespace orbwright::UnfinishedPurchases
