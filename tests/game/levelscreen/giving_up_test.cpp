/*
 * Loses, pauses and abandons levels, and checks what each way on costs the player. OutOfShots
 * plays a level that cannot be won until its popup appears, then tries to continue by coins,
 * advertisement or gift bag, or gives up. Pausing opens the pause menu in a running level and
 * follows its switches, restart and quit. Both read the results from the stored profile, the hood
 * mark, the failure count and the recorded events.
 */
#include "framework/device_tools.h"
#include "game/levelscreen/popup_game.h"
#include "level/diffculty.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OutOfShots : public PopupGame {
protected:
    void RunOut(std::string_view more = "") {
        WriteHopeless(12, more);
        Enter(12);
        ShootAndWaitFor("OutOfBubblesPopup");
    }
    // Refused means that the popup is still there and the level still has no shots. Contains
    // leaves room for other popups beside it.
    void ExpectRefused(std::string_view commands) {
        Do(fmt::format("{}; wait 1", commands));
        EXPECT_THAT(Popups(), Contains("OutOfBubblesPopup"));
        EXPECT_EQ(OfLevel("shots"), 0);
    }
    // A continue gives 5 shots and releases the input lock. The shot at the end proves that the
    // launcher really fires, and uses up one of the five.
    void ExpectContinued(std::string_view commands) {
        Do(fmt::format("{}; wait 3; until ready", commands));
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(OfLevel("shots"), 5);
        EXPECT_EQ(OfLevel("lock"), 0);
        EXPECT_TRUE(Do("shoot 60")["fired"].As<bool>());
    }
};

TEST_F(OutOfShots, ExactlyThePriceBuysAContinue) {
    Do("put num_coins int 150");
    RunOut();
    ExpectContinued("tap Buy");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(OutOfShots, WithoutTheCoinsOnlyAFinishedAdContinues) {
    // One coin less than the price.
    Do("put num_coins int 149");
    RunOut();
    ExpectRefused("ads skip; tap Watch");
    // Buying without the coins leads to the shop, and closing it must come back to the same popup.
    ExpectRefused("tap Buy; until popup BuyCoinsPopup; tap OnCloseButtonPressed");
    ExpectContinued("ads ok; tap Watch");
    EXPECT_EQ(Coins(), 149);
}

TEST_F(OutOfShots, TheShopCountsCoinsInOnTheOnlyCounterShown) {
    Do("put num_coins int 37");
    RunOut();
    Do("tap Buy; until popup BuyCoinsPopup; wait 1");
    EXPECT_THAT(Texts(), Contains("37").Times(1));
    Do("tap BuyFromStore; wait 0.5");
    // The purchase is in the profile at once, but the counter must not show the new balance until
    // the coins have flown in. Finding it once afterwards means that no second counter shows it.
    const std::string balance = std::to_string(Coins());
    EXPECT_THAT(Texts(), Contains(balance).Times(0));
    Do("wait 5");
    EXPECT_THAT(Texts(), Contains(balance).Times(1));
}

TEST_F(OutOfShots, TheGiftBagGivesItsBoostersAndTheShotsOnceItIsPaid) {
    RunOut(R"("openGiftBag": true,)");
    // Read before the purchase, so the check holds for whatever stock the profile starts with.
    const int before = Store().GetInt("num_boosters_2");
    ExpectRefused("purchase cancel; tap BuyGiftBag");
    ExpectContinued("purchase ok; tap BuyGiftBag");
    EXPECT_EQ(Store().GetInt("num_boosters_2"), before + 1);
}

TEST_F(OutOfShots, GivingUpWarnsOfTheHoodMarkOnceAndCountsOneFailure) {
    RunOut();
    // The first close only warns and leaves the mark at 0. The second one gives up, and the mark
    // becomes 2.
    Do("tap ClosePop; wait 0.6");
    EXPECT_THAT(Texts(), Contains("You will lose:"));
    EXPECT_EQ(HoodOf(12), 0);
    Do("tap ClosePop; until popup LosePopup");
    EXPECT_EQ(HoodOf(12), 2);
    EXPECT_EQ(DiffcultyHelper::GetFail(12), 1);

    // The replay must be a level that can be played to its end again, and the lose popup's other
    // button must lead to the map.
    Do("tap OnReplayButtonPressed; wait 1");
    ShootAndWaitFor("OutOfBubblesPopup");
    Do("tap ClosePop; until popup LosePopup; tap OnSendLevelScreen; until scene LevelScreen");
}

TEST_F(OutOfShots, ASeasonalLevelLeavesTheMainLevelsHoodMarkAlone) {
    WriteHopeless(1, "", "Thanks1");
    // Level 12 is the selected main level, so a loss wrongly booked to the main levels would show
    // in its mark.
    Do("put last_selected_level int 12");
    LaunchIntoHub(12);
    Do("level Thanks 1");
    ShootAndWaitFor("OutOfBubblesPopup");
    Do("tap ClosePop; until popup LosePopup");
    EXPECT_EQ(HoodOf(12), 0);
}

class Pausing : public PopupGame {
protected:
    void Pause(int nextLevel) {
        WriteHopeless(12);
        Enter(12, nextLevel);
        Do("tap OnPauseButtonPressed; until popup PausePopup");
        // Cleared last, so the events of entering the level do not count among those the pause
        // menu causes.
        ClearEvents();
    }
};

TEST_F(Pausing, SwitchesAreStoredAndACancelledRestartGoesOn) {
    Pause(12);
    Do("tap OnMusicButtonPressed; tap OnSoundButtonPressed; tap OnVibrateButtonPressed; wait 0.3");
    // The default of -1 would give away a switch that was never stored. Music and sound go to 0,
    // while vibration goes to 1.
    EXPECT_EQ(Store().GetInt("music_enabled", -1), 0);
    EXPECT_EQ(Store().GetInt("sound_enabled", -1), 0);
    EXPECT_EQ(Store().GetInt("device_vibrate"), 1);
    EXPECT_EQ(DeviceVibrationTool::Instance().VibrateOpen, 1);

    Do("tap Restart; until popup ConfirmationPopup; tap Cancel; wait 1; tap Continue; wait 1; until ready");
    // The count is 1 although the restart was cancelled, so it does not wait for the level to be
    // given up. It is 0 in the map test below, before the level is played.
    EXPECT_EQ(DiffcultyHelper::GetFail(12), 1);
    EXPECT_EQ(HoodOf(12), 0);
    EXPECT_EQ(OfLevel("lock"), 0);
    EXPECT_THAT(EventNames("scene"), IsEmpty());
}

TEST_F(Pausing, RestartAndQuitForfeitTheHoodMarkAndReportTheLossOnce) {
    // With 15 next, level 12 is a replay of one already passed, and a restart must forfeit the
    // mark there too.
    const auto cases = {
        std::tuple{12, "Restart", "GameScreen"}, {15, "Restart", "GameScreen"}, {12, "Quit", "LevelScreen"}};
    for (const auto& [nextLevel, button, scene] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", button, nextLevel));
        // The previous pass leaves the mark at 2, which would let this one succeed without doing
        // anything.
        Do("put hood_key_12 int 0; ads ok");
        Pause(nextLevel);
        Do(fmt::format("tap {}; until popup ConfirmationPopup; tap Accept; wait 2; until scene {}", button, scene));
        EXPECT_THAT(EventNames("scene"), ElementsAre(scene));
        EXPECT_THAT(EventNames("analytics"), Contains("Fail_Level").Times(1));
        EXPECT_EQ(HoodOf(12), 2);
        Do("quit");
    }
}

// Shown on the map, where no level runs, the level's popups leave the rules of a level alone: they make none there that
// a level played afterwards would find instead of its own, and count no failure.
TEST_F(Pausing, OnTheMapTheLevelsPopupsAskNoLevel) {
    WriteHopeless(12);
    LaunchIntoHub(12);
    // Both buttons are tapped on the same popup, one right after the other.
    Do("open LosePopup; until popup LosePopup; tap OnReplayButtonPressed; tap OnSendLevelScreen; wait 2");
    Do("until scene LevelScreen; open PausePopup; until popup PausePopup");
    Do("tap Restart; until popup ConfirmationPopup; tap Accept; wait 1");
    Do("open PausePopup; until popup PausePopup; tap Quit; until popup ConfirmationPopup; tap Accept; wait 2");
    Do("until scene LevelScreen");
    EXPECT_THAT(FindComponents<GameLogic>(), IsEmpty());
    EXPECT_EQ(DiffcultyHelper::GetFail(12), 0);

    // The level played afterwards has to find its own rules and be able to run out of shots as
    // usual.
    Do("level 12");
    ShootAndWaitFor("OutOfBubblesPopup");
}

}  // namespace
}  // namespace orbwright
