/*
 * Checks the scrolling level map: what its buttons show, how far it drags, how buttons are reused
 * for other levels, and how one map is kept while scenes change. Most checks compare the sprites
 * visible on a level's button. Tests of return visits go to the level scene, change progress or
 * queue shows there, and then load the hub, because the map picks these up on arrival.
 */
#include <set>

#include "engine/engine.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/transition.h"
#include "map/buttons/level_button.h"
#include "map/map_system.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LevelMapTest : public GameTest {
protected:
    static MapSystem& Map() { return *MapSystem::Instance(); }
    static Object& ButtonOf(int level) { return Map().GetButtonByLevel(level)->Self(); }

    // The sprites that show on a level's button.
    static std::vector<std::string> Look(int level) {
        std::vector<std::string> names;
        for (const Ref<Image>& image : ButtonOf(level).GetAllInChildren<Image>()) {
            if (image->Self().WorldScale().x != 0) names.emplace_back(image->sprite->name);
        }
        return names;
    }

    void Visit(std::string_view scene) {
        Transition::LoadLevel(scene);
        Do(fmt::format("until scene {}", scene));
    }
};

TEST_F(LevelMapTest, ButtonsShowProgressAndOnlyOpenLevelsStart) {
    Do("put level_stars_3 int 2; put hood_key_3 int 1");
    LaunchIntoHub(4);
    // Two stars are stored, and the empty one comes second in search order, not last.
    EXPECT_THAT(Look(3), ElementsAre("ButtonBlue", "star-full", "star-empty", "star-full", "hood-mark"));
    EXPECT_THAT(Look(4), Contains("ButtonRed"));
    EXPECT_THAT(Look(5), ElementsAre("ButtonLocked"));

    // The second tap falls while the lock may still be showing. The lock must then be visible 1.5
    // seconds after that tap and gone after 2.5.
    Do("tap Level5; wait 1.5; tap Level5; wait 1.5");
    EXPECT_THAT(Look(5), Contains("lock"));
    Do("wait 1");
    EXPECT_THAT(Look(5), Not(Contains("lock")));
    EXPECT_THAT(Popups(), IsEmpty());

    Do("tap Level3; until popup StartGamePopup");
}

TEST_F(LevelMapTest, DraggingReachesEveryLevelAndNoMore) {
    WriteAsset("config/GameConfiguration.json", R"({"maxLevel": 60})");
    LaunchIntoHub(2);
    const Ref<Object> coins = FindObject("TopBox/Coins");
    const float home = coins->Position().y;
    // The gap between the side boxes, which widens as they move out during a drag.
    const auto apart = [] { return FindObject("RightBox")->Position().x - FindObject("LeftBox")->Position().x; };
    const float apartAtHome = apart();
    std::set<int> seen;
    for (int drag = 0; drag < 14; ++drag) {
        for (const Ref<LevelButton>& button : FindComponents<LevelButton>()) {
            // Buttons near the middle count as reached, so the set grows as the drags move the map
            // on.
            if (std::abs(button->Self().Position().y) < 5) seen.insert(button->Level());
        }
        Do("press 60 500; move 60 600; move 60 1500; wait 0.6; release");
        if (drag == 0) EXPECT_GT(coins->Position().y, home + 2);
        if (drag == 0) EXPECT_GT(apart(), apartAtHome + 2);
    }
    // Sixty different levels with 60 as the highest show that no level was skipped and none lies
    // beyond the configured maximum.
    EXPECT_EQ(seen.size(), 60);
    EXPECT_EQ(*seen.rbegin(), 60);
    Do("wait 4");
    // Once the map has been left alone, the coins and side boxes must return to where they began.
    EXPECT_NEAR(coins->Position().y, home, 0.01);
    EXPECT_NEAR(apart(), apartAtHome, 0.01);
}

TEST_F(LevelMapTest, AReusedButtonShowsNothingOfItsEarlierLevel) {
    LaunchIntoHub(19);
    // These places hold 43, 44 and 47 two pages further up.
    EXPECT_THAT(Look(15), Contains("Rocket"));
    EXPECT_THAT(Look(16), Contains("chest"));
    EXPECT_THAT(Look(19), Contains("surprise-white"));
    Map().OnFucusByLevelNum(45, false);
    for (const int level : {43, 44, 47}) {
        EXPECT_TRUE(ButtonOf(level).FindDescendant("Stars")->IsActiveSelf()) << level;
        for (const char* old : {"Rocket", "chest", "surprise-white", "btn-tiyan-dizuo"})
            EXPECT_THAT(Look(level), Not(Contains(old))) << level;
    }
    // Going back checks the other direction: the reused button has to regain the chest that it
    // dropped.
    Map().OnFucusByLevelNum(19, false);
    EXPECT_THAT(Look(16), Contains("chest"));
}

TEST_F(LevelMapTest, TheKeptMapFollowsTheProgressOnEveryVisit) {
    SignedInToday();
    LaunchIntoHub(20);
    const Ref<MapSystem> map = Map();
    for (const int next : {21, 90, 350}) {
        Visit(kLevelScene);
        Player().NextLevel.SetValue(next);
        KillAllTweens();
        // The second time the whole hub is loaded, with a map of its own.
        if (next == 90) {
            Scenes().Load(kHubScene);
            Do("wait 0.1");
        } else {
            Visit(kHubScene);
            EXPECT_EQ(Scenes().ActiveName(), kHubWithKeptMapScene);
        }
        // Loading the whole hub must not leave a second map behind: the search still finds one,
        // and it is the same object as at the start.
        EXPECT_THAT(SceneRoot().GetAllInChildren<MapSystem>(Search::All), ElementsAre(map));
        // The current level's button sits at the middle, even after a jump from 90 to 350.
        EXPECT_NEAR(ButtonOf(next).Position().y, 0, 0.01);
        Do("wait 2");
        EXPECT_THAT(Popups(), IsEmpty());
    }
}

TEST_F(LevelMapTest, QueuedShowsPlayInTurnWithInputBlockedAndThenOfferTheNextLevel) {
    // Cycles of five from level 7 end at 11, 16, 21 and so on. The goal box stands on those
    // levels, and the surprise box one level later.
    WriteAsset("config/LevelBoxConfiguration.json", R"({"surpriseBoxUnlockLevel": 7, "goalBoxStage": [
        {"startValue": 7, "endValue": 350, "cycleNum": 5, "surpriseBoxOffsetNum": 1}]})");
    Do("put freeCoinsPop int 1; put spinPop int 1");
    SignedInToday();
    LaunchIntoHub(11);
    // Each visit follows the win that completes a cycle of five levels.
    for (int won = 11; won <= 56; won += 5) {
        SCOPED_TRACE(won);
        Visit(kLevelScene);
        Player().NextLevel.SetValue(won + 1);
        Store().SetInt(fmt::format("hood_key_{}", won), 1);
        TempData().FirstGitLevel = won;
        Player().AddShowGoalBox(won + 1);
        Player().AddSurpriseBoxShow(won + 1);
        ClearEvents();
        Visit(kHubScene);
        // On arrival the shows are still waiting, so neither the new mark nor the next chest may
        // be visible yet.
        EXPECT_THAT(Look(won), Not(Contains("hood-mark")));
        EXPECT_THAT(Look(won + 5), Not(Contains("chest")));

        // Taps during the shows must be swallowed; one that got through would add a popup to the
        // list checked below.
        for (int second = 0; second < 5; ++second) Do("tap 980 100; wait 1");
        Do("wait 2");
        EXPECT_THAT(Popups(), ElementsAre("StartGamePopup"));
        // One sound for the goal box and one for the surprise box.
        EXPECT_THAT(EventNames("sound"), Contains("box_popsup").Times(2));
        EXPECT_THAT(Look(won), Contains("hood-mark"));
        EXPECT_THAT(Look(won + 1), Contains(testing::StartsWith("surprise-")));
        EXPECT_THAT(Look(won + 5), Contains("chest"));
        EXPECT_FALSE(FindObject("MapBlocker"));
    }
}

TEST_F(LevelMapTest, ShowsForButtonsOffTheMapAreDroppedAndTheGreetingGoesOn) {
    LaunchIntoHub(9);
    Visit(kLevelScene);
    // With progress at 9, levels 99 and 100 have no button on the map, so their shows cannot play.
    // They must be cleared all the same, or the greeting would wait for them.
    TempData().FirstGitLevel = 100;
    Player().AddShowGoalBox(99);
    Visit(kHubScene);
    Do("wait 2");
    EXPECT_THAT(Popups(), ElementsAre("StartGamePopup"));
    EXPECT_EQ(TempData().FirstGitLevel, 0);
    EXPECT_THAT(Player().goalBoxShowList.Levels(), IsEmpty());
}

}  // namespace
}  // namespace orbwright
