#include "board_game.h"

namespace orbwright {
namespace {

using namespace testing;
using LaterLevels = BoardGame;

// Each of these levels brings in a new kind of bubble, and every fifth one a booster, so a card or a lesson may stand
// before the first shot.
TEST_F(LaterLevels, TheBotWinsLevelsSeventeenToThirtyTwoInOneRun) {
    Do("put next_level int 17; launch");
    for (int number = 17; number <= 32; ++number) {
        ClearEvents();
        Do(fmt::format("level {}; until ready", number));
        EXPECT_THAT(EventNames("sound"), Contains("NewBubble")) << number;
        for (;;) {
            const std::vector<std::string> popups = Popups();
            if (popups == std::vector<std::string>{"GuidePop"}) {
                Do("tap GuideClose; wait 1; until ready");
                continue;
            }
            if (!popups.empty()) break;
            PlayShot(game, ChooseShot());
            Do("until ready");
            ASSERT_EQ(RunningLevel()->IsInputLocked, 0) << number;
        }
        // From its level on, the gold pig takes the new stars before the win popup comes.
        if (Popups() == std::vector<std::string>{"GetCoinPigStarPopUp"}) Do("until popup WinPopup");
        ASSERT_THAT(Popups(), Contains("WinPopup")) << number << ": " << fmt::format("{}", Popups());
        EXPECT_EQ(Store().GetInt("next_level"), number + 1);
    }
}

}  // namespace
}  // namespace orbwright
