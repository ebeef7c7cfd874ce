// The numbers and stored keys that designers do not tune. Times are seconds.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace orbwright::GameplayConstants {

// The board

inline constexpr int NumBubblesNeededForMatch = 3;
inline constexpr float BubbleHitStrength = 0.3F;
inline constexpr float TileWidthMultiplier = 1.0F;
// A height of 100 becomes 88 with this factor and stays 100 with TileHeightMultiplierStandard.
inline constexpr float TileHeightMultiplier = 0.88F;
inline constexpr float TileHeightMultiplierStandard = 1.0F;
inline constexpr float FloatingIslandsRemovalDelay = 0.1F;
// The falling forces come in pairs, and each minimum has to stay at or below its maximum. With
// these values the vertical force is at least 4.5 times the horizontal one (9 against 2).
inline constexpr float FallingMinXForce = 1.0F;
inline constexpr float FallingMaxXForce = 2.0F;
inline constexpr float FallingMinYForce = 9.0F;
inline constexpr float FallingMaxYForce = 11.0F;
inline constexpr float FallingGravityMultiplier = 6.0F;
// The delay and the fade are separate times; one after the other they take 0.45 seconds.
inline constexpr float FallingFadeOutDelay = 0.3F;
inline constexpr float FallingFadeOutDuration = 0.15F;
inline constexpr float NewBubbleSpawningDelay = 0.1F;
inline constexpr float VoidChainSpeed = 1.0F;
inline constexpr float VoidChainFinishDelay = 0.1F;
inline constexpr float StartVoidChainDelay = 0.1F;
inline constexpr float BubbleBlinkRate = 5.0F;
inline constexpr float LevelScrollSpeed = 0.1F;
// Equal to TileHeightMultiplier but not derived from it, so a change to one does not reach the
// other.
inline constexpr float TopPivotHeight = 0.88F;
inline constexpr float BottomPivotHeight = 0.5F;
inline constexpr float designOrthographicSize = 5.585F;
inline constexpr int water_max_heigh = 435;
inline constexpr float turkeyMoveSpeed = 0.18F;
inline constexpr float turkeyFriendSpace = 0.17F;
inline constexpr float sharkFadeTime = 0.1F;
inline constexpr float sharkDurTime = 0.05F;
// The seconds between the bursts of a wave; the board uses the last.
inline constexpr std::array<std::pair<int, float>, 7> arr{
    {{0, 0.019F}, {1, 0.017F}, {2, 0.016F}, {3, 0.016F}, {4, 0.016F}, {5, 0.016F}, {6, 0.016F}}};

// The flow of a level

inline constexpr float WinPopupDelay = 0.5F;
// The win, lose and out-of-bubbles popups share the value of half a second but not the constant,
// so each can be changed alone.
inline constexpr float LosePopupDelay = 0.5F;
inline constexpr float OutOfBubblesPopupDelay = 0.5F;
inline constexpr float EndOfGameBubbleSequenceStartingDelay = 0.1F;
inline constexpr float EndOfGameBubbleSequenceSpeed = 0.14F;
inline constexpr float propChangeTime = 0.5F;
// The four steps add up to 2.4 seconds when run one after another; a change to one of them changes
// that total.
inline constexpr float startStep1 = 0.2F;
inline constexpr float startStep2 = 1.0F;
inline constexpr float startStep3 = 0.2F;
inline constexpr float startStep4 = 1.0F;
inline constexpr int RocketComboHit = 7;
inline constexpr int BoomComboHit = 20;
// Lies below INIT_LEVEL_ID, so it cannot clash with a level numbered from 1. No box stage holds it
// either, because BoxStageVo::Read requires startValue to be at least 1.
inline constexpr int EXPERIENCE_LEVEL_ID = 0;
inline constexpr int INIT_LEVEL_ID = 1;
// The same number as EnergyUnlockLevel, as ROCKET_LEVEL_ID is the same as HitUnlockLevel. Nothing
// ties the pairs together, so moving one of them means looking at its partner too.
inline constexpr int BOMB_LEVEL_ID = 7;
inline constexpr int ROCKET_LEVEL_ID = 15;
// A compile-time constant: no setting or file can switch it on, and changing it takes a rebuild.
inline constexpr bool OpenTheExperience = false;
inline constexpr int EXPERIENCE_LEVEL_SCORE = 4000;
inline constexpr float score_a = 10.0F;
inline constexpr float score_b = 50.0F;
inline constexpr float score_c = 200.0F;
inline constexpr float score_d = 0.15F;
inline constexpr float score_e = 0.15F;
inline constexpr float score_f = 0.3F;
inline constexpr float score_g = 0.3F;
// The levels without an energy orb or a rocket.
inline constexpr std::array<int, 0> levels{};

// Boosters, items and unlock levels

inline constexpr int ItemCount = 4;
inline constexpr int MaxItemCount = 99;
inline constexpr int MaxAwardCount = 4;
inline constexpr int system_give_num = 4;
// The four unlock levels rise in steps of 5 (17, 22, 27, 32), and there are as many of them as
// ItemCount says. Raising ItemCount does not add an unlock level, so a new item needs both.
inline constexpr int firstItemUnlockLevel = 17;
inline constexpr int secondItemUnlockLevel = 22;
inline constexpr int thirdItemUnlockLevel = 27;
inline constexpr int fourItemUnlockLevel = 32;
inline constexpr int newBubbleGuideLevel5 = 5;
inline constexpr int newBubbleGuideLevel10 = 10;
inline constexpr int EnergyUnlockLevel = 7;
inline constexpr int HitUnlockLevel = 15;
// Seasonal levels are numbered from 1, so a threshold of 0 is already passed on the first of them,
// while the normal levels wait for 7 and 15.
inline constexpr int EnergyUnlockLevelThanks = 0;
inline constexpr int HitUnlockLevelThanks = 0;
inline constexpr int hood_open_level = 1;
inline constexpr int hood_goals_level = 8;
inline constexpr int open_sign_level = 18;
inline constexpr int dragon_open_explore_level = 30;
inline constexpr int ThanksOpenLevel = 21;
inline constexpr int SKIP_STIMULATE_LEVEL_COUNT = 7;
inline constexpr int REMOVE_ADS_LEVEL_MIN = 2;
inline constexpr int REMOVE_ADS_LEVEL_INTERVAL = 3;
inline constexpr int autoquitgame = 10;
inline constexpr int spinUnlock = 33;
// Far above the default maxLevel of 350, so level numbers do not get there unless the game
// configuration raises maxLevel beyond it. The same goes for rankUnlockLevel.
inline constexpr int slotUnlock = 360000;
inline constexpr int freeCoinsUnlock = 15;
inline constexpr int rankUnlockLevel = 200000;
// One level before cityOpenLevel; the two are set separately, so move them together to keep that
// lead.
inline constexpr int cityTitleLevel = 19;
inline constexpr int cityOpenLevel = 20;
// Differs only by case from google_rate, which is a stored key further down. This one is a number,
// so mixing them up usually fails to compile.
inline constexpr int google_Rate = 4;
inline constexpr int LevelScreenGuideTime = 5;
// The spin wheel: the wait before each turn of a day, and its price.
inline constexpr std::array TimeIntervalArr{0, 900, 1200, 1800, 0};
// One entry shorter than TimeIntervalArr, so an index has to be checked against the array that it
// is used on: index 4 exists there but not here. Index 1 stands for a wait of 900 seconds, or 15
// minutes, and a price of 100.
inline constexpr std::array CoinCostArr{0, 100, 150, 200};

// Offers

inline constexpr std::string_view NewcomerPackagePopInt = "NewcomerPackagePopInt";
inline constexpr int NewcomerPackageUnlock = 14;
inline constexpr int NewcomerPackagePop = 36;
inline constexpr int NewcomerPackageShowInterval = 10;
// Three days: 3 * 24 * 3600 seconds.
inline constexpr int NewcomerPackageShowUsefulLife = 259200;
inline constexpr int WeekendPackageUnlock = 30;
inline constexpr std::string_view WeekendPackageShowKey = "weekend_package_show_day";
inline constexpr float coin_fly_delay_time = 3;
inline constexpr std::string_view DONT_MISS_TIME_Key = "dont_miss_time_key";
inline constexpr int DONT_MISS_Coin_Num = 100;
inline constexpr int buy_coin_num = 1000;
inline constexpr int give_coin_num = 1000;
// Half an hour in seconds.
inline constexpr int level_bag_time = 1800;
// Equal to kFirstLevelWithBoosterBoxes of the reward draws but independent of it.
inline constexpr int DONT_GAVE_LEVEL_MIN = 40;

// Stored keys

inline constexpr std::string_view lastGetstartDayKey = "LastGetStarDayKey";
// The constant may be renamed freely, but its text is what finds the saved value: with a new text,
// a value stored under the old one is no longer found.
inline constexpr std::string_view todayGetStarKey = "TodayGetStarDayKey";
// The spelling is part of the key and has to stay letter for letter.
inline constexpr std::string_view SccessiveVctoryKey = "SccessiveVctoryKey";
inline constexpr std::string_view SccessiveVctoryTimeNumKey = "SccessiveVctoryTimeNumKey";
// Levels 5, 10, 30 and 50 have three keys each: claimed, complete and complete for VIP. Another
// level needs all three, each with a text of its own, or two states would share one saved value.
inline constexpr std::string_view Level5IsClaimKey = "Level5IsClaim";
inline constexpr std::string_view Level10IsClaimKey = "Level10IsClaim";
inline constexpr std::string_view Level30IsClaimKey = "Level30IsClaim";
inline constexpr std::string_view Level50IsClaimKey = "Level50IsClaim";
inline constexpr std::string_view Level5IsComplete = "Level5IsComplete";
inline constexpr std::string_view Level10IsComplete = "Level10IsComplete";
inline constexpr std::string_view Level30IsComplete = "Level30IsComplete";
inline constexpr std::string_view Level50IsComplete = "Level50IsComplete";
inline constexpr std::string_view Level5VipIsComplete = "Level5VipIsComplete";
inline constexpr std::string_view Level10VipIsComplete = "Level10VipIsComplete";
inline constexpr std::string_view Level30VipIsComplete = "Level30VipIsComplete";
inline constexpr std::string_view Level50VipIsComplete = "Level50VipIsComplete";
inline constexpr std::string_view needOpenSlotString = "needOpenSlotString";
inline constexpr std::string_view google_rate = "google_rate_Key";
inline constexpr std::string_view google_rate_Time = "google_rate_Time";
inline constexpr std::string_view device_vibrate = "device_vibrate";
// The underscore at the end belongs to the text, as it does in sign_day_ and sign_step_box_, and
// must not be trimmed.
inline constexpr std::string_view hood_key = "hood_key_";
inline constexpr std::string_view open_one_dragon = "open_dragon_one";
inline constexpr std::string_view curweek_sign_award_id = "curweek_sign_award_id";
inline constexpr std::string_view sign_total_num = "sign_total_num";
inline constexpr std::string_view sign_seven_total_num = "sign_seven_total_num";
inline constexpr std::string_view sign_day_ = "sign_day_";
inline constexpr std::string_view sign_step_box_ = "sign_step_box_";
inline constexpr std::string_view thanks_open_enter_day = "thanks_open_enter_day";
inline constexpr std::string_view thanks_open_start_day = "thanks_open_start_day";
inline constexpr std::string_view spinPop = "spinPop";
inline constexpr std::string_view freeCoinsPop = "freeCoinsPop";
inline constexpr std::string_view FREE_COINS_KEY = "free_coins_key";
inline constexpr std::string_view REMOVE_ADS_HOOK_KEY = "remove_ads_hook_key";
// The names from here on are very general, so the texts carry the feature in front: FreeCoins,
// Remove_ad or Temporary_item. That prefix keeps click apart from click_ok and click_x.
inline constexpr std::string_view click = "FreeCoins_click";
inline constexpr std::string_view watchtv = "FreeCoins_watchtv";
inline constexpr std::string_view double_award = "FreeCoins_double_award";
inline constexpr std::string_view click_ok = "Remove_ad_click_ok";
inline constexpr std::string_view click_x = "Remove_ad_click_x";
inline constexpr std::string_view watch = "Temporary_item_watch";
inline constexpr std::string_view no_thanks = "Temporary_item_no_thanks";

}  // namespace orbwright::GameplayConstants
