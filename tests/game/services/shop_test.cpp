// The coin shop and the offer that leads to it, tapped as a player would.
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "game/levelscreen/popup_game.h"
#include "services/offers/package_offers.h"
#include "services/shop/buy_coins_popup.h"
#include "services_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Writes a small shop of its own into the game's configuration, opens it through the coin
// counter's button, and compares what the player owns before and after each tap. Sell has to come
// before OpenShop, because the launch reads the files that it writes. What is owned is a Purse of
// coins and two booster stocks, so one comparison covers both the price and the goods. The later
// tests kill and relaunch the game to see that a charged purchase is handed over at the next
// start, and only once. A second fixture covers the offer that a level shows and that leads to the
// same shop.
class ShopTest : public ServicesTest {
protected:
    // Few enough rows that all can be tapped without scrolling.
    void Sell(std::string_view rows) const {
        // Doubled braces come out of fmt::format as single ones, and only the lone pair takes the
        // rows. The starter pack brings 800 coins and 50 more from its item list.
        WriteAsset("config/GameConfiguration.json", fmt::format(R"({{"IapItems": [{}],
            "StarterPack": {{"AwardCoinNum": 800}},
            "StarterPackAwardItemList": [{{"StoreId": "carryItem_1", "param1": "3"}}, {{"StoreId": "num_coins", "param1": "50"}},
                {{"StoreId": "num_boosters_1", "param1": "2.9"}}, {{"StoreId": "num_boosters_2", "param1": "1"}}]}})",
                                                                rows));
        // Replaces the scene that the base fixture wrote, to add the Tips object beside the
        // counter.
        WriteAsset("scenes/LevelScreen.xml", R"(<Scene>
            <Camera name="Main Camera" at="0,0,-10"/>
            <Canvas name="Canvas">
              <Object name="Counter" extends="Ui/CoinCounter" anchor="top-left" at="230,-100"/>
              <Object name="Tips" extends="Ui/Messages:Tips"/>
            </Canvas>
            <BaseScreen name="LevelScreen" Canvas="#Canvas"/>
          </Scene>)");
    }
    void OpenShop() {
        LaunchQuietly(20);
        Do("tap OnBuyButtonPressed; until popup BuyCoinsPopup; wait 0.5");
    }
    // Spending the whole balance first makes the amount added the exact new balance.
    static void SetCoins(int coins) {
        Player().SpendCoins(Player().GetCoins());
        Player().AddCoins(coins);
    }
    // Coins, the stock of booster 1, and that of booster 2.
    using Purse = std::array<int, 3>;
    static Purse Owned() {
        return {Player().GetCoins(), Store().GetInt("num_boosters_1"), Store().GetInt("num_boosters_2")};
    }

    static constexpr std::string_view kPack = R"({"StoreId": "pack", "NumCoins": 500, "param1": "$0.99"})";
};

TEST_F(ShopTest, BoostersAreSoldUpToTheCapAndARefusalCostsNothing) {
    // In prop12, param1 lists the boosters and param2 how many of each: three of booster 1 and
    // four of booster 2. The last two rows have lists that do not match or do not parse.
    Sell(R"({"StoreId": "prop1", "NumCoins": 5, "castGold": 100, "param1": "100"},
            {"StoreId": "prop12", "castGold": 100, "param1": "1,2", "param2": "3,4"},
            {"StoreId": "prop_uneven", "castGold": 100, "param1": "1,2", "param2": "3"},
            {"StoreId": "prop_garbled", "castGold": 100, "param1": "1,2", "param2": "3,x"})");
    OpenShop();
    struct Case {
        std::string row;
        Purse before, after;
        std::string tip;
    };
    // The cap is 99 and cuts a sale short without lowering a larger stock: 97 + 4 gives 99, while
    // 120 stays 120. A sale is refused at the cap only if no booster in it has room, so {120, 10}
    // sells and {120, 99} does not. With 99 coins and a full stock the tip is about the gold, so
    // the price is checked before the cap.
    for (const auto& [row, before, after, tip] :
         std::vector<Case>{{"prop1", {100, 0, 0}, {0, 5, 0}, ""},
                           {"prop1", {150, 97, 0}, {50, 99, 0}, ""},
                           {"prop1", {100, 99, 0}, {100, 99, 0}, "Item max!"},
                           {"prop1", {99, 99, 0}, {99, 99, 0}, "Gold not enough !"},
                           {"prop12", {250, 1, 97}, {150, 4, 99}, ""},
                           {"prop12", {100, 120, 10}, {0, 120, 14}, ""},
                           {"prop12", {100, 120, 99}, {100, 120, 99}, "Item max!"},
                           {"prop12", {99, 0, 0}, {99, 0, 0}, "Gold not enough !"},
                           {"prop_uneven", {100, 0, 0}, {100, 0, 0}, "Bug: param1 param2 length!"},
                           {"prop_garbled", {100, 0, 0}, {100, 0, 0}, "Bug: param1 param2 info !"}}) {
        SCOPED_TRACE(row + testing::PrintToString(before));
        SetCoins(before[0]);
        Store().SetInt("num_boosters_1", before[1]);
        Store().SetInt("num_boosters_2", before[2]);
        Do(fmt::format("wait 2; tap {}; wait 0.5", row));
        EXPECT_EQ(Owned(), after);
        if (tip.empty()) continue;
        EXPECT_THAT(Texts(), Contains(tip));
    }
}

TEST_F(ShopTest, FreeUseRunsFromNowOrFromTheEndOfWhatIsLeft) {
    Sell(R"({"StoreId": "InnocentTemp2", "NumCoins": 3600, "castGold": 100, "param1": "100"})");
    Do("put num_coins int 399");
    OpenShop();
    // The stored value is the second at which the free use ends. Bought at 10:00 it ends at 11:00;
    // at 10:50 the 600 seconds left and 3600 more make 4200, until 12:00. By 13:00 it has run out,
    // so the count starts from now. At 13:30 the 99 coins left cannot pay, and half of the last
    // hour remains.
    for (const auto& [time, left] : {std::pair{"10:00", 3600}, {"10:50", 4200}, {"13:00", 3600}, {"13:30", 1800}}) {
        Do(fmt::format("clock 2024-03-06T{}:00 frozen; tap InnocentTemp2; wait 1", time));
        EXPECT_EQ(Store().GetInt("InnocentTemp2") - TimeHelper::GetTimeSecond(), left) << time;
    }
    EXPECT_EQ(Player().GetCoins(), 99);
}

TEST_F(ShopTest, OnlyAPaidCoinPackIsGrantedAndPausesTheAds) {
    Sell(kPack);
    OpenShop();
    // Both products are tried with a purchase that is cancelled and again with one that fails.
    Do("purchase cancel; tap pack; wait 1; tap BuyStarter; wait 1; purchase fail; tap pack; wait 1; tap BuyStarter; "
       "wait 1");
    EXPECT_EQ(Owned(), (Purse{200, 0, 0}));
    EXPECT_EQ(Player().GetBuyCoinTimes(), 0);

    // The frozen clock lets the recharge time be compared as text after the wait, and four seconds
    // let the coins finish flying, so that the counter reads 700.
    Do("clock 2024-03-06T11:00:00 frozen; purchase ok; tap pack; wait 4");
    EXPECT_EQ(Player().GetCoins(), 700);
    EXPECT_THAT(Texts(), Contains("700"));
    EXPECT_EQ(Player().GetBuyCoinTimes(), 1);
    // Seven levels past the 20 that OpenShop launches with.
    EXPECT_EQ(Player().SkipStimulateLastLevel.Value(), 27);
    EXPECT_EQ(Player().RechargeTime.Value(), DateUtil::NowText());
    EXPECT_THAT(SentTo("Tracking"), Contains("Buy_Coin_Finish").Times(1));
}

TEST_F(ShopTest, TheStarterPackIsSoldOnceAndReachesTheProfile) {
    Sell(kPack);
    Do("put num_boosters_2 int 99");
    OpenShop();
    const int carried = Player().GetCarryItem(1);
    Do("tap BuyStarter; wait 1");
    EXPECT_THAT(Popups(), IsEmpty());
    // 200 + 800 + 50 coins make 1050. The boosters' "2.9" and "1" bring 3 and 2, which fits the
    // whole part plus one. Unlike a sale for coins, the pack goes past the cap, from 99 to 101.
    EXPECT_EQ(Owned(), (Purse{1050, 3, 101}));
    EXPECT_EQ(Player().GetCarryItem(1), carried + 3);
    // Only what was stored survives the kill, so the missing offer shows that the sale was saved.
    Do("kill");
    OpenShop();
    EXPECT_THAT(Texts(), Not(Contains("Starter pack")));
}

TEST_F(ShopTest, ItOpensOnceAndStaysUntilTheStoreHasAnswered) {
    Sell(kPack);
    OpenShop();
    Do("tap Purse; wait 1");
    int sold = 0;
    const Ref<BuyCoinsPopup> shop = FindComponent<BuyCoinsPopup>();
    // No frame runs between the two presses and the closing, so all three happen before the store
    // can answer. The second press must not start another purchase, and the popup must stay open.
    for (int press = 0; press < 2; ++press) shop->AskStore({}, {Owner(), [&sold] { ++sold; }});
    shop->OnCloseButtonPressed();
    Do("wait 1");
    EXPECT_EQ(sold, 1);
    EXPECT_THAT(Popups(), ElementsAre("BuyCoinsPopup"));
}

// The store charges on the tap and answers on a later frame: a purchase cut off in between reaches the player at the
// next start, once.
TEST_F(ShopTest, AKillAtAnyFrameOfAPurchaseNeitherLosesNorDoublesGoods) {
    // The pack goes in as an argument, whose braces fmt leaves alone; the row in the format string
    // needs its own doubled.
    Sell(fmt::format(R"({}, {{"StoreId": "prop12", "castGold": 100, "param1": "1,2", "param2": "3,4"}})", kPack));
    constexpr Purse kBefore{200, 0, 0};
    for (const auto& [button, bought] :
         {std::pair{"pack", Purse{700, 0, 0}}, {"prop12", {100, 3, 4}}, {"BuyStarter", {1050, 3, 2}}}) {
        Purse seen = kBefore;
        // Until some frames after the goods first came.
        for (int frames = 0, boughtFor = 0; boughtFor < 3; ++frames, boughtFor += seen == bought ? 1 : 0) {
            ASSERT_LT(frames, 40);
            SCOPED_TRACE(fmt::format("{} after {} frames", button, frames));
            // Every run starts from the same stored state, written while no game is running.
            // Clearing isStarter puts the starter pack back on sale.
            Do("put num_coins int 200; put num_boosters_1 int 0; put num_boosters_2 int 0; put isStarter int 0");
            OpenShop();
            Do(fmt::format("tap {}", button));
            for (int frame = 0; frame < frames; ++frame) game.Step();
            // Charged by the store, or paid in coins.
            const bool paid = !game.platform.purchases.Unfinished().empty() || Owned() == bought;
            Do("kill");
            LaunchQuietly(20);
            seen = Owned();
            EXPECT_EQ(seen, paid ? bought : kBefore);
            // A second restart must add nothing to what the first one handed over.
            Do("kill");
            LaunchQuietly(20);
            EXPECT_EQ(Owned(), seen);
            // Of the three purchases only the starter pack ends on 1050 coins, so its mark must be
            // set exactly then.
            EXPECT_EQ(Store().GetInt("isStarter") == 1, seen[0] == 1050);
            EXPECT_THAT(Purchases().Unfinished(), IsEmpty());
            Do("kill");
        }
    }
}

TEST_F(ShopTest, EveryProductSoldForMoneyIsHandedOverAtTheNextStartWithItsMarks) {
    struct Case {
        std::string product;
        int coins;
        std::string mark;
    };
    LaunchQuietly(20);
    const GameConfiguration& shipped = Config().game;
    const LevelAwardCfg& bag = Config().awards.LevelBagList[0];
    // The cases hold copies of the names and amounts, so the table does not depend on the
    // configuration after the kill.
    const std::vector<Case> cases{
        {"coins_500", 500, "buy_coin_times"},
        {shipped.NewcomerPackage.StoreId, shipped.NewcomerPackage.CoinNum, "is_buy_newcomer_package"},
        {shipped.WeekendPackage.StoreId, shipped.WeekendPackage.CoinNum, "buy_weekend_package_time"},
        {shipped.DontGaveUpPack.StoreId, shipped.DontGaveUpPack.CoinNum, "buy_coin_times"},
        {"dont_miss_coins", GameplayConstants::buy_coin_num + GameplayConstants::give_coin_num, "buy_coin_times"},
        {bag.StoreId, bag.CoinNum, LevelBagOffer::BoughtKey(bag.id)},
    };
    Do("kill");
    for (const auto& [product, coins, mark] : cases) {
        SCOPED_TRACE(product);
        Do(fmt::format("put num_coins int 200; put {} int 0", mark));
        // The charge is made while no game runs, so the goods can only come from the next start.
        game.platform.purchases.Charge({product, "", ""});
        LaunchQuietly(20);
        EXPECT_EQ(Player().GetCoins(), 200 + coins);
        // A mark may be a number or a text, and either form counts as set.
        EXPECT_TRUE(Store().GetInt(mark) > 0 || !Store().GetString(mark).empty());
        EXPECT_THAT(Purchases().Unfinished(), IsEmpty());
        Do("kill");
    }
}

class RemoveAdsOffer : public PopupGame {
protected:
    void SetUp() override {
        WriteWinnable(12);
        Do("put screen_request_times int 2");
        LaunchIntoHub(12);
    }
    void StartLevel() { Do("level 12; wait 8"); }
    static constexpr const char* kToggle = "Don't show again today";
};

TEST_F(RemoveAdsOffer, TheLevelsGiftsWaitForItAndOkLeadsToTheShop) {
    Player().IsShowDontGaveUpRewards.SetValue(true);
    StartLevel();
    EXPECT_THAT(Popups(), ElementsAre("RemoveAdsPop"));
    // The gifts' flag stays up while the offer is open and is cleared once the player has answered
    // it.
    EXPECT_TRUE(Player().IsShowDontGaveUpRewards.Value());
    Do("tap Ok; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("BuyCoinsPopup"));
    EXPECT_FALSE(Player().IsShowDontGaveUpRewards.Value());
    EXPECT_EQ(Store().GetInt("Remove_ad_click_ok"), 1);
    Do("tap OnCloseButtonPressed; wait 1");
    EXPECT_EQ(OfLevel("shots"), 2);
    // With both popups closed the level must take a shot again.
    EXPECT_TRUE(Do("shoot 60")["fired"].As<bool>());
}

TEST_F(RemoveAdsOffer, FromItsSecondShowingItCanBeDeclinedForTheDay) {
    StartLevel();
    EXPECT_THAT(Texts(), Not(Contains(kToggle)));
    Do("tap CloseButton; wait 1");
    StartLevel();
    Do("tap NotToday; tap CloseButton; wait 1");
    EXPECT_EQ(Store().GetInt("Remove_ad_click_x"), 2);
    StartLevel();
    EXPECT_THAT(Popups(), IsEmpty());

    // A new day brings the offer back and starts its count over, so the toggle is missing again,
    // as on a first showing.
    Do("clock 2024-03-07T09:00:00");
    StartLevel();
    EXPECT_THAT(Popups(), ElementsAre("RemoveAdsPop"));
    EXPECT_THAT(Texts(), Not(Contains(kToggle)));
}

}  // namespace
}  // namespace orbwright
