/*
 * Runs the timed pass end to end: cards that follow one another by elapsed days, keys earned by
 * wins, and stage rewards claimed on a free and a VIP side. A test puts its cards, start time and
 * keys in place before it launches, because the game works from what it finds then. After that it
 * either asks PassCardSystem directly or taps through the hub and the popup, and checks the result
 * in the stored values, the open popups and the shown texts. The state they share is the start
 * stamp, one running key total and the claim flags, which carry the card's ID.
 */
#include <set>

#include "engine/engine.h"
#include "features/pass_card/pass_card_btn.h"
#include "features/pass_card/pass_card_popup.h"
#include "features/pass_card/pass_card_system.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/item_key.h"
#include "game/levelscreen/popup_game.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr TimeStamp kDay = kSecondsPerDay;
constexpr int kStartCoins = 200;

// WriteCards and PassBegan belong before LaunchIntoHub, and OpenPopup, Claim and Row after it.
// Game time runs on with the waits, so a test that leaves a card some seconds has to count in what
// the launch and OpenPopup use up.
class PassCardTest : public PopupGame {
protected:
    void SetUp() override { SignedInToday(); }
    // Cards of 7 days each, with awards 1 (30 coins), 2 (60 coins), 3 (a booster) and 5 (coins and a booster).
    void WriteCards(std::string_view stages = R"([{"UnlockKeyCount": 3, "CommonAwardId": 1, "VipAwardId": 3},
                                                   {"UnlockKeyCount": 5, "CommonAwardId": 2, "VipAwardId": 5},
                                                   {"UnlockKeyCount": 10, "CommonAwardId": 0, "VipAwardId": 0}])")
        const {
        // The doubled braces are fmt's escape for literal ones, and {0} goes in twice, so both
        // cards have the same stages and differ in ID alone. Card 1 covers the first 7 days after
        // the start and card 2 the next 7, which leaves no card from day 14 on.
        WriteAsset("config/PassCardConfiguration.json",
                   fmt::format(R"({{"UnlockLevel": 20, "PassCards": [{{"ID": 1, "DurationDay": 7, "Stages": {0}}},
                                                                      {{"ID": 2, "DurationDay": 7, "Stages": {0}}}]}})",
                               stages));
    }
    // Before the launch: the pass began that long before the playtest clock's start.
    void PassBegan(TimeStamp secondsAgo, int keys) {
        // This launch serves just to read the game's own clock; the start has to be measured on
        // that clock, not on the machine's.
        Do("launch");
        const TimeStamp now = DateUtil::ToDataTimeToLong();
        Do("quit");
        // Written between two launches, so that the test's own launch finds the values. The start
        // is stored as a string of seconds, the same form that the tests pass to SetValue.
        Do(fmt::format("put start_pass_card_time string {}; put PASS_CARD_KEY int {}; put freeCoinsPop int 1",
                       now - secondsAgo, keys));
    }
    void OpenPopup() { Do("tap OnButtonPassCar; until popup Pass_cardPopup; wait 2"); }
    // Rows count from 0 at the top.
    static Object& Row(int index) { return *FindObject("Stages")->Child(index); }
    // Taps the claim button of that row and side.
    void Claim(int row, std::string_view side) {
        // Rows count from 0 but the objects' names from 1: row 0 on the free side is
        // "Stages/Stage1/Free/Claim".
        const std::string wanted = fmt::format("Stages/Stage{}/{}/Claim", row + 1, side);
        for (const Json& control : Do("ui")["controls"].Items()) {
            if (!control["path"].As<std::string>().ends_with(wanted)) continue;
            // The rectangle holds a corner and then the size, and the tap goes to its middle: 100,
            // 40, 60, 20 gives a tap at 130 50.
            const auto rect = control["rect"].As<std::vector<float>>();
            Do(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
            return;
        }
        // ADD_FAILURE records the failure and lets the test go on, so the expectations after a
        // missing button still run and may fail as well.
        ADD_FAILURE() << "no " << wanted << " to tap";
    }
    // What the shipped configuration says, read before the launch that a test sets up.
    template <class Read>
    auto ShippedCards(Read read) {
        Do("launch");
        // Plain auto drops references, so a reader that returns one still yields a copy that
        // outlives this launch. A reader must not return a pointer into the configuration.
        auto value = read(Config().passCards.PassCards);
        Do("quit");
        return value;
    }
    static int Booster0() { return Store().GetInt("num_boosters_0"); }
    static int Booster2() { return Store().GetInt("num_boosters_2"); }
    // The key is the card's ID, the stage counted from 1 and the side: "1_Level2IsComplete" is the
    // free reward of card 1's second stage, "1_Level2VipIsComplete" the VIP one.
    static bool Claimed(std::string_view key) { return Store().GetInt(key) == 1; }
};

TEST_F(PassCardTest, TheCardInForceFollowsTheDaysOfTheCardsSoFar) {
    WriteCards();
    LaunchIntoHub(30);
    const TimeStamp now = DateUtil::ToDataTimeToLong();
    struct Case {
        TimeStamp elapsed;
        int card;
        TimeStamp left;
    };
    // With 7 days a card, day 3 leaves 7 - 3 = 4 days of card 1. Day 10 is 3 days into card 2,
    // which leaves 4 again. Day 15 is past both, so no card is in force and the time left is 0,
    // not negative.
    for (const Case& at : {Case{3 * kDay, 1, 4 * kDay}, {10 * kDay, 2, 4 * kDay}, {15 * kDay, 0, 0}}) {
        Player().StartPassCardTime.SetValue(std::to_string(now - at.elapsed));
        const PassCard* card = PassCardSystem::GetPassCard();
        EXPECT_EQ(card ? card->ID : 0, at.card) << at.elapsed;
        EXPECT_EQ(PassCardSystem::GetSurplusTime(), at.left) << at.elapsed;
        EXPECT_EQ(PassCardSystem::IsOpen(), at.card != 0) << at.elapsed;
    }
    // A start that is no number counts from 1970, where no card is in force.
    Player().StartPassCardTime.SetValue("soon");
    EXPECT_EQ(PassCardSystem::GetPassCard(), nullptr);
    EXPECT_EQ(PassCardSystem::GetUnlockTime(), 0);
}

TEST_F(PassCardTest, KeysReachStagesWhoseRewardsAreOfferedUntilBothAreClaimed) {
    WriteCards();
    PassBegan(kDay, 8);
    LaunchIntoHub(30);
    const PassCard* card = PassCardSystem::GetPassCard();
    ASSERT_NE(card, nullptr);
    // The first two stages cost 3 + 5 = 8 keys, exactly what is held, so both are reached and the
    // third is in progress. Key counts by stage are running sums, and a stage beyond the last
    // gives kUnreachable.
    EXPECT_EQ(PassCardSystem::GetCurrentStage(card), 3);
    EXPECT_EQ(PassCardSystem::GetStageKeyCountByStage(2), 8);
    EXPECT_EQ(PassCardSystem::GetStageKeyCountByStage(4), PassCard::kUnreachable);
    EXPECT_EQ(PassCardSystem::GetCurrentAwardStage(card), 1);
    PassCardSystem::SetFreeStageComplete(1);
    // The free side alone does not finish a stage: stage 1 stays on offer until its VIP reward is
    // claimed too.
    EXPECT_EQ(PassCardSystem::GetCurrentAwardStage(card), 1);
    EXPECT_TRUE(Claimed("1_Level1IsComplete"));
    for (const int stage : {1, 2}) {
        PassCardSystem::SetFreeStageComplete(stage);
        PassCardSystem::SetVipStageComplete(stage);
    }
    EXPECT_FALSE(PassCardSystem::CanGiveAward());
    // Stage 3 has nothing to give, however many keys reach it.
    Store().SetInt(ItemKey::PASS_CARD_KEY, 30);
    // 30 keys cover all 18 that the stages cost, yet both award IDs of stage 3 are 0, so there is
    // no stage to offer and the answer is -1. The current stage stays at the last one.
    EXPECT_EQ(PassCardSystem::GetCurrentAwardStage(card), -1);
    EXPECT_EQ(PassCardSystem::GetCurrentStage(card), 3);
}

TEST_F(PassCardTest, ThePassBeginsWithTheWinOfItsUnlockLevelAndEachLaterFirstWinEarnsAKey) {
    WriteCards();
    LaunchIntoHub(20);
    EXPECT_FALSE(PassCardSystem::IsUnlock());
    EXPECT_FALSE(FindObject("PassCard"));
    PassCardSystem& pass = PassCardSystem::Instance();
    // The event carries the level that comes next, so LevelUp{21} is the win of level 20, the
    // unlock level. It starts the clock but earns no key; LevelUp{22} brings the first.
    pass.HandleEvent(LevelUp{21});
    EXPECT_EQ(DateUtil::ReadStamp(Player().StartPassCardTime.Value()), DateUtil::ToDataTimeToLong());
    EXPECT_EQ(Store().GetInt(ItemKey::PASS_CARD_KEY), 0);
    pass.HandleEvent(LevelUp{22});
    EXPECT_EQ(Store().GetInt(ItemKey::PASS_CARD_KEY), 1);
    EXPECT_EQ(pass.CurrViewAddKeyCount, 1);
    // Cleared by hand, as no hub animation runs here to use it up; otherwise the last check could
    // not tell an old key from a new one.
    pass.CurrViewAddKeyCount = 0;
    // Once the last card has run out, wins earn nothing.
    Player().StartPassCardTime.SetValue(std::to_string(DateUtil::ToDataTimeToLong() - 15 * kDay));
    pass.HandleEvent(LevelUp{23});
    EXPECT_EQ(Store().GetInt(ItemKey::PASS_CARD_KEY), 1);
    EXPECT_EQ(pass.CurrViewAddKeyCount, 0);
}

TEST_F(PassCardTest, TheTextsCountWholeDaysAndHours) {
    WriteCards();
    LaunchIntoHub(30);
    const TimeStamp now = DateUtil::ToDataTimeToLong();
    // Both texts round down: 93600 s is 26 hours, so "1d 2h", and 3599 s is not yet an hour. A
    // fifth of a day is 4.8 hours and shows as 4h.
    for (const auto& [left, button, popup] : {std::tuple{93600, "1d 2h", "1day"},
                                              {3599, "0d 0h", "0day"},
                                              {5 * kDay + kDay / 2, "5d 12h", "5day"},
                                              {4 * kDay + kDay / 5, "4d 4h", "4day"}}) {
        EXPECT_EQ(PassCardBtn::CountdownText(left), button);
        // The popup's text takes the moment of the end, the button's the seconds left, hence the
        // sum with now.
        EXPECT_EQ(Pass_cardPopup::DaysLeftText(now + left), popup);
    }
}

TEST_F(PassCardTest, AFirstWinFliesItsKeyToTheButtonWhichOpensThePassOnceAStageIsReached) {
    WriteCards();
    WriteWinnable(21);
    AlreadyRated();
    PassBegan(kDay, 2);
    LaunchIntoHub(21);
    ASSERT_TRUE(FindObject("PassCard"));
    // One day of seven is gone and the launch has used some seconds more, so just under 6 days are
    // left. Two keys of the three that stage 1 costs do not yet light the red point.
    EXPECT_THAT(Texts(), Contains("5d 23h"));
    EXPECT_FALSE(FindObject("RedPoint"));
    Do("tap PlayButton; until popup StartGamePopup; tap Play; until scene GameScreen; autoplay; until popup WinPopup");
    Do("wait 4");
    // The goal box does not have to come up after the win; when it does, it lies over the win
    // popup and has to go before that can be closed.
    if (Popups() == std::vector<std::string>{"WinPopup", "GoalBoxPopup"}) Do("tap OnNextBtn; wait 3");
    Do("tap OnCloseButtonPressed; until scene LevelScreen");
    ClearEvents();
    // Steps of 0.02 s, for 20 s at most: the flying key is gone again by the time the pass popup
    // is open, so a coarse wait could miss it.
    for (int frame = 0; frame < 1000 && !FindObject("FlyingKey"); ++frame) Do("wait 0.02");
    EXPECT_TRUE(FindObject("FlyingKey"));
    Do("until popup Pass_cardPopup");
    EXPECT_THAT(EventNames("sound"), testing::IsSupersetOf({"uifeedback1", "keyFly"}));
    EXPECT_FALSE(FindObject("FlyingKey"));
    EXPECT_TRUE(FindObject("RedPoint"));
    EXPECT_EQ(Store().GetInt(ItemKey::PASS_CARD_KEY), 3);
    EXPECT_EQ(PassCardSystem::Instance().CurrViewAddKeyCount, 0);
    Do("wait 2");
    EXPECT_THAT(Texts(), Contains("3/3"));

    // Both tracks pay, each once.
    const int coins = Player().GetCoins();
    const int boosters = Booster0();
    Claim(0, "Free");
    Claim(0, "Vip");
    Do("wait 0.5");
    EXPECT_EQ(Player().GetCoins(), coins + 20);
    EXPECT_EQ(Booster0(), boosters + 1);
    EXPECT_TRUE(Claimed("1_Level1IsComplete") && Claimed("1_Level1VipIsComplete"));
    EXPECT_EQ(Player().PassCardClaimTimes.Value(), 2);
    EXPECT_FALSE(Row(0).Find("Free/Claim")->IsActive());
    EXPECT_TRUE(Row(0).Find("Vip/Claimed")->IsActive());
    EXPECT_THAT(EventNames("analytics"),
                testing::IsSupersetOf({"Click_Traffic_Permit_Common", "Click_Traffic_Permit_Vip"}));
    // The progress now shows stage 2 by itself: 3 keys less the 3 of stage 1 leave 0 of 5.
    EXPECT_THAT(Texts(), Contains("0/5"));

    Do("wait 2; tap OnCloseButtonPressed; wait 1");
    EXPECT_THAT(Popups(), Not(Contains("Pass_cardPopup")));
    EXPECT_FALSE(FindObject("RedPoint"));
}

TEST_F(PassCardTest, ABoxOfSeveralRewardsPaysAtOnceThroughTheGoalBox) {
    WriteCards(R"([{"UnlockKeyCount": 1, "CommonAwardId": 5, "VipAwardId": 5}])");
    PassBegan(kDay, 1);
    LaunchIntoHub(30);
    OpenPopup();
    EXPECT_THAT(EventNames("analytics"), Contains("Click_Traffic_Permit"));
    // The same award on both sides shows that the side alone picks the look of the box, while the
    // pay is equal.
    for (const auto& [side, look] : {std::pair{"Free", PlayBoxType::Default}, {"Vip", PlayBoxType::Goal}}) {
        const int coins = Player().GetCoins();
        const int boosters = Booster2();
        Claim(0, side);
        Do("wait 0.2");
        const Ref<GoalBoxPopup> box = FindObject("GoalBoxPopup")->Get<GoalBoxPopup>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->playBoxType, look);
        // Checked while the box is still open: the reward is booked when the claim is made, not
        // when the player closes the box.
        EXPECT_EQ(Player().GetCoins(), coins + 70);
        EXPECT_EQ(Booster2(), boosters + 1);
        // The box has to be gone before the next round, whose claim button lies in the popup
        // beneath it.
        Do("wait 3; tap OnNextBtn; wait 3");
        EXPECT_THAT(Popups(), ElementsAre("Pass_cardPopup"));
    }
    EXPECT_EQ(Player().PassCardClaimTimes.Value(), 2);
}

TEST_F(PassCardTest, TheCoinCounterEndsOnTheBalanceAfterEveryCoinClaim) {
    WriteCards(R"([{"UnlockKeyCount": 1, "CommonAwardId": 1, "VipAwardId": 2},
                   {"UnlockKeyCount": 1, "CommonAwardId": 2, "VipAwardId": 1}])");
    PassBegan(kDay, 2);
    LaunchIntoHub(30);
    OpenPopup();
    int claims = 0;
    // Stages of one key each, so the 2 keys held open all four rewards from the start.
    for (const auto& [row, side] : {std::pair{0, "Free"}, {0, "Vip"}, {1, "Free"}, {1, "Vip"}}) {
        Claim(row, side);
        Do("wait 0.3");
        const Ref<Text> counter =
            FindObject("Pass_cardPopup")->FindDescendant("Purse")->FindDescendant("Coins")->Get<Text>();
        Do("wait 2.2");
        EXPECT_EQ(counter->Value(), std::to_string(Player().GetCoins())) << ++claims;
    }
    // Awards 1 and 2 are claimed twice each: 20 + 40 + 40 + 20 = 120, which takes the balance from
    // 200 to 320.
    EXPECT_EQ(Player().GetCoins(), kStartCoins + 120);
}

// The item counter is one number: the stock before the claim until the item lands, then the stock.
TEST_F(PassCardTest, TheItemCounterStepsOnceFromTheOldStockToTheNew) {
    WriteCards(R"([{"UnlockKeyCount": 1, "CommonAwardId": 3, "VipAwardId": 0}])");
    PassBegan(kDay, 1);
    LaunchIntoHub(30);
    OpenPopup();
    Claim(0, "Free");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 90; ++frame) {
        Do("wait 0.02");
        const Ref<Object> count = FindObject("StockCount");
        // The counter is not there in all of the 90 frames, and a frame without it is skipped.
        if (!count) continue;
        const std::string value = count->Get<Text>()->Value();
        // Keeps changes, not frames: a counter that went back or stepped twice would leave more
        // than two entries.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    // An ASSERT, because the next line reads shown[1].
    ASSERT_EQ(shown.size(), 2U) << testing::PrintToString(shown);
    EXPECT_EQ(std::stoi(shown[1]), std::stoi(shown[0]) + 1);
}

TEST_F(PassCardTest, ACardThatRunsOutWhileItsPopupIsOpenGivesNothingMoreAndClosesIt) {
    WriteCards();
    // The card has 30 s left, enough to launch and open the popup; the wait of 40 s then runs past
    // its end with the popup open.
    PassBegan(7 * kDay - 30, 3);
    LaunchIntoHub(30);
    OpenPopup();
    const int coins = Player().GetCoins();
    Do("wait 40");
    EXPECT_THAT(Popups(), IsEmpty());
    // Had it been claimed, the flag would have gone to the next card.
    EXPECT_FALSE(Claimed("2_Level1IsComplete") || Claimed("1_Level1IsComplete"));
    EXPECT_EQ(Player().GetCoins(), coins);
}

TEST_F(PassCardTest, AClaimMadeAfterTheCardHasRunOutIsRefused) {
    WriteCards();
    PassBegan(7 * kDay - 60, 3);
    LaunchIntoHub(30);
    Do("clock 2024-03-06T10:00:30 frozen");
    OpenPopup();
    const int coins = Player().GetCoins();
    // The card ends between the two frozen times. No wait comes between the jump and the tap, so
    // the button is still there and it is the claim itself that meets the ended card.
    Do("clock 2024-03-06T10:01:10 frozen");
    Claim(0, "Free");
    Do("wait 1");
    EXPECT_EQ(Player().GetCoins(), coins);
    // Both cards are checked, since card 2 is in force by now and a claim booked on the current
    // card would set its flag.
    EXPECT_FALSE(Claimed("1_Level1IsComplete") || Claimed("2_Level1IsComplete"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PassCardTest, TheButtonCountsDownTheNextCardWhenOneEnds) {
    WriteCards();
    PassBegan(7 * kDay - 5, 0);
    LaunchIntoHub(30);
    ASSERT_TRUE(FindObject("PassCard"));
    EXPECT_THAT(Texts(), Contains("0d 0h"));
    // Five seconds were left, so after 7 the second card is running with a little under its 7 days
    // to go.
    Do("wait 7");
    ASSERT_TRUE(FindObject("PassCard"));
    EXPECT_THAT(Texts(), Contains("6d 23h"));
}

TEST_F(PassCardTest, WithNoCardThePopupClosesWithoutDrawingAndTheButtonHidesAtTheEnd) {
    WriteCards();
    PassBegan(14 * kDay - 5, 0);
    LaunchIntoHub(30);
    ASSERT_TRUE(FindObject("PassCard"));
    Do("wait 7");
    EXPECT_FALSE(FindObject("PassCard"));
    Player().StartPassCardTime.SetValue(std::to_string(DateUtil::ToDataTimeToLong() - 20 * kDay));
    // Called directly, because the hidden button cannot be tapped.
    LevelScreen::Current()->OnButtonPassCar();
    Do("wait 0.1");
    // Looked at after 0.1 s, before the popup has had its time to close. No Stages object at all
    // passes too, as does one without rows.
    EXPECT_FALSE(FindObject("Stages") && FindObject("Stages")->ChildCount() > 0);
    Do("wait 1");
    EXPECT_THAT(Popups(), IsEmpty());
}

// The shipped cards, against the keys that the campaign gives: one for each first win after the unlock level.
TEST_F(PassCardTest, TheShippedCardsShareOutEveryKeyOfTheCampaignAndCountNoneTwice) {
    LaunchIntoHub(2);
    PassCardSystem& pass = PassCardSystem::Instance();
    // Wins from level 2 up to the last one. Those up to the unlock level give no key, so with an
    // unlock level of 20 and 25 levels the total would be 5.
    for (int next = 3; next <= Config().game.maxLevel + 1; ++next) pass.HandleEvent(LevelUp{next});
    const int campaignKeys = Store().GetInt(ItemKey::PASS_CARD_KEY);
    EXPECT_EQ(campaignKeys, Config().game.maxLevel - Config().passCards.UnlockLevel);

    // A player who has finished every card so far starts the next with nothing reached, and its own keys finish it.
    const std::vector<PassCard>& cards = Config().passCards.PassCards;
    const TimeStamp now = DateUtil::ToDataTimeToLong();
    TimeStamp daysBefore = 0;
    int keysBefore = 0;
    for (const PassCard& card : cards) {
        // Puts the present half a day into this card, after the full length of those before it.
        Player().StartPassCardTime.SetValue(std::to_string(now - daysBefore * kDay - kDay / 2));
        daysBefore += card.DurationDay;
        // Compares addresses, so cards has to stay a reference to the configuration; a copy would
        // fail here.
        ASSERT_EQ(PassCardSystem::GetPassCard(), &card);
        const int last = static_cast<int>(card.Stages.size());
        // KeySum is a running total over the cards, not the cost of this one. Keys are not taken
        // away when a card ends, so the total that finished the last card must reach no stage of
        // the next.
        EXPECT_EQ(card.GetStageKeyCountByStage(last), card.KeySum) << card.ID;
        Store().SetInt(ItemKey::PASS_CARD_KEY, keysBefore);
        EXPECT_FALSE(PassCardSystem::CanGiveAward()) << card.ID;
        EXPECT_EQ(PassCardSystem::GetCurrentStage(&card), 1) << card.ID;
        Store().SetInt(ItemKey::PASS_CARD_KEY, card.KeySum);
        EXPECT_EQ(PassCardSystem::GetCurrentAwardStage(&card), 1) << card.ID;
        for (int stage = 1; stage <= last; ++stage) {
            PassCardSystem::SetFreeStageComplete(stage);
            PassCardSystem::SetVipStageComplete(stage);
        }
        EXPECT_FALSE(PassCardSystem::CanGiveAward()) << card.ID;
        keysBefore = card.KeySum;
    }
    EXPECT_EQ(keysBefore, campaignKeys);
    std::set<int> ids;
    // Claim flags are stored under the card's ID, so two cards with one ID would share them, and
    // the second would begin with rewards already marked.
    for (const PassCard& card : cards) EXPECT_TRUE(ids.insert(card.ID).second) << card.ID;
}

// A player ahead of the cards comes to the next one with some of its stages reached: they are offered at once,
// with nothing claimed, whatever was claimed on the card before.
TEST_F(PassCardTest, KeysHeldBeyondTheStartOfTheNextCardOfferItsFirstStagesAtOnce) {
    const auto [first, second] = ShippedCards([](const auto& cards) { return std::pair{cards.at(0), cards.at(1)}; });
    // This count includes the keys of the first card, so it reaches exactly three stages of the
    // second.
    const int keys = second.GetStageKeyCountByStage(3);
    PassBegan((first.DurationDay + 1) * kDay, keys);
    // Marks the same stage numbers on the first card, to show that the flags do not carry over.
    for (int stage = 1; stage <= 3; ++stage) Do(fmt::format("put {}_Level{}IsComplete int 1", first.ID, stage));
    LaunchIntoHub(30 + keys);
    ASSERT_EQ(PassCardSystem::GetPassCard()->ID, second.ID);
    EXPECT_TRUE(FindObject("RedPoint"));
    OpenPopup();
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(Row(row).Find("Free/Claim")->IsActive()) << row;
    EXPECT_FALSE(Row(3).Find("Free/Claim")->IsActive());
    EXPECT_THAT(Texts(), Contains(fmt::format("{0}/{0}", second.Stages[0].UnlockKeyCount)));
    const AwardCfg* award = Config().awards.GetAwardCfg(second.Stages[0].CommonAwardId);
    // A precondition on the shipped data: a single coin reward shows in the balance without a goal
    // box to close.
    ASSERT_TRUE(award != nullptr && award->IsSingle() && award->CoinNum > 0);
    const int coins = Player().GetCoins();
    Claim(0, "Free");
    Do("wait 0.5");
    EXPECT_EQ(Player().GetCoins(), coins + award->CoinNum);
    EXPECT_TRUE(Claimed(fmt::format("{}_Level1IsComplete", second.ID)));
}

// After the last card the pass is over for good: no button, no popup, and wins earn no keys.
TEST_F(PassCardTest, AfterTheLastShippedCardThePassStaysClosed) {
    const TimeStamp days = ShippedCards([](const auto& cards) {
        TimeStamp sum = 0;
        for (const PassCard& card : cards) sum += card.DurationDay;
        return sum;
    });
    // One second past the end of the last card, the earliest whole second that is surely over.
    PassBegan(days * kDay + 1, 100);
    LaunchIntoHub(200);
    EXPECT_FALSE(PassCardSystem::IsOpen());
    EXPECT_FALSE(FindObject("PassCard"));
    PassCardSystem::Instance().HandleEvent(LevelUp{201});
    EXPECT_EQ(Store().GetInt(ItemKey::PASS_CARD_KEY), 100);
    LevelScreen::Current()->OnButtonPassCar();
    Do("wait 1");
    EXPECT_THAT(Popups(), IsEmpty());
}

// However a claim is cut short, it is either paid and marked, or neither.
TEST_F(PassCardTest, AKillAtAnyMomentOfAClaimNeitherLosesNorDoublesIt) {
    WriteCards(R"([{"UnlockKeyCount": 1, "CommonAwardId": 1, "VipAwardId": 5}])");
    PassBegan(kDay, 1);
    LaunchIntoHub(30);
    struct Track {
        const char* side;
        const char* flag;
        int coins;
        int boosters;
    };
    for (const Track& track : {Track{"Free", "1_Level1IsComplete", 20, 0}, {"Vip", "1_Level1VipIsComplete", 70, 1}}) {
        // Each round kills the game one frame later, 1/60 s, until a claim has been marked.
        // Earlier rounds paid nothing, so the same reward is still there to claim.
        for (int frames = 0; frames < 40 && !Claimed(track.flag); ++frames) {
            const int coins = Player().GetCoins();
            const int boosters = Booster2();
            OpenPopup();
            Claim(0, track.side);
            Do(fmt::format("wait {}; kill; launch; until scene LevelScreen", frames / 60.0));
            // The flag found after the restart decides what is expected: marked means the full
            // reward, unmarked means an unchanged balance and stock.
            const int paid = Claimed(track.flag) ? 1 : 0;
            EXPECT_EQ(Player().GetCoins(), coins + paid * track.coins) << track.side << frames;
            EXPECT_EQ(Booster2(), boosters + paid * track.boosters) << track.side << frames;
            Do("wait 1");
        }
        // Without this, a claim that never got through in 40 rounds would pass, with just the
        // unpaid outcome tested.
        EXPECT_TRUE(Claimed(track.flag)) << track.side;
    }
}

}  // namespace
}  // namespace orbwright
