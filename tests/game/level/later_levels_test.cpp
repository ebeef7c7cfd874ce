#include "board_game.h"

namespace orbwright {
namespace {

using namespace testing;
using LaterLevels = BoardGame;

// Each of these levels brings in a new kind of bubble, and every fifth one a booster, so a card or a lesson may stand
// before the first shot. Their shots are counted closely, so a lost level is played again, as a player would.
TEST_F(LaterLevels, TheBotWinsLevelsSeventeenToThirtyTwoInOneRun) {
    constexpr int kTries = 4;
    Do("put next_level int 17; launch");
    for (int number = 17; number <= 32; ++number) {
        std::vector<std::string> popups;
        for (int attempt = 0; attempt < kTries && std::ranges::count(popups, "WinPopup") == 0; ++attempt) {
            ClearEvents();
            Do(fmt::format("level {}; until ready", number));
            EXPECT_THAT(EventNames("sound"), Contains("NewBubble")) << number;
            for (;;) {
                popups = Popups();
                if (popups == std::vector<std::string>{"GuidePop"}) {
                    Do("tap GuideClose; wait 1; until ready");
                    continue;
                }
                // From its level on, the gold pig takes the new stars before the win popup comes.
                if (popups == std::vector<std::string>{"GetCoinPigStarPopUp"}) {
                    Do("until popup WinPopup");
                    continue;
                }
                if (!popups.empty()) break;
                PlayShot(game, ChooseShot());
                Do("until ready");
                ASSERT_EQ(RunningLevel()->IsInputLocked, 0) << number;
            }
        }
        ASSERT_THAT(popups, Contains("WinPopup")) << number << ": " << fmt::format("{}", popups);
        EXPECT_EQ(Store().GetInt("next_level"), number + 1);
    }
}

}  // namespace
}  // namespace orbwright
