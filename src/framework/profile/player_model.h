// The player's saved profile. It caches what it reads, so its keys are only ever changed through it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singletons.h"
#include "framework/stored/player_prefs.h"

namespace orbwright {

// Levels whose box the map has yet to animate. Only the highest survives a restart.
class BoxQueue {
public:
    explicit BoxQueue(std::string storedKey) : key(std::move(storedKey)) {}

    const std::vector<int>& Levels() const { return levels; }
    void Load();
    void Add(int level);
    void Remove(int level);

private:
    void Save() const;

    std::string key;
    std::vector<int> levels;
};

class PlayerModel : public TSingleton<PlayerModel> {
public:
    // Loads the box queues.
    void OnInit();

    // Coins

    int GetCoins() const { return coins.Value(); }
    void AddCoins(int amount);
    // Stops at 0; callers check the price first.
    void SpendCoins(int amount);
    void Subscribe(const Scope& owner, std::function<void(int)> listener) {
        onCoinsUpdated.Connect(owner, std::move(listener));
    }
    void Unsubscribe(const Scope& owner) { onCoinsUpdated.Disconnect(owner); }

    // Progress

    // Reads within the campaign: from the introductory level to the one after the last, which says that all are won.
    PlayerPrefsInt NextLevel{"next_level", 1, WithinCampaign};
    // The level that the level scene loads.
    PlayerPrefsInt LastSelectLevel{"last_selected_level", 1};
    PlayerPrefsInt LatelyLostLevel{"lately_lost_level", 0};
    // The next level, with the introductory level 0 counting as 1.
    int ReachedLevel() const { return NextLevel.Value() == 0 ? 1 : NextLevel.Value(); }
    static std::string StarsKey(int level) { return "level_stars_" + std::to_string(level); }
    int GetStarCount() const;

    // The seasonal track. NextLevelThanks is the highest level won.
    PlayerPrefsInt BeforeLevelThanks{"before_level_thanks", 0};
    PlayerPrefsInt NextLevelThanks{"next_level_thanks", 0};
    PlayerPrefsInt LastSelectLevelThanks{"last_selected_level_Thanks", 0};

    // Logins. Times are DateUtil stamps as text.

    PlayerPrefsString InstallTime{"install_time", ""};
    PlayerPrefsString LastLoginTime{"last_login_time", ""};
    PlayerPrefsInt LoginDay{"login_day", 0};
    PlayerPrefsBool IsPostNextDay{"is_post_next_day", false};

    // Ads

    int GetTableScreenTimes() const { return tableScreenTimes.Value(); }
    void AddTableScreenTimes() { tableScreenTimes.Add(1); }
    PlayerPrefsInt ScreenRequestTimesSum{"table_screen_request_times", 0};
    // The interstitial requests of one day, and that day.
    PlayerPrefsInt ScreenRequestTimes{"screen_request_times", 0};
    PlayerPrefsString ScreenRequestTime{"screen_request_time", ""};
    PlayerPrefsBool IsPostponeShowAds{"is_postpone_show_ads", false};
    PlayerPrefsInt StimulateTimes{"stimulate_times", 0};
    PlayerPrefsInt SkipStimulateLastLevel{"skip_stimulate_last_level", 0};
    PlayerPrefsString SkipRemoveAdsTime{"skip_remove_ads_time", ""};

    // The ad revenue so far. Passing a milestone in the first days reports it, once.
    double Arpu() const { return arpu.Value(); }
    void SetArpu(double value);

    // Purchases and offers

    int GetBuyCoinTimes() const { return buyCoinTimes.Value(); }
    void AddBuyCoinTimes() { buyCoinTimes.Add(1); }
    PlayerPrefsString RechargeTime{"brecharge_time", "0"};
    PlayerPrefsBool IsShowDontGaveUpRewards{"is_show_dont_gaveUp_rewards", false};
    PlayerPrefsBool IsBuyNewcomerPackage{"is_buy_newcomer_package", false};
    PlayerPrefsString StartNewcomerPackageTime{"start_newcomer_package_time", ""};
    PlayerPrefsString BuyWeekendPackageTime{"buy_weekend_package_time", ""};
    PlayerPrefsString StartPassCardTime{"start_pass_card_time", ""};
    PlayerPrefsInt PassCardClaimTimes{"pass_card_claim_times", 0};

    // Carry items count from 1. SetCarryItem adds to the stock.

    int GetCarryItem(int id) const;
    void SetCarryItem(int id, int value);

    // Goal boxes and surprise boxes

    static int GetGoalBoxOffsetNum(int level);
    static bool IsCanAddShowGoalBox(int level);
    void AddShowGoalBox(int level);
    void AddSurpriseBoxOpen(int level);
    void AddSurpriseBoxShow(int level);
    void RemoveShowGoalBox(int level) { goalBoxShowList.Remove(level); }
    void RemoveSurpriseBoxOpen(int level) { SurpriseBoxOpenList.Remove(level); }
    void RemoveSurpriseBoxShow(int level) { SurpriseBoxShowList.Remove(level); }

    static bool IsGoalBoxGet(int level);
    static bool GetGoalBoxIsShow(int level);
    static bool IsSurpriseBoxGet(int level);
    static bool IsSurpriseBoxShow(int level);
    // These four set the flags above.
    static void GetGoalBoxReward(int level);
    static void SetGoalBoxShow(int level);
    static void GetSurpriseBoxReward(int level);
    static void GetSurpriseBoxShow(int level);

    BoxQueue goalBoxShowList{"Level_GoalBox_NeedShowList"};
    BoxQueue SurpriseBoxOpenList{"Level_SurpriseBox_OpenList"};
    BoxQueue SurpriseBoxShowList{"Level_SurpriseBox_ShowList"};

    // The gold pig

    int GetGoldPigTotalCoinNum() const { return goldPigCoins.Value(); }
    void AddGoldPigTotalCoinNum(int coinNum);
    void AddGoldPigStarGoldNum(int star);
    bool IsGoldPigTotalFull() const;
    // The stars of a level that have been paid into it.
    static int GetGoldPigLevelGetToStar(int level);
    static void SetGoldPigLevelStar(int level, int star);
    // Not stored.
    bool needPopGoldPig = false;

private:
    friend class SingletonCreator;
    PlayerModel() = default;

    static int WithinCampaign(int level);

    void CheckReportedArpu(double cur, double now) const;

    PlayerPrefsInt coins{"num_coins", 200};
    Signal<int> onCoinsUpdated;
    PlayerPrefsInt buyCoinTimes{"buy_coin_times", 0};
    PlayerPrefsInt tableScreenTimes{"table_screen_times", 0};
    std::array<PlayerPrefsInt, 3> carryItems{{{"carryItem_1", 4}, {"carryItem_2", 4}, {"carryItem_3", 4}}};
    PlayerPrefsInt goldPigCoins{"goldPigLevelStarTotalNum", 0};
    PlayerPrefsDouble arpu{"arpu", 0};
};

inline PlayerModel& Player() { return PlayerModel::Instance(); }

}  // namespace orbwright
