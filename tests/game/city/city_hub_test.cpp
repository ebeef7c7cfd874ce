// The city on the hub: the box that counts the next building's books, the book that a first win flies into it, the
// building that then flies into the city button, and the book at stake when the shots run out.
#include <fmt/format.h>

#include "city/city_manager.h"
#include "engine/engine.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "game/levelscreen/popup_game.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::Not;

class CityHubTest : public PopupGame {
protected:
    // From the hub's play button to the hub again.
    void WinFromTheHub() {
        Do("tap PlayButton; until popup StartGamePopup; tap Play; until scene GameScreen; autoplay; until popup "
           "WinPopup");
        Do("wait 4; tap OnCloseButtonPressed; until scene LevelScreen");
    }
    static int BooksOf(int id) { return Store().GetInt(fmt::format("cityBookNum{}", id)); }
};

TEST_F(CityHubTest, AFirstWinFromLevelTwentyFliesABookToTheBoxAndTheFinishedBuildingToTheCityButton) {
    WriteWinnable(20);
    AlreadyRated();
    Do("put freeCoinsPop int 1");
    SignedInToday();
    LaunchIntoHub(19);
    EXPECT_TRUE(Shown("Locked"));
    EXPECT_FALSE(Shown("CityButton"));
    Do("kill");
    LaunchIntoHub(20);
    EXPECT_TRUE(Shown("CityButton"));
    EXPECT_THAT(Texts(), Contains("0/1"));

    WinFromTheHub();
    // The hood's show comes first; the book is the building's as soon as its own show begins.
    Do("wait 1.8");
    EXPECT_EQ(BooksOf(1), 1);
    EXPECT_EQ(Store().GetInt("cityOwedBook"), 0);
    EXPECT_TRUE(Shown("Lock")) << "the hub takes no taps while the book and then the building fly";
    Do("wait 5");
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_THAT(Texts(), Contains("0/2")) << "the box moves on to the next building";
    EXPECT_EQ(CityManager::GetInstanse().cityParticlesData, nullptr);
    EXPECT_EQ(Store().GetString("obtainBooksLevelList"), "20");
    // The greeting ends at the city button, not in the level-start popup.
    EXPECT_TRUE(Shown("CityHand"));
    EXPECT_THAT(Popups(), Not(Contains("StartGamePopup")));
    // Like the other hints, the hand goes away as soon as the player turns to something else.
    Do("tap OnPauseBtn; until popup SettingPopup; wait 0.5");
    EXPECT_FALSE(Shown("CityHand"));
    Do("tap ClickClose; wait 1");

    Do(fmt::format("tap CityButton; until scene {}", kCityScene));
}

TEST_F(CityHubTest, ABookIsNeitherLostByQuittingBeforeTheHubNorDoubledByQuittingDuringItsFlight) {
    WriteWinnable(20);
    AlreadyRated();
    LaunchIntoHub(20);
    Do("tap PlayButton; until popup StartGamePopup; tap Play; until scene GameScreen; autoplay; until popup WinPopup");
    Do("wait 0.1; kill");

    LaunchIntoHub(21);
    Do("wait 0.5");
    EXPECT_EQ(BooksOf(1), 1) << "the owed book is delivered at the next visit";
    Do("kill");
    LaunchIntoHub(21);
    Do("wait 6");
    EXPECT_EQ(BooksOf(1), 1);
    EXPECT_EQ(BooksOf(2), 0);
    EXPECT_THAT(Texts(), Contains("0/2"));
}

TEST_F(CityHubTest, BackFromTheCityTheIntroductionPointsAtThePlayButton) {
    SignedInToday();
    LaunchIntoHub(21);
    TempData().GuideStep = GuideStep::levelBtn;
    Globals::Instance()->LoadScene(kHubScene, true, false);
    Do("until scene LevelScreen; wait 1");
    EXPECT_THAT(Popups(), Contains("GuideCityBuildPop"));
    EXPECT_EQ(TempData().GuideStep, GuideStep::enterGame);
    // The level-start popup takes the introduction to its own Play button, where it ends.
    Do("tap PlayButton; until popup StartGamePopup");
    EXPECT_EQ(TempData().GuideStep, GuideStep::end);
}

TEST_F(CityHubTest, KillingTheGameAnywhereInTheBooksDeliveryGivesItOnce) {
    WriteWinnable(20);
    AlreadyRated();
    for (float moment = 0; moment < 6; moment += 0.4F) {
        SCOPED_TRACE(fmt::format("killed {} s into the hub", moment));
        Do("put cityBookNum1 int 0; put cityOwedBook int 0; put obtainBooksLevelList string ,");
        LaunchIntoHub(20);
        Do("tap PlayButton; until popup StartGamePopup; tap Play; until scene GameScreen; autoplay; "
           "until popup WinPopup; wait 4; tap OnCloseButtonPressed; until scene LevelScreen");
        Do(fmt::format("wait {}; kill", moment));
        LaunchIntoHub(21);
        Do("wait 6");
        EXPECT_EQ(BooksOf(1), 1);
        EXPECT_EQ(BooksOf(2), 0);
        EXPECT_EQ(Store().GetString("obtainBooksLevelList"), "20");
        Do("kill");
    }
}

TEST_F(CityHubTest, TheBoxAndItsPopupShowTheFinishedCity) {
    for (std::size_t i = 0; i < CityManager::cityBooksMaxNumList.size(); ++i)
        Do(fmt::format("put cityBookNum{} int {}", i + 1, CityManager::cityBooksMaxNumList[i]));
    LaunchIntoHub(120);
    EXPECT_THAT(Texts(), Contains("coming soom"));
    Do("tap CityTitle; until popup StarCityPop; wait 0.5");
    EXPECT_EQ(FindObject("StarCityPop")->FindDescendant("BookFill")->Get<Image>()->fill, 1);
    Do("tap OnClickClose; wait 1");
    EXPECT_THAT(Popups(), Not(Contains("StarCityPop")));
}

TEST_F(CityHubTest, TheOutOfShotsPopupPutsTheBookAtStakeOnlyWhenTheLevelWouldGiveOne) {
    const struct {
        std::string booksLevels;
        int nextLevel;
        bool atStake;
    } cases[]{{"", 20, true}, {"20", 20, false}, {"", 25, false}};
    for (const auto& each : cases) {
        WriteHopeless(20);
        if (!each.booksLevels.empty()) Do("put obtainBooksLevelList string " + each.booksLevels);
        // Next level 25: level 20 is replayed, and a replay earns no book.
        Enter(20, each.nextLevel);
        ShootAndWaitFor("OutOfBubblesPopup");
        const Ref<Object> popup = FindObject("OutOfBubblesPopup");
        EXPECT_EQ(popup->FindDescendant("CityBook")->IsActiveSelf(), each.atStake)
            << each.booksLevels << " " << each.nextLevel;
        Do("kill");
    }
}

}  // namespace
}  // namespace orbwright
