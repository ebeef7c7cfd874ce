// The city screen: building with books, the award box and its popup, the newcomer's hands, and the guide overlay that
// other screens open on their buttons.
#include <fmt/format.h>

#include "city/city_manager.h"
#include "city/city_popups.h"
#include "city/city_screen.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CityScreenGame : public GameTest {
protected:
    // Stored books per building, from building 1, and how many of them are built.
    void LaunchIntoCity(std::vector<int> books, int built = 0) {
        for (int id = 1; const int count : books) {
            Do(fmt::format("put cityBookNum{} int {}", id, count));
            if (id <= built) Do(fmt::format("put cityIsComplete{} int 1", id));
            ++id;
        }
        LaunchIntoHub(30);
        OpenCity();
    }
    // As the hub's city button does it.
    void OpenCity() {
        Globals::Instance()->LoadScene(kCityScene, true, false);
        Do("until scene CityScreen");
    }
    static Ref<CityScreen> Screen() { return CityScreen::Current(); }
    static CityManager& City() { return CityManager::GetInstanse(); }
};

TEST_F(CityScreenGame, TheFirstBuildZoomsInStoresTheBuildingAndSendsTheNewcomerBackToPlay) {
    LaunchIntoCity({1});
    EXPECT_TRUE(Shown("Outline1"));
    EXPECT_FALSE(Shown("Building1"));
    EXPECT_TRUE(Shown("RedPoint"));
    EXPECT_TRUE(Shown("GuideHand"));
    EXPECT_THAT(Texts(), Contains("0/1"));

    const int coins = Player().GetCoins();
    Do("tap BuildButton; wait 0.3");
    EXPECT_FALSE(Shown("GuideHand"));
    EXPECT_EQ(FindObject("DragonPanel")->Alpha(), 0) << "the dragons step aside";
    EXPECT_TRUE(Screen()->IsBusy());
    // The building stands, and is stored, once the zoom has reached its plot.
    Do("wait 0.3");
    EXPECT_TRUE(Shown("Building1"));
    EXPECT_FALSE(Shown("Outline1"));
    EXPECT_FALSE(Shown("RedPoint"));
    EXPECT_EQ(Store().GetInt("cityIsComplete1"), 1);

    // After the zoom-out the award box lands, opens and flies into its popup, which has already paid.
    Do("wait 2");
    EXPECT_FALSE(Screen()->IsBusy());
    EXPECT_TRUE(Shown("DragonPanel"));
    EXPECT_FALSE(Shown("CloseGuideHand")) << "not before the award";
    Do("until popup CityAwardTips");
    const CityAward& first = Config().awards.cityAwardList[0];
    EXPECT_EQ(Player().GetCoins(), coins + first.CoinNum);
    EXPECT_THAT(City().awardLingqvList(), ElementsAre(first.cityNum));
    EXPECT_EQ(Store().GetInt("dragon_drop_num"), 1);
    EXPECT_EQ(Store().GetString("AawardLingqvList"), "1");
    EXPECT_THAT(Texts(), Contains("1/2"));

    Do("tap Claim; wait 3");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Player().GetCoins(), coins + first.CoinNum) << "the button pays nothing more";
    EXPECT_TRUE(Shown("CloseGuideHand"));
    EXPECT_TRUE(City().cityGuideStartGame);
}

TEST_F(CityScreenGame, KillingTheGameAtAnyMomentOfABuildAndItsAwardNeitherLosesNorDoublesIt) {
    LaunchIntoCity({1});
    // A copy: the configuration is read again at each launch.
    const CityAward first = Config().awards.cityAwardList[0];
    const int coins = Player().GetCoins();
    // Before the building stands nothing is stored; it can still be built.
    Do("tap BuildButton; wait 0.4; kill");
    LaunchIntoHub(30);
    OpenCity();
    EXPECT_TRUE(Shown("RedPoint"));
    EXPECT_EQ(Store().GetInt("cityIsComplete1"), 0);

    // Killed during the box's flight: the award is offered again at the next visit.
    Do("tap BuildButton; wait 3.5; kill");
    LaunchIntoHub(30);
    EXPECT_EQ(Player().GetCoins(), coins);
    EXPECT_THAT(City().awardLingqvList(), IsEmpty());
    OpenCity();
    EXPECT_FALSE(Shown("RedPoint"));

    // Killed in the popup, before its button: everything is granted, once.
    Do("until popup CityAwardTips; wait 0.1; kill");
    LaunchIntoHub(30);
    EXPECT_EQ(Player().GetCoins(), coins + first.CoinNum);
    EXPECT_EQ(Store().GetInt("dragon_drop_num"), 1);
    EXPECT_EQ(Store().GetInt("num_boosters_0"), 1);
    OpenCity();
    Do("wait 3");
    EXPECT_THAT(Popups(), Not(Contains("CityAwardTips")));
    EXPECT_EQ(Player().GetCoins(), coins + first.CoinNum);
}

TEST_F(CityScreenGame, AwardsReachedTogetherComeOneAfterAnotherHoweverOftenTheBoxIsAsked) {
    LaunchIntoCity({1, 2}, 2);
    // The screen asked at its start; more requests while the box flies start nothing more.
    for (int i = 0; i < 3; ++i) {
        Screen()->LingQvAward();
        Do("wait 0.5");
    }
    Do("until popup CityAwardTips");
    EXPECT_THAT(City().awardLingqvList(), ElementsAre(1));
    Screen()->LingQvAward();
    Do("wait 1.7");
    EXPECT_THAT(Popups(), ElementsAre("CityAwardTips"));
    EXPECT_THAT(City().awardLingqvList(), ElementsAre(1));

    Do("tap Claim");
    while (!Popups().empty()) game.Step();
    game.Step();
    EXPECT_TRUE(Shown("AwardBox")) << "the next award's box, at once";
    Do("until popup CityAwardTips");
    EXPECT_THAT(City().awardLingqvList(), ElementsAre(1, 2));
    Do("tap Claim; wait 4");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(City().awardLingqvList(), ElementsAre(1, 2));
    EXPECT_THAT(Texts(), Contains("2/3"));
}

TEST_F(CityScreenGame, AnAwardWithoutCoinsClosesAtItsButton) {
    WriteAsset(
        "config/AwardConfiguration.json",
        R"({"cityAwardList": [{"cityNum": 1, "CoinNum": 0, "item": [{"ItemID": "num_boosters_2", "ItemNum": 3}]}]})");
    LaunchIntoCity({1}, 1);
    const int coins = Player().GetCoins();
    Do("until popup CityAwardTips; tap Claim; wait 1.6");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Player().GetCoins(), coins);
    EXPECT_EQ(Store().GetInt("num_boosters_2"), 3);
}

TEST_F(CityScreenGame, TheGuideOverlayLetsOnlyItsTargetThroughAndLetsGoOfItAtTheFirstTap) {
    LaunchIntoCity({1}, 1);
    Do("until popup CityAwardTips; tap Claim; wait 3");
    Screen()->OpenPopup<GuideCityBuildPop>("Popups/GuideCityBuildPop",
                                           [](GuideCityBuildPop& guide) { guide.Init(FindObject("InfoButton")); });
    Do("wait 0.5");
    // The darkened rest takes the tap.
    Do("tap 100 110; wait 1");
    EXPECT_EQ(Do("state")["scene"].As<std::string>(), "CityScreen");
    EXPECT_THAT(Popups(), ElementsAre("GuideCityBuildPop"));

    // The target's own handler runs, and the overlay closes.
    Do("tap InfoButton; wait 0.1");
    EXPECT_THAT(Popups(), ElementsAre("CityDataPop"));
    Do("wait 0.6; tap OnClickClose; wait 1");
    // A later tap finds nothing left of the overlay.
    Do("tap InfoButton; wait 0.6");
    EXPECT_THAT(Popups(), ElementsAre("CityDataPop"));

    // A target that is not a button is given one.
    Do("tap OnClickClose; wait 1");
    const Ref<Object> plain = FindObject("AwardCount");
    Screen()->OpenPopup<GuideCityBuildPop>("Popups/GuideCityBuildPop",
                                           [&plain](GuideCityBuildPop& guide) { guide.Init(plain); });
    EXPECT_TRUE(plain->Get<Control>());
}

TEST_F(CityScreenGame, BuiltBuildingsReplayAtATapAndTheBackButtonWaitsForAnArrivingDragon) {
    LaunchIntoCity({1, 2}, 1);
    Do("until popup CityAwardTips; tap Claim; wait 3");
    ClearEvents();
    Do("tap Building1; wait 0.5; tap Building1");
    EXPECT_THAT(EventNames("sound"), Contains("newcity").Times(1));
    Do("wait 0.8; tap Building1");
    EXPECT_THAT(EventNames("sound"), Contains("newcity").Times(2));
    Do("wait 1.3");

    TempData().DragonDown = true;
    Do("tap BuildButton; tap BackButton; wait 1");
    EXPECT_FALSE(Screen()->IsBusy());
    EXPECT_EQ(Do("state")["scene"].As<std::string>(), "CityScreen");
    TempData().DragonDown = false;
    Do("tap BackButton; until scene LevelScreen");
}

TEST_F(CityScreenGame, WithNothingToBuildTheBuildButtonLeadsBackToTheHub) {
    LaunchIntoCity({1, 1}, 1);
    Do("until popup CityAwardTips; tap Claim; wait 3");
    EXPECT_FALSE(Shown("RedPoint"));
    Do("tap BuildButton; until scene LevelScreen");
}

}  // namespace
}  // namespace orbwright
