/*
 * Coins that are already in the balance are also noted as bought, and the hub later flies them in
 * and clears the note.
 */
#include "engine/engine.h"
#include "framework/profile/player_model.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::Not;

using FlyCoinEffectTest = GameTest;

TEST_F(FlyCoinEffectTest, BoughtCoinsFlyInAfterAWhileAndAreNotPaidAgain) {
    LaunchIntoHub();
    Player().AddCoins(2000);
    SccessiveVctoryManager::GetInstanse().BuySpecialCoinNum = 2000;
    Do("wait 1");
    EXPECT_THAT(EventNames("sound"), Not(Contains("25")));
    Do("wait 6");
    EXPECT_THAT(EventNames("sound"), Contains("25"));
    EXPECT_EQ(SccessiveVctoryManager::GetInstanse().BuySpecialCoinNum, 0);
    // 200 at the start plus 2000 bought; paying again on landing would give 4200.
    EXPECT_EQ(Player().GetCoins(), 2200);
    EXPECT_THAT(Texts(), Contains("2200"));
}

}  // namespace
}  // namespace orbwright
