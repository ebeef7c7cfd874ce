/*
 * Plays from a first launch to the win of level 16 with a bot that either shoots or taps a button,
 * one action a turn. It checks that progress never gets stuck and that the expected popups turn up
 * on the way.
 */
#include <set>

#include "framework/profile/player_model.h"
#include "playtest/bot.h"
#include "playtest/observer.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

class Journey : public GameTest {
protected:
    // Takes whatever leads on, and declines every offer.
    void TapOn() {
        // The order is a priority: the first name that a visible control answers to gets the tap.
        // If none matches, nothing is tapped and the caller's wait lets time pass.
        constexpr std::array kWaysOn{
            "OnPlayButtonPressed", "OnNextBtn", "OnCloseButtonPressed", "OnReplayButtonPressed",
            "CloseButton",         "Close",     "PlayButton",           "GuideClose"};
        const std::vector<ControlInfo> controls = VisibleControls();
        for (const char* way : kWaysOn) {
            const auto found =
                std::ranges::find_if(controls, [way](const ControlInfo& control) { return control.Answers(way); });
            if (found != controls.end()) return game.Tap(found->point);
        }
    }
};

TEST_F(Journey, ANewPlayerWinsSixteenLevelsByTapsAlone) {
    constexpr int kLastLevel = 16;
    constexpr int kMostTurns = 3000;
    std::set<std::string> met;
    Do("launch; until scene GameScreen");
    for (int turn = 0; Player().NextLevel.Value() <= kLastLevel; ++turn) {
        const std::vector<std::string> popups = Popups();
        // The turn limit turns an endless loop into a failure that prints the screen's state.
        ASSERT_LT(turn, kMostTurns) << "stuck before level " << Player().NextLevel.Value() << ": " << Do("ui").Dump();
        met.insert(popups.begin(), popups.end());
        // An open popup takes precedence over a level that is ready, so no shot is played beneath
        // it.
        if (popups.empty() && IsLevelReady()) {
            PlayShot(game, ChooseShot());
            Do("until ready");
        } else {
            TapOn();
            game.Wait(0.5F);
        }
    }
    for (const char* popup : {"WinPopup", "StartGamePopup", "GoalBoxPopup", "CommentPop", "NewcomerPackagePopup"})
        EXPECT_TRUE(met.contains(popup)) << popup;
}

}  // namespace
}  // namespace orbwright
