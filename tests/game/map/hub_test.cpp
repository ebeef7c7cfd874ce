/*
 * Exercises the hub screen around the map: the Play button, the return after a win, the seasonal
 * track, award flights and the settings popup. Tests put stored values in place before the launch,
 * act by tapping, and then read the visible objects, the event log or the store. Fixed waits let
 * animations finish before their end state is checked.
 */
#include "engine/engine.h"
#include "framework/events.h"
#include "game/levelscreen/popup_game.h"
#include "map/buttons/level_button.h"
#include "map/map_system.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using HubTest = PopupGame;

TEST_F(HubTest, ThePlayButtonOffersTheNextLevelAndTheVisitIsReported) {
    LaunchIntoHub(6);
    EXPECT_TRUE(FindObject("GuideHand"));
    Do("tap PlayButton; until popup StartGamePopup");
    EXPECT_FALSE(FindObject("GuideHand"));
    // Leaving the hub completes the visit, so the events are read after it.
    Do("quit");
    EXPECT_THAT(EventNames("analytics"), testing::IsSupersetOf({"Enter_Main_UI", "Main_UI_Time"}));
}

// Once the last level is won, the Play button offers it again rather than a level that the campaign does not have.
TEST_F(HubTest, AfterTheLastLevelThePlayButtonOffersTheLastLevelAgain) {
    SignedInToday();
    Do("put freeCoinsPop int 1; put spinPop int 1; put is_buy_newcomer_package int 1");
    // With 350 levels, a next level of 351 stands for a finished campaign.
    LaunchIntoHub(351);
    Do("wait 3");
    EXPECT_THAT(Texts(), Contains("350"));
    EXPECT_THAT(Texts(), Not(Contains("351")));
    Do("tap PlayButton; until popup StartGamePopup; wait 0.5; tap Play; until scene GameScreen");
    EXPECT_EQ(OfLevel("number"), 350);
}

TEST_F(HubTest, AWinLeadsBackToTheMapWhichOffersTheNextLevel) {
    // Level 14 is not played, but it is what the map offers after the win of 13.
    for (const int level : {11, 12, 13, 14}) WriteWinnable(level);
    AlreadyRated();
    LaunchIntoHub(11);
    // Tapped just once: from the second pass on, the hub has to open the start popup by itself
    // after the win.
    Do("tap PlayButton");
    for (const int level : {11, 12, 13}) {
        Do("until popup StartGamePopup; tap Play; until scene GameScreen; autoplay; until popup WinPopup");
        EXPECT_EQ(OfLevel("number"), level);
        // The win of level 11 also brings up a goal box, which has to be passed before the win
        // popup can be closed.
        if (level == 11) Do("until popup GoalBoxPopup; tap OnNextBtn");
        Do("wait 4; tap OnCloseButtonPressed; until scene LevelScreen");
        EXPECT_EQ(Store().GetInt("have_next_level"), 0);
        Do("wait 1");
        const Object& button = MapSystem::Instance()->GetButtonByLevel(level)->Self();
        // Full scale means that the star has finished appearing on the button just won.
        EXPECT_EQ(button.FindDescendant("Star1")->Scale().x, 1);
    }
}

TEST_F(HubTest, TheSeasonalTrackStartsOverOnceADay) {
    Do("put next_level_thanks int 2; put level_stars_thanks_1 int 3; put level_stars_thanks_2 int 2");
    LaunchIntoHub();
    // A second launch on the same day must leave the total at 3 + 2 = 5 instead of starting over
    // again and losing it.
    Do("quit; launch; until scene LevelScreen");
    EXPECT_EQ(Store().GetInt("level_stars_thanks_total"), 5);
    EXPECT_EQ(Store().GetInt("level_stars_thanks_1"), 0);
    EXPECT_EQ(Store().GetInt("next_level_thanks"), 0);
}

TEST_F(HubTest, AnAwardLeavesItsChestAndFliesIntoThePlayButton) {
    LaunchIntoHub();
    EventManager::RaiseEvent(ShowAwardEvent{5, 100});
    Do("until popup ShowAwardTips; wait 3");
    // The event's 5 shows as the number of flying pieces: there is an Award5 but no Award6.
    EXPECT_TRUE(FindObject("Award5"));
    EXPECT_FALSE(FindObject("Award6"));
    Do("wait 2");
    EXPECT_FALSE(FindObject("AwardEffect"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(HubTest, EachSettingsSwitchShowsAndFlipsItsStoredValue) {
    Do("put music_enabled int 0");
    LaunchIntoHub();
    Do("tap OnPauseBtn; until popup SettingPopup; wait 0.5");
    const struct {
        std::string row, handler, key;
        bool onAtFirst;
        // Holds the value expected after one tap. Vibration is stored the other way round: it
        // starts on, and switching it off writes 1, where Sound writes 0.
        int stored;
    } switches[]{{"Music", "OnMusicButtonPressed", "music_enabled", false, 1},
                 {"Sound", "OnSoundButtonPressed", "sound_enabled", true, 0},
                 {"Vibration", "OnVibrateButtonPressed", "device_vibrate", true, 1}};
    for (const auto& each : switches) {
        // The reference is kept over the tap, so the second check sees the sprite change on the
        // same image.
        const Ref<Image> picture = FindObject("Rows/" + each.row)->FindDescendant("Switch")->Get<Image>();
        EXPECT_EQ(picture->sprite->name == "switch-on", each.onAtFirst) << each.row;
        Do("tap " + each.handler + "; wait 0.2");
        EXPECT_NE(picture->sprite->name == "switch-on", each.onAtFirst) << each.row;
        EXPECT_EQ(Store().GetInt(each.key), each.stored) << each.row;
    }
}

TEST_F(HubTest, SettingsOfferOnlyTheLinksAndConsentThatApply) {
    // Just the privacy link is configured, so the row for the terms must be missing.
    WriteAsset("config/Services.json", R"({"privacyUrl": "https://example.org/privacy"})");
    LaunchIntoHub();
    Do("tap OnPauseBtn; until popup SettingPopup; wait 0.5");
    EXPECT_THAT(Texts(), Not(Contains("Terms of use")));
    EXPECT_THAT(Texts(), Not(Contains("Ad privacy")));
    ClearEvents();
    Do("tap Privacy; wait 0.1");
    EXPECT_EQ(Events("device").at(0)["url"].As<std::string>(), "https://example.org/privacy");
    EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace orbwright
