// The city's buildings, books and awards as they are kept and stored.
#include "city/city_manager.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::ElementsAre;

// Each test starts with the game already launched into the hub, so a test that needs other stored
// values has to kill the game, put them and launch again.
class CityModel : public GameTest {
protected:
    void SetUp() override { LaunchIntoHub(); }
    static CityManager& City() { return CityManager::GetInstanse(); }
    // Reads the count that the city holds in memory, not the stored one; an id without a building
    // throws.
    static int BooksOf(int id) { return City().cityItemData().at(id).cityBookNum; }
    // As the hub's book animation takes it.
    static void ShowOwedBook() {
        // The pointer is cleared after the delivery, so that a later check for null tells whether
        // the next win owed a book of its own.
        City().ReceiveOwedBook();
        City().bookParticlesData = nullptr;
    }
};

TEST_F(CityModel, LevelsFromTwentyOnGiveOneBookEachToTheFirstBuildingShortOfBooks) {
    City().OweBookForWin(19);
    EXPECT_EQ(City().bookParticlesData, nullptr);

    City().OweBookForWin(20);
    ASSERT_NE(City().bookParticlesData, nullptr);
    EXPECT_EQ(City().bookParticlesData->cityId, 1);
    ShowOwedBook();
    EXPECT_EQ(BooksOf(1), 1);
    EXPECT_TRUE(City().isGuideHand);
    // Building 1 needs a single book, so this first one already completes it.
    EXPECT_EQ(City().cityParticlesData->cityId, 1);

    // Building 1 is complete though not built: the next books go to building 2, then 3.
    for (const int level : {20, 21, 22, 23}) {
        // Level 20 has given its book and owes none, so the pointer stays null. Levels 21 and 22
        // fill building 2, which takes two, and 23 starts building 3.
        City().OweBookForWin(level);
        if (City().bookParticlesData != nullptr) ShowOwedBook();
    }
    EXPECT_THAT(City().obtainBooksLevelList(), ElementsAre(20, 21, 22, 23));
    EXPECT_EQ(BooksOf(2), 2);
    EXPECT_EQ(BooksOf(3), 1);
    EXPECT_EQ(City().GetTargetCityItemData()->cityId, 3);
    // Books now go to building 3, while the building waiting to be built is still 1, ahead of the
    // equally full 2.
    EXPECT_EQ(City().GetIsCreateCityItem()->cityId, 1);
    EXPECT_TRUE(City().IsGuide());
    EXPECT_EQ(Store().GetString("obtainBooksLevelList"), "20,21,22,23");
    EXPECT_EQ(Store().GetInt("cityBookNum2"), 2);
}

TEST_F(CityModel, ABookWonJustBeforeTheGameIsKilledIsStillDelivered) {
    City().OweBookForWin(20);
    // What a frame changes is stored at its end.
    game.Step();
    Do("kill");
    LaunchIntoHub();
    // The hub shows the owed book as soon as its map is laid out.
    Do("wait 0.1");
    EXPECT_EQ(BooksOf(1), 1);
    EXPECT_EQ(City().bookParticlesData, nullptr);
    game.Step();
    Do("kill");
    LaunchIntoHub();
    Do("wait 0.1");
    EXPECT_EQ(City().bookParticlesData, nullptr);
    EXPECT_EQ(BooksOf(1), 1);
}

TEST_F(CityModel, StoredListsSkipWhatIsNotANumber) {
    Do("kill");
    Do("put obtainBooksLevelList string 20,,x,31,4a,22");
    LaunchIntoHub();
    // A bad entry is dropped whole, so "4a" does not become 4, and the numbers after it are still
    // read in their order.
    EXPECT_THAT(City().obtainBooksLevelList(), ElementsAre(20, 31, 22));
    City().SetObtainBooksLevelList({20});
    EXPECT_EQ(Store().GetString("obtainBooksLevelList"), "20");
}

TEST_F(CityModel, AwardsUnlockOneAfterAnotherAsBuildingsAreBuilt) {
    const auto& awards = Config().awards.cityAwardList;
    ASSERT_GE(awards.size(), 2U);
    const int coins = Player().GetCoins();
    // All buildings have their books, but only those up to the first award's cityNum are built:
    // the first award is due and the second is not.
    for (auto& [id, item] : City().cityItemData()) {
        item.cityBookNum = item.cityBookMax;
        item.cityIsComplete = id <= awards[0].cityNum ? 1 : 0;
    }
    City().SetCityItemData();
    ASSERT_TRUE(City().IsAwardClaimable());
    City().ClaimAward();
    EXPECT_EQ(Player().GetCoins(), coins + awards[0].CoinNum);
    EXPECT_THAT(City().awardLingqvList(), ElementsAre(awards[0].cityNum));
    EXPECT_EQ(City().AwardOnOffer(), &awards[1]);
    EXPECT_FALSE(City().IsAwardClaimable());

    // The step is set before the second award falls due, so the introduction alone holds it back;
    // ending it is the only change before the last check.
    TempData().GuideStep = GuideStep::quitBtn;
    City().cityItemData().at(awards[1].cityNum).cityIsComplete = 1;
    City().SetCityItemData();
    EXPECT_FALSE(City().IsAwardClaimable()) << "while the introduction runs";
    TempData().GuideStep = GuideStep::end;
    EXPECT_TRUE(City().IsAwardClaimable());
}

}  // namespace
}  // namespace orbwright
