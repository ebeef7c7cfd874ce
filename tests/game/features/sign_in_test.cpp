// The sign-in calendar, signed by taps on days set by the clock, and killed in the middle of a sign.
#include "engine/engine.h"
#include "features/sign_in/sign_in_record.h"
#include "features/sign_in/sign_in_views.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/item_key.h"
#include "map/map_system.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using SignInRecord::DayState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// One set, so that every cycle draws it: coins on the odd days, boosters on the even ones.
constexpr std::string_view kCalendar = R"({
    "SignItemList": [{"id": 7, "item": [
        {"ItemID": "num_coins", "ItemNum": 10}, {"ItemID": "num_boosters_0", "ItemNum": 1},
        {"ItemID": "num_coins", "ItemNum": 30}, {"ItemID": "num_boosters_1", "ItemNum": 2},
        {"ItemID": "num_coins", "ItemNum": 50}, {"ItemID": "num_boosters_2", "ItemNum": 3},
        {"ItemID": "num_coins", "ItemNum": 70}, {"ItemID": "num_boosters_3", "ItemNum": 4}]}],
    "SignBagList": [
        {"signNum": 2, "item": [{"ItemID": "num_coins", "ItemNum": 100}]},
        {"signNum": 5, "item": [{"ItemID": "num_coins", "ItemNum": 200}, {"ItemID": "num_boosters_0", "ItemNum": 1}]},
        {"signNum": 8, "item": [{"ItemID": "num_coins", "ItemNum": 300}]},
        {"signNum": 30, "item": [{"ItemID": "num_coins", "ItemNum": 400}]}]})";

constexpr int kDayCoins[]{10, 0, 30, 0, 50, 0, 70};
constexpr int kBoxCoins[]{0, 0, 100, 0, 0, 200, 0, 0, 300};

class SignInTest : public GameTest {
protected:
    void SetUp() override { WriteAsset("config/AwardConfiguration.json", kCalendar); }

    // Launches on the nth day of March as a player past level 17, and waits for the calendar that greets them.
    void ArriveOn(int dayOfMarch) {
        Do(fmt::format("clock 2024-03-{:02}T10:00:00", dayOfMarch));
        LaunchIntoHub(20);
        Do("until popup SigninPop; wait 1");
    }
    static int Stock(std::string_view itemID) { return Store().GetInt(itemID); }
    static int SevenTotal() { return Store().GetInt(SignInRecord::kSevenTotalKey); }
    static int Total() { return Store().GetInt(SignInRecord::kTotalKey); }
};

TEST_F(SignInTest, EightDaysOfSignsPayTheirRewardsAndStepBoxesAndBeginANewCycle) {
    int coins = 200;
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        ArriveOn(5 + day);
        const int button = (day - 1) % SignInRecord::kCycleDays;
        EXPECT_THAT(Texts(), Contains(fmt::format("({}/30)", day - 1)));
        const int boosters = Stock(ItemKey::kBoosters.at(1));
        Do(fmt::format("tap Day{}; wait 6", button + 1));

        coins += kDayCoins[button] + kBoxCoins[day];
        EXPECT_EQ(Player().GetCoins(), coins);
        EXPECT_EQ(SevenTotal(), button + 1);
        EXPECT_EQ(Total(), day);
        if (button == 3) EXPECT_EQ(Stock(ItemKey::kBoosters.at(1)), boosters + 2);
        if (button == 6) EXPECT_EQ(Stock(ItemKey::kBoosters.at(3)), 4) << "the seventh day pays both its rewards";
        // A step box closes the calendar; without one it stays until closed.
        const bool boxed = kBoxCoins[day] > 0;
        EXPECT_EQ(Store().GetInt(SignInRecord::StepBoxKey(day)), boxed ? 1 : 0);
        if (boxed) {
            EXPECT_THAT(Popups(), Not(Contains("SigninPop")));
        } else {
            EXPECT_THAT(Texts(), Contains(fmt::format("({}/30)", day)));
            Do("tap CloseButton; wait 1");
        }
        EXPECT_TRUE(TempData().OpenedSigninPop) << "the greeting goes on";
        EXPECT_EQ(Store().GetInt(SignInRecord::kAwardIdKey), 7);
        Do("wait 3; quit");
    }
}

TEST_F(SignInTest, ASignedDayTakesNoSecondSignAndIsNotOfferedAgain) {
    Do("put freeCoinsPop int 1");
    ArriveOn(6);
    Do("tap Day1; wait 4; tap Day1; tap Day2; wait 4");
    EXPECT_EQ(Player().GetCoins(), 210);
    EXPECT_EQ(SevenTotal(), 1);
    EXPECT_EQ(Total(), 1);
    Do("tap CloseButton; wait 1");

    // Neither the map's greeting nor the next start on the same day offers it.
    MapSystem::Instance()->OnFucusCurLevelOpenStartGamePopUp(false, true);
    Do("wait 1");
    EXPECT_THAT(Popups(), ElementsAre("StartGamePopup"));
    Do("quit; launch; until scene LevelScreen; wait 3");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SignInTest, TheStartsGreetingAndTheMapsShareOneCalendarAndBothGoOnWhenItCloses) {
    Do("put freeCoinsPop int 1");
    LaunchIntoHub(20);
    // The map's greeting opens it first, and the start's, 1.7 s after the hub, finds it open.
    MapSystem::Instance()->OnFucusCurLevelOpenStartGamePopUp(false, true);
    Do("wait 3");
    EXPECT_THAT(Popups(), ElementsAre("SigninPop"));
    EXPECT_FALSE(TempData().OpenedSigninPop);
    Do("tap CloseButton; wait 1");
    EXPECT_TRUE(TempData().OpenedSigninPop);
    EXPECT_THAT(Popups(), IsEmpty()) << "the map's chain ends where a popup of its own was shown";
}

TEST_F(SignInTest, TheHubsCoinCounterCountsAStepBoxInWithoutGoingBack) {
    Do(fmt::format(
        "put next_level int 20; put num_coins int 1000; put sign_total_num int 4; put sign_seven_total_num int 4; "
        "put curweek_sign_award_id int 7; put sign_day_{} int 0; put sign_step_box_2 int 1; put sign_step_box_5 int 0",
        kFirstDay));
    Do("launch; until scene LevelScreen; until popup SigninPop; wait 1; tap Day5");
    std::vector<int> shown;
    for (int frame = 0; frame < 600; ++frame) {
        game.Step();
        const int value = std::stoi(FindObject("TopBox/Coins/Face/Coins")->Get<Text>()->Value());
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), Player().GetCoins());
    EXPECT_EQ(Player().GetCoins(), 1250);
}

TEST_F(SignInTest, ACalendarLeftOpenAfterItsSignStillHoldsTheMapsGreetingUp) {
    Do("put freeCoinsPop int 1");
    ArriveOn(6);
    Do("tap Day1; wait 6");
    // Signed, and the calendar is still open when the map's greeting comes.
    MapSystem::Instance()->OnFucusCurLevelOpenStartGamePopUp(false, true);
    Do("wait 2");
    EXPECT_THAT(Popups(), ElementsAre("SigninPop"));
}

TEST_F(SignInTest, AKillAnywhereInASignOrItsStepBoxNeitherLosesNorDoublesEither) {
    // Four signs made, and the fifth opens a box: 50 coins for the day, and 200 and a booster from the box.
    const auto killAfter = [this](int frames) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        Do(fmt::format(
            "put next_level int 20; put num_coins int 1000; put num_boosters_0 int 0; put sign_total_num int 4; "
            "put sign_seven_total_num int 4; put curweek_sign_award_id int 7; put sign_day_{} int 0; "
            "put sign_step_box_2 int 1; put sign_step_box_5 int 0",
            kFirstDay));
        Do("launch; until scene LevelScreen; until popup SigninPop; wait 1; tap Day5");
        for (int frame = 0; frame < frames; ++frame) game.Step();
        const bool paidBeforeTheKill = Store().GetInt(SignInRecord::StepBoxKey(5)) == 1;
        Do("kill; launch; until scene LevelScreen; wait 4");

        const bool signed_ = SignInRecord::SignMark(kFirstDay) == 1;
        const bool paid = Store().GetInt(SignInRecord::StepBoxKey(5)) == 1;
        EXPECT_EQ(paid, signed_) << "a box that the sign earned is paid at the next opening";
        EXPECT_EQ(Player().GetCoins(), 1000 + (signed_ ? 50 : 0) + (paid ? 200 : 0));
        EXPECT_EQ(Stock(ItemKey::kBoosters.at(0)), paid ? 1 : 0);
        EXPECT_EQ(Total(), 4 + (signed_ ? 1 : 0));
        EXPECT_EQ(SevenTotal(), 4 + (signed_ ? 1 : 0));
        EXPECT_EQ(Popups() == std::vector<std::string>{"SigninPop"}, !signed_) << "an unsigned day is still offered";
        Do("kill");
        return paidBeforeTheKill;
    };
    // Each frame around the sign, and then around the box's opening, until it was paid before the kill.
    for (int frames = 0; frames <= 12; ++frames) killAfter(frames);
    for (int frames = 190; !killAfter(frames); ++frames) ASSERT_LT(frames, 300);
}

TEST_F(SignInTest, ATapOnABoxShowsWhatItHoldsForAMomentAfterTheLastTap) {
    ArriveOn(6);
    Do("tap Box2; wait 0.5");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+200", "x1"}));
    Do("tap Box1; wait 0.5");
    EXPECT_THAT(Texts(), Contains("+100"));
    Do("wait 0.3");
    EXPECT_THAT(Texts(), Not(Contains("+100")));
}

TEST_F(SignInTest, TheHubsButtonStaysHiddenYetMarksAnUnsignedDayAndOpensTheCalendar) {
    Do("put freeCoinsPop int 1");
    LaunchIntoHub(10);
    const Ref<Object> entry = FindObject("LeftBox")->Find("SignNode");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->IsActive());
    // Shown, as the hub does not show it, so that it hears the calendar.
    entry->SetActive(true);
    Do("wait 0.1");
    EXPECT_TRUE(entry->FindDescendant("RedPoint")->IsActive());
    entry->Get<SignNode>()->OnButtonClick();
    Do("wait 1; tap Day1; wait 0.5");
    EXPECT_FALSE(entry->FindDescendant("RedPoint")->IsActive()) << "the sign tells the button";
}

TEST_F(SignInTest, TheCycleRules) {
    LaunchIntoHub(2);
    using enum DayState;
    // Buttons 0 to 6 with three signs in the cycle, before and after today's sign.
    const std::pair<int, std::array<DayState, 7>> looks[]{
        {0, {Claimed, Claimed, Claimed, Claimable, Locked, Locked, Locked}},
        {1, {Claimed, Claimed, Claimed, Locked, Locked, Locked, Locked}},
    };
    for (const auto& [mark, expected] : looks) {
        for (int index = 0; index < 7; ++index)
            EXPECT_EQ(SignInRecord::StateOfDay(index, 3, mark), expected[static_cast<std::size_t>(index)]) << index;
    }

    const std::vector<AwardCfg>& sets = Config().awards.SignItemList;
    const int day = kFirstDay;
    // A finished cycle starts over on an unsigned day, and not on the day that finished it.
    Store().SetInt(SignInRecord::kSevenTotalKey, 7);
    Store().SetInt(SignInRecord::DayKey(day), 1);
    EXPECT_EQ(SignInRecord::TakeCycleSet(day, sets).id, 7);
    EXPECT_EQ(SevenTotal(), 7);
    EXPECT_FALSE(SignInRecord::CanSign(day, 0));
    Store().SetInt(SignInRecord::DayKey(day), 0);
    Store().SetInt(SignInRecord::kAwardIdKey, 99);
    EXPECT_EQ(SignInRecord::TakeCycleSet(day, sets).id, 7) << "a set that is gone gives way to a drawn one";
    EXPECT_EQ(SevenTotal(), 0);
    EXPECT_TRUE(SignInRecord::CanSign(day, 0));
    EXPECT_FALSE(SignInRecord::CanSign(day, 1));

    // Boxes at 2, 5, 8 and 30: the one at the total, or one that was earned before and not paid.
    const std::vector<SignAwardCfg>& boxes = Config().awards.SignBagList;
    const auto owedAt = [&boxes](int total) {
        const SignAwardCfg* box = SignInRecord::OwedBox(total, boxes);
        return box ? box->signNum : 0;
    };
    EXPECT_EQ(owedAt(1), 0);
    EXPECT_EQ(owedAt(4), 2);
    Store().SetInt(SignInRecord::StepBoxKey(2), 1);
    EXPECT_EQ(owedAt(4), 0);
    EXPECT_EQ(owedAt(5), 5);
    EXPECT_EQ(owedAt(40), 30);
}

}  // namespace
}  // namespace orbwright
