// The city's dragon slots and their explorations, played by taps and drags, with the game killed in between.
#include <fmt/core.h>

#include <vector>

#include "city/dragon_panel.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

// Screen points (design pixels from the top left): dragon 0 in its slot, and the city above the slots.
constexpr std::string_view kDragonZero = "150 1680";
constexpr std::string_view kOverCity = "540 1150";

class DragonPanel : public GameTest {
protected:
    void SetUp() override {
        WriteAsset("config/AwardConfiguration.json",
                   R"({"Dragons": [{"color": "red", "name": "Red", "index": 0, "id": 1, "price": 100, "time": 600,
                                    "type": "bomb", "skillDes": "", "icon": "dr-red-icon"}]})");
    }

    // Writes the keys, launches into the hub, and goes to the city.
    void EnterCity(int nextLevel, std::initializer_list<std::pair<std::string_view, int>> keys) {
        for (const auto& [key, value] : keys) Do(fmt::format("put {} int {}", key, value));
        // The city's awards would open over the dragons.
        Do("put AawardLingqvList string 1,2,3,4,5,6,7,8");
        LaunchIntoHub(nextLevel);
        Visit();
    }
    void Visit() {
        Globals::Instance()->LoadScene(kCityScene, false, false);
        Do("until scene CityScreen; wait 0.2");
    }
    void DragOntoCity() {
        Do(fmt::format("press {0}; move {0}; move 150 1500; move {1}; release", kDragonZero, kOverCity));
    }
    static int Key(const std::string& key) { return Store().GetInt(key); }
    // The first box pays the coins of its one line.
    static int WoodBoxCoins() { return Config().awards.boxList.front().item.front().ItemNum; }
};

TEST_F(DragonPanel, DropsOpenTheNextEmptySlotsAndTappingAnEggHatchesIt) {
    EnterCity(25, {{"dragon_drop_num", 2}, {"open_dragon_one", 1}, {"dragon_open_0", 2}});
    EXPECT_EQ(Key("dragon_open_1"), 1);
    EXPECT_EQ(Key("dragon_open_2"), 1);
    EXPECT_EQ(Key("dragon_open_3"), 0);

    Do("tap 410 1690; wait 0.1");
    EXPECT_EQ(Key("dragon_drop_num"), 1);
    EXPECT_EQ(Key("dragon_open_1"), 2);
    // Only the first dragon comes with a hire.
    EXPECT_EQ(Key("dragon_buy_time_1"), 0);
    Do("wait 4; kill");

    // Nothing is lost or gained by the restart; the last drop still waits in slot 2.
    LaunchIntoHub(25);
    Visit();
    EXPECT_EQ(Key("dragon_drop_num"), 1);
    EXPECT_EQ(Key("dragon_open_2"), 1);
    EXPECT_EQ(Key("dragon_open_3"), 0);
}

TEST_F(DragonPanel, TheFirstDragonsHireIsKeptAtTheHatchingAndLeavingMovesTheGuideOn) {
    EnterCity(25, {{"dragon_drop_num", 1}, {"open_dragon_one", 1}, {"dragon_open_0", 1}});
    TempData().GuideStep = GuideStep::quitBtn;
    Do(fmt::format("tap {}; wait 0.1", kDragonZero));
    EXPECT_GT(Key("dragon_buy_time_0"), TimeHelper::GetTimeSecond());
    Globals::Instance()->LoadScene(kHubScene, false, false);
    // The hub takes the introduction on to its play button.
    Do("until scene LevelScreen; wait 1");
    EXPECT_EQ(TempData().GuideStep, GuideStep::enterGame);
}

TEST_F(DragonPanel, AHatchedDragonExploresAcrossARestartAndBringsItsBoxHome) {
    EnterCity(31, {{"dragon_drop_num", 1}, {"open_dragon_one", 1}, {"dragon_open_0", 1}, {"cityIsComplete1", 1}});
    Do(fmt::format("tap {}; wait 4", kDragonZero));
    // Dragged in the visit in which it hatched.
    DragOntoCity();
    // All of it is kept at the drop.
    Do("kill");
    LaunchIntoHub(31);
    EXPECT_EQ(Key("dragon_0_explore_state"), 1);
    EXPECT_EQ(Key("dragon_0_explore_build"), 1);
    EXPECT_EQ(Key("dragon_0_explore_box"), 1);
    EXPECT_EQ(Key(fmt::format("dragon_explore_time_{}", TimeHelper::GetTimeDay())), 1);
    const int end = Key("dragon_0_explore_time");
    Visit();
    Do("wait 1");
    Do("clock 2024-03-06T11:00:00");
    Do("wait 2.5");
    EXPECT_GT(TimeHelper::GetTimeSecond(), end);
    EXPECT_EQ(Key("dragon_0_explore_state"), 3);
    EXPECT_EQ(Key("dragon_0_explore_build"), 0);

    const int coins = Player().GetCoins();
    Do("tap 180 1820; until popup GoalBoxPopup");
    EXPECT_EQ(Key("dragon_0_explore_state"), 0);
    EXPECT_EQ(Key("dragon_0_explore_box"), 0);
    Do("wait 0.1; kill");
    LaunchIntoHub(31);
    // The wood box's coins were paid with the opening.
    EXPECT_EQ(Player().GetCoins(), coins + WoodBoxCoins());
}

TEST_F(DragonPanel, FinishingForCoinsChargesOnceAndKeepsTheEndAtOnce) {
    EnterCity(31, {{"open_dragon_one", 1}, {"dragon_open_0", 2}, {"cityIsComplete1", 1}, {"num_coins", 25}});
    DragOntoCity();
    Do("wait 1.5; tap OnClickTimeBtn; until popup BuyDragonExploreTimePopup; wait 0.5");
    Do("press 540 1194; release; press 540 1194; release; wait 0.1");
    EXPECT_EQ(Player().GetCoins(), 5);
    EXPECT_LE(Key("dragon_0_explore_time"), TimeHelper::GetTimeSecond());
    Do("wait 2");
    EXPECT_EQ(Key("dragon_0_explore_state"), 3);
}

TEST_F(DragonPanel, ABuildingGoingUpLetsADragonOnItsWayFlyOnToItsCountdown) {
    // Building 2 has its books; building 1 stands, for the dragon to explore.
    EnterCity(31, {{"open_dragon_one", 1}, {"dragon_open_0", 2}, {"cityIsComplete1", 1}, {"cityBookNum2", 2}});
    DragOntoCity();
    Do("tap BuildButton; wait 4");
    EXPECT_EQ(Key("cityIsComplete2"), 1);
    EXPECT_TRUE(FindObject("Timer1")->IsActive()) << "the dragon reached its building and counts down";
}

TEST_F(DragonPanel, ADragonLeftInItsFlightHomeLandsWithItsBox) {
    EnterCity(31, {{"open_dragon_one", 1},
                   {"dragon_open_0", 2},
                   {"dragon_0_explore_state", 2},
                   {"dragon_0_explore_box", 2},
                   {"dragon_0_explore_build", 0}});
    EXPECT_EQ(Key("dragon_0_explore_state"), 3);
    Do("tap 180 1820; until popup GoalBoxPopup");
    EXPECT_EQ(Key("dragon_0_explore_box"), 0);
}

TEST_F(DragonPanel, KillingTheGameAnywhereInADragonsFlightOutKeepsOneExploration) {
    LaunchIntoHub(31);
    const std::string today = fmt::format("dragon_explore_time_{}", TimeHelper::GetTimeDay());
    Do("kill");
    for (float moment = 0; moment < 2.4F; moment += 0.3F) {
        SCOPED_TRACE(fmt::format("killed {} s after the drop", moment));
        EnterCity(31, {{"open_dragon_one", 1},
                       {"dragon_open_0", 2},
                       {"cityIsComplete1", 1},
                       {today, 0},
                       {"dragon_0_explore_state", 0},
                       {"dragon_0_explore_build", 0},
                       {"dragon_0_explore_box", 0}});
        DragOntoCity();
        Do(fmt::format("wait {}; kill", moment));
        LaunchIntoHub(31);
        Visit();
        Do("wait 1.5");
        EXPECT_EQ(Key("dragon_0_explore_state"), 1);
        EXPECT_EQ(Key("dragon_0_explore_build"), 1);
        EXPECT_EQ(Key(today), 1) << "one exploration counted";
        EXPECT_GT(Key("dragon_0_explore_time"), TimeHelper::GetTimeSecond());
        Do("kill");
    }
}

// From the moment the exploration ends to the box's coins, a kill anywhere pays the box exactly once.
TEST_F(DragonPanel, KillingTheGameAnywhereInTheFlightHomeOrTheBoxPaysTheBoxOnce) {
    LaunchIntoHub(31);
    const int start = Player().GetCoins();
    Do("clock 2024-03-06T10:00:00");
    const int end = TimeHelper::GetTimeSecond() + 600;
    Do("kill");
    struct Kill {
        bool afterTheTap;
        float moment;
    };
    std::vector<Kill> kills;
    for (float moment = 0; moment < 3.5F; moment += 0.25F) kills.push_back({false, moment});
    for (float moment = 0; moment < 1.5F; moment += 0.1F) kills.push_back({true, moment});
    for (const auto& [afterTheTap, moment] : kills) {
        SCOPED_TRACE(
            fmt::format("killed {} s {}", moment, afterTheTap ? "after the tap on the box" : "into the visit"));
        // The clock passes the exploration's end in the visit: the dragon flies home and lands with its box.
        Do("clock 2024-03-06T10:00:00");
        EnterCity(31, {{"open_dragon_one", 1},
                       {"dragon_open_0", 2},
                       {"cityIsComplete1", 1},
                       {"num_coins", start},
                       {"dragon_0_explore_state", 1},
                       {"dragon_0_explore_build", 1},
                       {"dragon_0_explore_box", 1},
                       {"dragon_0_explore_time", end}});
        Do("wait 0.5; clock 2024-03-06T11:00:00");
        if (afterTheTap) Do("wait 3; tap 180 1820");
        Do(fmt::format("wait {}; kill", moment));

        LaunchIntoHub(31);
        Visit();
        Do("wait 3");
        if (Key("dragon_0_explore_box") != 0) Do("tap 180 1820; until popup GoalBoxPopup");
        Do("wait 0.1");
        EXPECT_EQ(Key("dragon_0_explore_state"), 0);
        EXPECT_EQ(Key("dragon_0_explore_box"), 0);
        EXPECT_EQ(Player().GetCoins(), start + WoodBoxCoins());
        Do("kill");
    }
}

}  // namespace
}  // namespace orbwright
