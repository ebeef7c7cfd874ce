// The general tuning, and what the shop and the offers sell.
#pragma once

#include "framework/rewards/award_cfg.h"

namespace orbwright {

// One row of the coin shop.
struct IapItem {
    std::string StoreId;
    int NumCoins = 0;
    int Discount = 0;
    bool MostPopular = false;
    bool BestValue = false;
    int CoinIcon = 0;
    Sprite iconSprite;
    int castGold = 0;
    std::string param1;
    std::string param2;

    void Read(const Json& json);
};

// What all offers have.
struct Offer {
    std::string StoreId;
    std::string Price;
    bool IsClosePlaque = false;
    bool IsCloseIncentive = false;

    void Read(const Json& json);
};

struct StoreDataItem : Offer {
    int DayCoinNum = 0;
    int AwardCoinNum = 0;
    bool IsCloseBanner = false;
    int TimeNum = 0;

    void Read(const Json& json);
};

struct CoinOffer : Offer {
    int CoinNum = 0;
    // Shown struck out.
    int CoinOldNum = 0;

    void Read(const Json& json);
};

struct GiftBag : CoinOffer {
    std::vector<ItemModel> items;

    void Read(const Json& json);
};

struct PurchaseItem : CoinOffer {
    // 0 for none.
    int AwardId = 0;

    void Read(const Json& json);
};

struct GameConfiguration {
    int DefaultBubbleScore = 0;
    int FailBubbleScore = 0;
    int HitBubbleScore = 0;
    int maxLevel = 350;
    // By the number of stars.
    std::vector<int> WinAwardCoinList;

    int MaxLives = 0;
    int TimeToNextLife = 0;

    // A continue.
    int NumExtraBubbles = 0;
    int ExtraBubblesCost = 0;

    // One pack of each booster, in coins.
    int SuperAimBoosterAmount = 0;
    int SuperAimBoosterPrice = 0;
    int RainbowBubbleBoosterAmount = 0;
    int RainbowBubbleBoosterPrice = 0;
    int HorizontalBombBoosterAmount = 0;
    int HorizontalBombBoosterPrice = 0;
    int CircleBombBoosterAmount = 0;
    int CircleBombBoosterPrice = 0;

    // Whether there are interstitials at all. The "Morrow" values hold after the day of the installation.
    bool IsUserAbs = false;
    int SHOW_BANNER_LEVEL = 3;
    int requestScreenMinLevel = 0;
    int requestScreenCenterTimes = 0;
    int requestScreenInterval1Times = 0;
    int requestScreenInterval2Times = 0;
    int requestScreenMorrowMinLevel = 0;
    int requestScreenMorrowCenterTimes = 0;
    int requestScreenMorrowInterval1Times = 0;
    int requestScreenMorrowInterval2Times = 0;
    int requestScreenBubbleNum = 0;
    int requestScreenMaxLevel = 0;

    int UnlockGoldPigLevel = 0;
    int GoldPigCoinUnlockValue = 0;
    int GoldPigCoinFullValue = 0;
    // For the first, second and third star.
    std::array<int, 3> GoldPigStarCoinNumList{};
    // What buying the pig costs; its coins are whatever it holds.
    Offer GoldPigPackage;

    std::vector<IapItem> IapItems;
    StoreDataItem StarterPack;
    std::vector<IapItem> StarterPackAwardItemList;
    GiftBag DontGaveUpPack;
    PurchaseItem NewcomerPackage;
    PurchaseItem WeekendPackage;
    PurchaseItem ThanksgivingGiftBag;

    int GetWinAwardCoin(int stars) const {
        return stars >= 0 && stars < std::ssize(WinAwardCoinList) ? WinAwardCoinList[stars] : 0;
    }
    void Read(const Json& json);
};

}  // namespace orbwright
