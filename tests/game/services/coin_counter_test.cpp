// The coin counter, as the player reads it while coins fly in.
#include "engine/scene/scenes.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "services/shop/buy_coins_widget.h"
#include "services_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Starts the game with 200 coins and a hub that shows a coin counter, then watches the counter's
// number frame by frame while coins fly in. A fly begins either with Grant, which raises the
// balance and then the event, or with a direct call on the counter. Watch steps the game and
// collects the numbers that show, while launched coins are counted by their sound in the event
// log. That log runs on through a test, so a fresh count needs ClearEvents first.
class CoinCounterTest : public ServicesTest {
protected:
    void SetUp() override {
        Do("put num_coins int 200");
        LaunchQuietly();
        counter = FindComponent<BuyCoinsWidget>();
    }

    int Shown() { return std::stoi(Texts().at(0)); }
    auto CoinsLaunched() const { return std::ranges::count(EventNames("sound"), "25"); }

    // The numbers that show, one after another, until the longest fly would be over.
    std::vector<int> Watch() {
        std::vector<int> numbers{Shown()};
        for (int frame = 0; frame < 300; ++frame) {
            game.Step();
            if (const int number = Shown(); number != numbers.back()) numbers.push_back(number);
        }
        return numbers;
    }

    // The balance goes up before the event, so a counter that hears the event can already read the
    // total it must end on.
    static void Grant(int coins) {
        Player().AddCoins(coins);
        EventManager::RaiseEvent(CoinParticlesEvent{coins});
    }

    Ref<BuyCoinsWidget> counter;
};

TEST_F(CoinCounterTest, AGrantIsCountedInToTheLastCoin) {
    Grant(105);
    // 105 flies as ten coins of 10 each, and the last one also brings the remainder, hence the
    // step from 290 to 305.
    EXPECT_THAT(Watch(), ElementsAre(200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 305));

    for (const auto& [amount, coins] :
         {std::pair{0, 0}, {-5, 0}, {3, 5}, {100, 5}, {101, 10}, {10000, 10}, {10001, 15}}) {
        ClearEvents();
        Grant(amount);
        EXPECT_EQ(Watch().back(), Player().GetCoins()) << amount;
        EXPECT_EQ(CoinsLaunched(), coins) << amount;
    }
}

TEST_F(CoinCounterTest, TheEndActionRunsOnceAsTheLastCoinLeaves) {
    int calls = 0;
    counter->FlyEndAction = {Owner(), [&] { ++calls; }};
    // An empty grant launches no coin and must not use up the action, which is still uncalled 0.9
    // s into the next fly.
    Grant(0);
    Grant(100);
    Do("wait 0.9");
    EXPECT_EQ(calls, 0);
    Do("wait 0.2");
    EXPECT_EQ(calls, 1);
    // Each of the five coins is worth 20, so at 240 two have landed and three are in the air,
    // though the action has already run.
    EXPECT_EQ(Shown(), 240);
    Grant(100);
    Do("wait 3");
    EXPECT_EQ(calls, 1);
}

TEST_F(CoinCounterTest, ItEndsOnTheBalanceWhateverInterruptsTheFly) {
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"another grant", [] { Grant(33); }},
        {"a purchase", [] { Player().SpendCoins(150); }},
        {"being hidden",
         [this] {
             counter->Self().SetActive(false);
             counter->Self().SetActive(true);
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        Grant(105);
        Do("wait 1.1");
        interrupt();
        const std::vector<int> numbers = Watch();
        EXPECT_EQ(numbers.back(), Player().GetCoins()) << what;
        // The purchase leaves 338 + 105 - 150 = 293, less than the fly began with. The numbers are
        // still sorted because Watch takes its first one after the interruption, when the drop
        // must already show.
        EXPECT_TRUE(std::ranges::is_sorted(numbers)) << what;
    }
}

TEST_F(CoinCounterTest, OverlappingFliesShareTheNewerOnesCoins) {
    Grant(500);
    Do("wait 0.3; events");
    Grant(50);
    Do("wait 0.7");
    // The five of the second grant, and the one that was about to leave.
    EXPECT_EQ(CoinsLaunched(), 6);
    Do("wait 3");
    EXPECT_EQ(CoinsLaunched(), 6);
}

TEST_F(CoinCounterTest, AFlyFromAGivenNumberLeavesTheBalanceAside) {
    counter->AddCoinEffectCall(52, 1000);
    Player().AddCoins(52);
    EXPECT_THAT(Watch(), ElementsAre(1000, 1010, 1020, 1030, 1040, 1052));
}

TEST_F(CoinCounterTest, AFlyBegunBeforeTheCounterFirstShowsIsNotLost) {
    const Ref<Object> canvas = FindObject("Canvas");
    counter->Self().Destroy();
    counter = InstantiateInactive("Ui/CoinCounter", canvas)->Get<BuyCoinsWidget>();
    bool ended = false;
    counter->AddCoinEffectCall(50, 200);
    Player().AddCoins(50);
    // The action is set after the fly was asked for, and must still run once the counter shows.
    counter->FlyEndAction = {Owner(), [&] { ended = true; }};
    counter->Self().SetActive(true);
    game.Step();
    EXPECT_THAT(Watch(), ElementsAre(200, 210, 220, 230, 240, 250));
    EXPECT_TRUE(ended);
}

TEST_F(CoinCounterTest, APagesCounterChangesOnlyThroughFlies) {
    for (const int before : {200, 252}) {
        Player().AddCoins(52);
        counter->PageAddCoinEffectCall(52);
        const std::vector<int> numbers = Watch();
        EXPECT_EQ(numbers.front(), before);
        EXPECT_EQ(numbers.back(), before + 52);
    }
    // The balance is now 204, but the counter keeps the 304 that the last fly left.
    Player().SpendCoins(100);
    EXPECT_EQ(Shown(), 304);
}

TEST_F(CoinCounterTest, ItsButtonIsReportedToBothServices) {
    Do("tap OnBuyButtonPressed; wait 0.5");
    EXPECT_THAT(SentTo("Tracking"), Contains("Click_Buy_Coin"));
    EXPECT_THAT(SentTo("General"), ElementsAre("Click_Buy_Coin"));
}

}  // namespace
}  // namespace orbwright
