// Every reward that the designers define, and the two that are drawn by rule.
#pragma once

#include "engine/core/enum_names.h"
#include "framework/rewards/award_cfg.h"

namespace orbwright {

// How a dragon helps in a level.
enum class EffectType { none, bomb, color, rocktet, step };
NAME_ENUM(EffectType, none, bomb, color, rocktet, step)

enum class ThanksLevelType { Collect = 1, Cooking = 2 };
NAME_ENUM(ThanksLevelType, Collect, Cooking)

enum class SurproseBoxType { yellow, White, Wood };

// An item that can be carried into a level.
struct CarryData {
    std::string name;
    std::string des;
    // Shown while it is locked.
    std::string tips;
    int level = 0;
    // The price and the size of one pack.
    int coins = 0;
    int buyTimes = 0;
    int selfNum = 0;

    // These two change during play.
    int ownNum = 0;
    bool selected = false;

    void Read(const Json& json);
};

struct Dragon {
    std::string color;
    std::string name;
    int index = 0;
    int id = 0;
    int price = 0;
    int time = 0;
    EffectType type = EffectType::none;
    std::string skillDes;
    Sprite icon;

    void Read(const Json& json);
};

struct CityAward {
    int cityNum = 0;
    int CoinNum = 0;
    std::vector<ItemModel> item;

    void Read(const Json& json);
};

// What a dragon brings home.
struct BoxData {
    std::string Name;
    int Index = 0;
    int ID = 0;
    std::vector<ItemModel> item;
    int cost = 0;
    int time = 0;
    // Cumulative over the list.
    int probability = 0;
    int dragonNum = 0;

    void Read(const Json& json);
};

struct SignAwardCfg : AwardCfg {
    // The number of sign-ins that opens the box.
    int signNum = 0;

    void Read(const Json& json);
};

// The gift bag that is offered around a level.
struct LevelAwardCfg : AwardCfg {
    std::string StoreId;
    std::string Price;
    // The percentage that the offer claims to save.
    int discount = 0;

    void Read(const Json& json);
};

struct ThanksLevelData {
    std::string levelDes;
    int level = 0;
    std::string levelAsset;
    ThanksLevelType levelType = ThanksLevelType::Collect;
    int discount = 0;
    int Bonus = 0;
    Sprite targetIcon;

    void Read(const Json& json);
};

struct ThanksgivingData {
    std::string des = "感恩节数据";
    std::string OpenTime;
    std::string CloseTime;
    std::vector<ThanksLevelData> DataList;

    void Read(const Json& json);
};

struct AwardConfiguration {
    std::vector<ItemIcon> ItemIconList;
    std::vector<AwardCfg> awardItemList;
    // The free coins of each watch of a day, and the pool of their bonus.
    std::vector<int> CoinList;
    std::vector<ItemModel> AwardList;
    std::array<CarryData, 3> CarryList;
    int DragonExploreUpLimit = 0;
    std::vector<Dragon> Dragons;
    std::vector<CityAward> cityAwardList;
    std::array<BoxData, 3> boxList;
    std::vector<AwardCfg> SignItemList;
    std::vector<SignAwardCfg> SignBagList;
    std::array<LevelAwardCfg, 4> LevelBagList;
    ThanksgivingData ThanksData;

    // The last reward with that id, or null.
    const AwardCfg* GetAwardCfg(int id) const;
    // Drawn afresh at each call.
    static AwardCfg GetGoalBoxAwardCfg(int levelId);
    static AwardCfg MakeSurpriseAwardCfg(int levelId) { return AddSurpriseBoxAwardCfg(levelId); }
    static AwardCfg AddSurpriseBoxAwardCfg(int levelId);
    static SurproseBoxType GetSurpoiseType(int levelId) { return static_cast<SurproseBoxType>(levelId % 2); }

    void Read(const Json& json);

private:
    void ReadBoxList(const Json& json);
};

}  // namespace orbwright
