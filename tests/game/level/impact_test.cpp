/*
 * Fires one shot and follows the first child object of a neighbouring bubble frame by frame: it
 * must move, and be back at its starting offset once the level is ready.
 */
#include "board_game.h"

namespace orbwright {
namespace {

using namespace testing;
using Impact = BoardGame;

TEST_F(Impact, AShotNudgesItsNeighboursAndLeavesEachPartWhereItRests) {
    Play({.rows = {"GGGGGGGGGGG", "GGGGBBGGGG"}});
    Object& picture = *GameInfo::Current().level.GetTile({1, 4})->Self().Child(0);
    // Off the origin, so that a return to zero would not pass.
    const Vec3 rest{0.05F, 0.02F, picture.LocalPosition().z};
    picture.SetLocalPosition(rest);
    AimAt(game, 90);
    game.Release();
    bool nudged = false;
    for (int frame = 0; frame < 60; ++frame, game.Step()) nudged = nudged || picture.LocalPosition() != rest;
    EXPECT_TRUE(nudged);
    Do("until ready");
    EXPECT_EQ(picture.LocalPosition(), rest);
}

}  // namespace
}  // namespace orbwright
