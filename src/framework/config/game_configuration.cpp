/*
 * Reads the general tuning and the shop's offers, with a lower limit on most numbers. The offer
 * types build on each other: a derived Read calls its base's first, so loading a GiftBag fills the
 * fields of Offer, then those of CoinOffer, then its own. GameConfiguration::Read gathers these
 * records along with the scores, lives, boosters and ad settings.
 */
#include "framework/config/game_configuration.h"

#include "framework/config/read_fields.h"

namespace orbwright {

void IapItem::Read(const Json& json) {
    READ_FIELDS(json, StoreId, MostPopular, BestValue, iconSprite, param1, param2);
    READ_AT_LEAST(json, 0, NumCoins, Discount, CoinIcon, castGold);
}

void Offer::Read(const Json& json) { READ_FIELDS(json, StoreId, Price, IsClosePlaque, IsCloseIncentive); }

void StoreDataItem::Read(const Json& json) {
    // Needed because this Read hides Offer::Read; without it StoreId and Price would keep their
    // defaults.
    Offer::Read(json);
    READ_FIELDS(json, IsCloseBanner);
    READ_AT_LEAST(json, 0, DayCoinNum, AwardCoinNum, TimeNum);
}

void CoinOffer::Read(const Json& json) {
    Offer::Read(json);
    READ_AT_LEAST(json, 0, CoinNum, CoinOldNum);
}

void GiftBag::Read(const Json& json) {
    CoinOffer::Read(json);
    READ_FIELDS(json, items);
}

void PurchaseItem::Read(const Json& json) {
    CoinOffer::Read(json);
    // Has no lower limit here; the Configuration constructor later checks an id above 0 against
    // awardItemList.
    READ_FIELDS(json, AwardId);
}

void GameConfiguration::Read(const Json& json) {
    READ_AT_LEAST(json, 0, DefaultBubbleScore, FailBubbleScore, HitBubbleScore, MaxLives, ExtraBubblesCost);
    // These start at 1: with NumExtraBubbles at 0, a continue would add no bubbles.
    READ_AT_LEAST(json, 1, maxLevel, TimeToNextLife, NumExtraBubbles);
    READ_AT_LEAST(json, 0, SuperAimBoosterAmount, SuperAimBoosterPrice, RainbowBubbleBoosterAmount,
                  RainbowBubbleBoosterPrice, HorizontalBombBoosterAmount, HorizontalBombBoosterPrice,
                  CircleBombBoosterAmount, CircleBombBoosterPrice);
    READ_AT_LEAST(json, 0, SHOW_BANNER_LEVEL, requestScreenMinLevel, requestScreenCenterTimes,
                  requestScreenMorrowMinLevel, requestScreenMorrowCenterTimes, requestScreenMaxLevel);
    // The ad cadence divides by these.
    READ_AT_LEAST(json, 1, requestScreenInterval1Times, requestScreenInterval2Times, requestScreenMorrowInterval1Times,
                  requestScreenMorrowInterval2Times);
    // The seasonal levels are numbered from 1 and win through the same end, so the pig begins past them.
    READ_AT_LEAST(json, 6, UnlockGoldPigLevel);
    READ_AT_LEAST(json, 0, GoldPigCoinUnlockValue, GoldPigCoinFullValue);
    // WinAwardCoinList may have any length, since GetWinAwardCoin pays 0 for a star count outside
    // it.
    READ_FIELDS(json, WinAwardCoinList, IsUserAbs, requestScreenBubbleNum, GoldPigStarCoinNumList, GoldPigPackage);
    READ_FIELDS(json, IapItems, StarterPack, StarterPackAwardItemList, DontGaveUpPack, NewcomerPackage, WeekendPackage,
                ThanksgivingGiftBag);
}

}  // namespace orbwright
