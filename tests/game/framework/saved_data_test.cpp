/*
 * Checks what the player's profile, stored properties and daily records write to the store and
 * what they make of it when read back. Values are either changed through the profile and then
 * looked up in the store, or put into the store before a launch and then read through the game's
 * own types. The tests that depend on time set the clock themselves, some of them freezing it to
 * get exact seconds. Where a restart matters, the game is ended and launched again over the same
 * data.
 */
#include "framework/profile/lives.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "framework/stored/daily_records.h"
#include "framework/stored/property.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;

class SavedData : public QuietGame {
protected:
    // The base writes the scenes that the launch needs. The settings come before the launch as
    // well: a life takes 600 seconds, and goal boxes start at level 7.
    void SetUp() override {
        QuietGame::SetUp();
        WriteAsset("config/GameConfiguration.json", R"({"MaxLives":5,"TimeToNextLife":600})");
        WriteAsset("config/LevelBoxConfiguration.json", R"({"goalBoxUnlockLevel":7,
          "goalBoxStage":[{"startValue":7,"endValue":9999,"cycleNum":5,"surpriseBoxOffsetNum":3}]})");
    }

    // Quits and launches over the same store, so objects and singletons start anew while the saved
    // values stay.
    void Restart() { Do("quit; launch; until scene LevelScreen"); }
};

TEST_F(SavedData, ProfileSurvivesQuitAndKillOnDisk) {
    for (const char* ending : {"quit", "kill"}) {
        SCOPED_TRACE(ending);
        const platform::TemporaryFolder data;
        // Both runs share this folder, which makes the disk their sole link. It is new for each
        // ending, so the kill cannot pass on data left by the quit.
        const Playtest::Options options{.dataFolder = data.Path(), .extraAssets = extraAssets.Path()};
        {
            // The block destroys the first game before the second opens the same folder.
            Playtest first(options);
            first.Launch();
            first.Wait(4);
            Player().AddCoins(55);
            Player().NextLevel.SetValue(12);
            Player().IsBuyNewcomerPackage.SetValue(true);
            Player().SetArpu(0.1);
            Player().AddShowGoalBox(17);
            Player().AddShowGoalBox(7);
            // The changes get one frame before the ending. Nothing is claimed here about a kill
            // within the frame that made them.
            first.Step();
            first.Run(ending);
            ASSERT_TRUE(first.IsClean());
        }
        Playtest second(options);
        // Read before the second launch, so these are the values the first game left and not ones
        // written during the second start.
        const StoredValues saved = second.platform.store->Load();
        // The player starts with 200 coins, hence 255. A double is kept as two ints, the low half
        // under "-0" and the high half under "-1": 0.1 has the bits 0x3FB999999999999A. Of the
        // goal box levels 17 and 7, the higher one remains.
        const StoredValues expected{{"num_coins", 255},
                                    {"next_level", 12},
                                    {"is_buy_newcomer_package", 1},
                                    {"arpu-0", static_cast<int>(0x9999999A)},
                                    {"arpu-1", 0x3FB99999},
                                    {"Level_GoalBox_NeedShowList", "17"}};
        EXPECT_THAT(saved, IsSupersetOf(expected));
        // A default that was never assigned must not reach the store, and the double has no key
        // without a half's suffix.
        EXPECT_THAT(saved, Not(Contains(Key(AnyOf("arpu", "carryItem_1", "brecharge_time")))));

        second.Launch();
        second.Wait(4);
        EXPECT_EQ(Player().GetCoins(), 255);
        // Exact equality is intended, since both halves of the bits come back unchanged.
        EXPECT_EQ(Player().Arpu(), 0.1);
        EXPECT_THAT(Player().goalBoxShowList.Levels(), ElementsAre(17));
    }
}

TEST_F(SavedData, ReadsWhatOlderSavesMayHold) {
    // The second half of "half" is left out on purpose, so the double cannot be put together and
    // its fallback of 2.5 applies.
    Do("put five int 5; put minus int -1; put half-0 int 7; put Level_SurpriseBox_OpenList string 19,34,24");
    LaunchIntoHub();
    // The two boolean types read the same 5 differently, true here and false for the property
    // below. Every fallback is the opposite of the expected answer, so a value taken for absent
    // would fail the test.
    EXPECT_TRUE(PlayerPrefsBool("five", false).Value());
    EXPECT_FALSE(PlayerPrefsBool("minus", true).Value());
    EXPECT_FALSE(PlayerPrefsBooleanProperty("five", true).Value());
    EXPECT_EQ(PlayerPrefsDouble("half", 2.5).Value(), 2.5);
    EXPECT_THAT(Player().SurpriseBoxOpenList.Levels(), ElementsAre(34));
    EXPECT_THROW(PlayerPrefsInt().Value(), Fault);
}

TEST_F(SavedData, UnreadableTextIsLoggedAndCountsAsAbsent) {
    Do(R"(put Level_GoalBox_NeedShowList string 7,x; put free_coins_key string {"day":; put long string 1e3
          put num_lives int 2; put next_life_time string soon; put install_time string yesterday)");
    // Capturing starts before the launch because some of these values are read while the game
    // starts. It lasts until the log is fetched below.
    internal::CaptureStderr();
    LaunchIntoHub();
    EXPECT_THAT(Player().goalBoxShowList.Levels(), IsEmpty());
    EXPECT_EQ(PlayerPrefsTool::GetCurrentDayData().times, 0);
    // The text "1e3" must be refused as a whole, not read as 1 or as 1000.
    EXPECT_EQ(PlayerPrefsLongProperty("long", 4).Value(), 4);
    // The component is what reads next_life_time. Its bad text must not cost the player the two
    // lives stored beside it.
    Object::Create("Lives")->Add<CheckForFreeLives>();
    EXPECT_EQ(LivesSystem::Lives(), 2);
    EXPECT_THAT(Player().InstallTime.Value(), MatchesRegex("[0-9]+"));
    const std::string log = internal::GetCapturedStderr();
    // Most complaints name the key, but the one about the installation time quotes the text
    // itself.
    for (const char* subject : {"Level_GoalBox_NeedShowList", "free_coins_key", "long", "next_life_time", "yesterday"})
        EXPECT_THAT(log, HasSubstr(fmt::format("\"{}\" is unreadable", subject)));
}

TEST_F(SavedData, PropertyStoresItsFirstAssignmentAndThenOnlyChanges) {
    game.LaunchEmpty();
    PlayerPrefsLongProperty property("big", 0);
    std::vector<std::int64_t> heard;
    // Binding does not report the current value, or a further 0 would be heard.
    CustomDisposable binding = property.Bind(scope, [&heard](std::int64_t value) { heard.push_back(value); });
    EXPECT_FALSE(Store().HasKey("big"));
    // The first 0 equals the default and still counts as an assignment, the second is no change,
    // and 1 is. That makes two calls.
    for (const int value : {0, 0, 1}) property.SetValue(value);
    binding.Dispose();
    // The binding is gone, but the value is still stored, as text because it does not fit 32 bits.
    property.SetValue(-5'000'000'000);
    // Removing all bindings also cuts the link to the store, so the 9 below is not saved.
    property.UnBindAll();
    property.SetValue(9);
    EXPECT_THAT(heard, ElementsAre(0, 1));
    EXPECT_EQ(Store().GetString("big"), "-5000000000");
}

TEST_F(SavedData, QueueWrapsAndRecoversFromBeingFull) {
    game.LaunchEmpty();
    PlayerPrefsQueue<int> queue("q", 2);
    EXPECT_THROW(queue.Dequeue(), QueueEmptyException);
    queue.Enqueue(1);
    queue.Enqueue(2);
    // The refused 3 must leave the queue as it was: 1 comes out next, and the 3 accepted
    // afterwards takes the place this frees.
    EXPECT_THROW(queue.Enqueue(3), QueueFullException);
    EXPECT_EQ(queue.Dequeue(), 1);
    queue.Enqueue(3);

    // A second queue over the same key must find the wrapped order 2, 3 in the store alone.
    PlayerPrefsQueue<int> reopened("q", 2);
    EXPECT_EQ(reopened.Dequeue(), 2);
    EXPECT_EQ(reopened.Dequeue(), 3);
    EXPECT_EQ(reopened.Count(), 0);
}

TEST_F(SavedData, GrantsGoThroughTheProfile) {
    LaunchIntoHub();
    std::vector<int> balances;
    Player().Subscribe(scope, [&balances](int coins) { balances.push_back(coins); });
    ASSERT_EQ(Player().GetCarryItem(2), 4);
    // Coins are granted first and items after them: 200 + 50 = 250, then 5 more from the item, so
    // listeners hear 250 and 255.
    AwardSystem::Give(50, std::vector<ItemModel>{{"num_coins", 5}, {"carryItem_2", 2}, {"num_boosters_3", 1}});
    // The number is a change and not a new total: 4 + 2 - 1 = 5.
    Player().SetCarryItem(2, -1);
    // Spending more than the balance stops at 0 and does not go negative.
    Player().SpendCoins(500);
    EXPECT_THAT(balances, ElementsAre(250, 255, 0));
    EXPECT_EQ(Store().GetInt("carryItem_2"), 5);
    EXPECT_EQ(Store().GetInt("num_boosters_3"), 1);
}

TEST_F(SavedData, RevenueMilestonesAreReportedOnceAndOnlyInTheirWindow) {
    LaunchIntoHub();
    // The clock is set before the revenue so that the milestone windows are judged at the new
    // time, and earlier events are cleared so that the names come from this call alone.
    const auto reportedAt = [this](const std::string& time, double revenue) {
        Do("clock " + time);
        ClearEvents();
        Player().SetArpu(revenue);
        // Each goes to more than one sink.
        auto names = EventNames("analytics");
        // This drops repeats that stand next to each other, so it relies on the copies for the
        // sinks being logged in a row. The order of the names is kept.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    };
    EXPECT_THAT(reportedAt("2024-03-06T11:00:00", 0.0045),
                ElementsAre("Arpu_0003", "Arpu_0004", "Arpu_48_0005", "Arpu_48_0007", "Arpu_48_0009"));
    EXPECT_THAT(reportedAt("2024-03-06T12:00:00", 0), IsEmpty());
    EXPECT_THAT(reportedAt("2024-03-07T09:00:00", 0.006), ElementsAre("Arpu_0005"));
    // Over eight times the previous revenue brings no plain Arpu name any more, while the Arpu_48
    // names are still open at this time.
    EXPECT_THAT(reportedAt("2024-03-07T16:00:00", 0.05), ElementsAre("Arpu_48_001"));
}

TEST_F(SavedData, DailyRecordsStartAfreshAtMidnight) {
    Do("clock 2022-01-03T23:59:59 frozen");
    game.LaunchEmpty();
    // The day is left unset because saving stamps it. Days count from 1 January 2022 as 0, so 3
    // January is stored as 2.
    FreeCoinData record{.times = 2, .lastTime = 9, .IsGot = true};
    PlayerPrefsTool::SaveCurrentDayData(record);
    EXPECT_EQ(Store().GetString("free_coins_key"), R"({"day":2,"times":2,"lastTime":9,"IsGot":true})");
    EXPECT_TRUE(PlayerPrefsTool::GetCurrentDayData().IsGot);
    LocalDB::AddTodayStar(3);
    LocalDB::AddTodayStar(3);
    EXPECT_EQ(LocalDB::GetTodayStar(), 6);

    // One second later it is another day: yesterday's record reads as a fresh one, and the stars
    // start again at 2 where they would otherwise reach 8.
    Do("clock 2022-01-04T00:00:00 frozen");
    EXPECT_FALSE(PlayerPrefsTool::GetCurrentDayData().IsGot);
    LocalDB::AddTodayStar(2);
    EXPECT_EQ(LocalDB::GetTodayStar(), 2);
}

TEST_F(SavedData, LivesThatFellDueWhileAwayAreAdded) {
    Do("put num_lives int 2; clock 2024-03-06T10:00:00 frozen");
    LaunchIntoHub();
    Object::Create("Lives")->Add<CheckForFreeLives>()->RemoveLife();
    EXPECT_THAT(Store().GetString("next_life_time"), StartsWith("-"));

    // 700 seconds after the next life was due.
    Do("clock 2024-03-06T10:21:40 frozen");
    Restart();
    int secondsToNext = 0;
    // No frame runs between this call and the check, so subscribing itself must report the
    // remaining seconds.
    Object::Create("Lives")->Add<CheckForFreeLives>()->Subscribe(
        scope, [&secondsToNext](int seconds, int) { secondsToNext = seconds; }, [](int) {});
    // One life was left at 10:00 and the next was due at 10:10. By 10:21:40 that one and the one
    // of 10:20 have come, making 3, and 10:30 is 500 seconds away.
    EXPECT_EQ(LivesSystem::Lives(), 3);
    EXPECT_EQ(secondsToNext, 500);
}

}  // namespace
}  // namespace orbwright
