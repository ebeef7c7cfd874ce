/*
 * Checks when the newcomer package, the weekend package, the level bag and the free coins are
 * offered, and that a purchase is granted once and whole. Time is moved by setting the clock,
 * often a few seconds before a deadline that the test then waits past. Most restarts are kills, so
 * what is found afterwards must already have been stored. Greetings are either opened by the
 * launch or called on the map directly, with the day's sign-in marked as done so that it does not
 * come first.
 */
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "game/levelscreen/popup_game.h"
#include "map/map_system.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OffersTest : public PopupGame {
protected:
    // 9 March 2024 is a Saturday.
    void ComeBackAt(std::string_view dayAndTime) {
        Do(fmt::format("kill; clock 2024-03-{}", dayAndTime));
        SignedInToday();
        Do("launch; until scene LevelScreen");
    }
    // The popups that the greeting opens at that level.
    std::vector<std::string> GreetAt(int level) {
        SignedInToday();
        Player().NextLevel.SetValue(level);
        MapSystem::Instance()->OnFucusCurLevelOpenStartGamePopUp(false, true);
        Do("wait 1");
        return Popups();
    }
};

TEST_F(OffersTest, TheNewcomerButtonShowsForThreeDaysFromLevel14) {
    LaunchIntoHub(13);
    EXPECT_FALSE(FindObject("NewcomerPackage"));
    EXPECT_EQ(Player().StartNewcomerPackageTime.Value(), "");
    // Three days from this moment end on 9 March at 10:00:00. The return at 09:59:40 is 20 seconds
    // early, and a wait of 23 passes the end.
    Do("quit; clock 2024-03-06T10:00:00 frozen");
    LaunchIntoHub(14);
    EXPECT_EQ(TempData().UserEnterLevel, 14);
    ComeBackAt("09T09:59:40");
    EXPECT_TRUE(FindObject("NewcomerPackage"));
    Do("wait 23");
    EXPECT_FALSE(FindObject("NewcomerPackage"));
}

TEST_F(OffersTest, TheGreetingOffersTheNewcomerPackageInPlaceOfTheNextLevel) {
    Do("put freeCoinsPop int 1");
    LaunchIntoHub(14);
    // The level and whether the package is expected. The order matters: 14 offers it on the first
    // greeting but not on the second, while 36 offers it both times.
    const std::pair<int, bool> visits[]{{14, true}, {14, false}, {26, false}, {36, true},
                                        {36, true}, {37, false}, {46, true}};
    for (const auto& [level, offered] : visits) {
        ASSERT_THAT(GreetAt(level), ElementsAre(offered ? "NewcomerPackagePopup" : "StartGamePopup")) << level;
        Do("tap CloseButton; wait 1");
        EXPECT_THAT(Popups(), IsEmpty());
    }
    // By now the three days are over, so 56 brings the ordinary start popup although 36 and 46
    // brought the package.
    Do("clock 2024-03-11T10:00:00");
    EXPECT_THAT(GreetAt(56), ElementsAre("StartGamePopup"));
}

TEST_F(OffersTest, TheGreetingGoesOnToTheFreeCoinsOnlyOnce) {
    LaunchIntoHub(15);
    EXPECT_THAT(GreetAt(15), ElementsAre("StartGamePopup"));
    Do("tap CloseButton; wait 1");
    // Opens the newcomer package; closing it is what leads on to the free coins.
    GreetAt(36);
    Do("tap CloseButton; until popup FreeCoinPopup; wait 1; tap CloseButton; wait 1");
    EXPECT_THAT(Popups(), IsEmpty());
    Do("clock 2024-03-07T10:00:00");
    EXPECT_THAT(GreetAt(37), ElementsAre("StartGamePopup"));
}

TEST_F(OffersTest, TheNewcomerPackageIsGrantedOnlyOnceBoughtAndThenWhole) {
    // Gives the package known contents, with 50 coins among the items to tell them from the coins
    // of the package itself.
    WriteAsset("config/AwardConfiguration.json", R"({"awardItemList": [{"id": 101, "item": [
        {"ItemID": "num_boosters_2", "ItemNum": 3}, {"ItemID": "carryItem_1", "ItemNum": 2},
        {"ItemID": "num_coins", "ItemNum": 50}]},
        {"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}, {"id": 102}, {"id": 103}]})");
    // The pass cards name rewards that this list leaves out, and have no part in the package.
    WriteAsset("config/PassCardConfiguration.json", R"({"PassCards": []})");
    Do("put num_boosters_2 int 98; put freeCoinsPop int 1");
    LaunchIntoHub(14);
    Do("tap NewcomerPackage; until popup NewcomerPackagePopup; wait 0.5");
    EXPECT_THAT(EventNames("analytics"), Contains("Click_Newgift"));
    // A cancelled, a failed and an offline purchase must each leave the 200 coins as they were.
    Do("purchase cancel; tap Buy; wait 1; purchase fail; tap Buy; wait 1");
    Do("purchase ok; network off; tap Buy; until popup CutOffNetPop; network on; wait 0.5; tap Ok; wait 1");
    EXPECT_EQ(Coins(), 200);

    Do("tap Buy; until popup ShowAwardTips");
    EXPECT_FALSE(FindObject("NewcomerPackage"));
    EXPECT_EQ(Player().GetCarryItem(1), 6);
    ComeBackAt("06T11:00:00");
    // 200 at the start, 1000 from the package and 50 from its item list. The boosters go from 98
    // to 101, so they are not cut at 99.
    EXPECT_EQ(Coins(), 1250);
    EXPECT_EQ(Store().GetInt("num_boosters_2"), 101);
    // Level 36 would offer the package again if it had not been bought.
    EXPECT_THAT(GreetAt(36), ElementsAre("StartGamePopup"));
}

TEST_F(OffersTest, TheStarterPacksChestShowsWhatWasBought) {
    LaunchIntoHub(10);
    Do("tap OnBuyButtonPressed; until popup BuyCoinsPopup; tap BuyStarter; until popup ShowAwardTips; wait 1");
    EXPECT_EQ(FindObject("Item1")->Get<Image>()->sprite, TempDataManager::GetItemIcon("num_coins"));
    EXPECT_EQ(FindObject("Item2")->Get<Image>()->sprite, TempDataManager::GetItemIcon("carryItem_1"));
}

TEST_F(OffersTest, AKillAtAnyFrameOfAPackagesPurchaseLeavesItWholeOrOnSale) {
    Do("put freeCoinsPop int 1; clock 2024-03-09T10:00:00");
    SignedInToday();
    LaunchIntoHub(31);
    // On a Saturday the weekend package opens by itself, and it has to be closed before the
    // buttons can be tapped.
    Do("until popup WeekendPackagePopup; tap CloseButton; wait 1");
    for (const std::string package : {"NewcomerPackage", "WeekendPackage"}) {
        const int coins = Coins();
        const int boosters = Store().GetInt("num_boosters_1");
        // Each pass kills the game one frame later after the tap on Buy, and the loop ends with
        // the first pass that leaves the coins paid.
        for (int frames = 0; Coins() == coins; ++frames) {
            ASSERT_LT(frames, 30) << package;
            Do(fmt::format("tap {0}; until popup {0}Popup; wait 0.5; tap Buy", package));
            for (int frame = 0; frame < frames; ++frame) game.Step();
            // Charged but not yet answered, the package is handed over at the next start.
            const PurchaseItem& sold =
                package == "NewcomerPackage" ? Config().game.NewcomerPackage : Config().game.WeekendPackage;
            // Has to be read before the kill. With no purchase pending, the coins shown now must
            // survive the restart; with one pending, the package's coins are expected on top.
            const int seen = game.platform.purchases.Unfinished().empty() ? Coins() : coins + sold.CoinNum;
            ComeBackAt("09T11:00:00");
            EXPECT_EQ(Coins(), seen);
            EXPECT_EQ(Store().GetInt("num_boosters_1") > boosters, seen > coins);
            // The button remains exactly when nothing was paid, so the package is never both owned
            // and on sale.
            EXPECT_EQ(static_cast<bool>(FindObject(package)), seen == coins);
        }
    }
}

TEST_F(OffersTest, BuyingTheNewcomerPackageEndsTheGreeting) {
    SignedInToday();
    LaunchIntoHub(36);
    GreetAt(36);
    Do("tap Buy; wait 6");
    EXPECT_EQ(Coins(), 1200);
    // After a purchase no further offer follows, unlike after closing the package.
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(OffersTest, TheWeekendPackageOpensByItselfOnceADayFromLevel30) {
    Do("clock 2024-03-09T10:00:00");
    LaunchIntoHub(29);
    EXPECT_FALSE(FindObject("WeekendPackage"));
    Do("quit");
    SignedInToday();
    LaunchIntoHub(30);
    Do("wait 3");
    EXPECT_THAT(Popups(), ElementsAre("WeekendPackagePopup"));
    EXPECT_THAT(Texts(), Contains("2 Day"));
    // The sign-in waits its turn: it is marked as opened once the weekend popup has been closed.
    EXPECT_FALSE(TempData().OpenedSigninPop);
    Do("tap CloseButton; wait 1");
    EXPECT_TRUE(TempData().OpenedSigninPop);

    // Later on the same Saturday the popup stays away, and on Sunday it opens once more.
    ComeBackAt("09T20:00:00");
    EXPECT_THAT(Popups(), IsEmpty());
    ComeBackAt("10T23:59:40");
    Do("until popup WeekendPackagePopup; wait 0.5; tap CloseButton; wait 1");
    EXPECT_THAT(Texts(), Contains("1 Day"));
    // Runs past midnight into Monday, when the button has to vanish from a hub that is already
    // open.
    Do("wait 22");
    EXPECT_FALSE(FindObject("WeekendPackage"));
}

TEST_F(OffersTest, TheWeekendPackageArrivesAtMidnightAndSellsOnceAWeek) {
    Do("clock 2024-03-08T23:59:40");
    SignedInToday();
    LaunchIntoHub(30);
    EXPECT_FALSE(FindObject("WeekendPackage"));
    // The wait carries the open hub from Friday into Saturday, so the button must appear without a
    // relaunch.
    Do("wait 23; tap WeekendPackage; until popup WeekendPackagePopup; wait 0.5; tap Buy; until popup ShowAwardTips");
    EXPECT_THAT(EventNames("analytics"), Contains("Click_Weekend_sale"));
    EXPECT_FALSE(FindObject("WeekendPackage"));
    ComeBackAt("10T10:00:00");
    EXPECT_EQ(Coins(), 2200);
    EXPECT_FALSE(FindObject("WeekendPackage"));
    // The next Saturday puts the package on sale again, although it was bought the week before.
    ComeBackAt("16T10:00:00");
    EXPECT_THAT(Popups(), ElementsAre("WeekendPackagePopup"));
}

TEST_F(OffersTest, TheLevelBagIsOfferedForHalfAnHourEachWeekdayUntilItIsBought) {
    Do("clock 2024-03-07T10:00:00 frozen");
    LaunchIntoHub(5);
    // Minutes and seconds are shown without padding, so a full half hour reads 30:0 and five
    // seconds read 0:5.
    EXPECT_THAT(Texts(), Contains("30:0"));
    Do("tap LevelBag; until popup LevelBagPopup; clock 2024-03-07T10:29:55 frozen; wait 1.5");
    EXPECT_THAT(Texts(), Contains("0:5"));
    // At the end of the half hour the open popup must close by itself, along with its button.
    Do("clock 2024-03-07T10:30:00 frozen; wait 1.5");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(FindObject("LevelBag"));
    // Ten minutes past the end on the same day, and then a Saturday, when there is no bag.
    for (const std::string_view tooLate : {"07T10:40:00", "09T10:00:00"}) {
        ComeBackAt(tooLate);
        EXPECT_FALSE(FindObject("LevelBag")) << tooLate;
    }

    // Monday starts a new half hour, since the bag was not bought on Thursday.
    ComeBackAt("11T10:00:00");
    Do("tap LevelBag; until popup LevelBagPopup; wait 0.5; tap Buy; until popup ShowAwardTips");
    EXPECT_FALSE(FindObject("LevelBag"));
    ComeBackAt("12T10:00:00");
    // 200 at the start plus 500 from the bag, which is not offered again on Tuesday.
    EXPECT_EQ(Coins(), 700);
    EXPECT_FALSE(FindObject("LevelBag"));
}

}  // namespace
}  // namespace orbwright
