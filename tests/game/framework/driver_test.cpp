/*
 * Sends text commands to the game and checks what they report, what each way of ending a run
 * leaves stored, and when a command is refused with a CommandError.
 */
#include "framework/profile/player_model.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;
using Driver = QuietGame;

TEST_F(Driver, StateTellsTheScenePopupsAndCoins) {
    Do("put num_coins int 31");
    LaunchIntoHub();
    const Json state = Do("open LoadingPopup; until popup LoadingPopup; state");
    EXPECT_EQ(state["scene"].As<std::string>(), "LevelScreen");
    EXPECT_EQ(state["popups"].Dump(), R"(["LoadingPopup"])");
    EXPECT_EQ(state["coins"].As<int>(), 31);
    EXPECT_FALSE(state.Find("level"));
}

TEST_F(Driver, KillRunsNoHookAndStoresNothingMore) {
    // The kill case has to come first. Its added coin is lost, so the next launch reads 200 again,
    // while quit stores the coin and the launch after it reads 201.
    for (const auto& [ending, coins] : {std::pair{"kill", 200}, {"quit", 201}}) {
        LaunchIntoHub();
        Player().AddCoins(1);
        EXPECT_EQ(Do(fmt::format("{}; launch; state", ending))["coins"].As<int>(), coins);
        Do("kill");
    }
}

TEST_F(Driver, RefusesWhatCannotBeDoneAndGoesOn) {
    // No game is running yet, so even well-formed commands such as quit and state throw.
    for (const char* command : {"quit", "kill", "state", "wait 1", "dance", "put a bool 1", "clock noon"})
        EXPECT_THROW(Do(command), CommandError) << command;
    LaunchIntoHub();
    for (const char* command : {"launch", "put a int 1", "until scene Nowhere", "until popup Nothing", "tap Nothing"})
        EXPECT_THROW(Do(command), CommandError) << command;
    Do("tap Play");
    EXPECT_FALSE(game.IsClean());
}

}  // namespace
}  // namespace orbwright
