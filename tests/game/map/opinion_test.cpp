// The request for a rating, the feedback form and the privacy notice.
#include "framework/dates.h"
#include "game/levelscreen/popup_game.h"
#include "map/opinion/privacy_policy_pop.h"

namespace orbwright {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the rating request, the feedback form and the privacy panel by scripted taps, then
// compares the popup stack, the reports and the stored values. A rating test wins a level through
// IsAskedAfterWinning or starts from OpenAsNewPlayer, acts on the popup, and reads the trace
// through RatingReports and WasClosedOnceJustNow. The store, the clock and the event list carry
// over from step to step within a test, so the order of the steps matters and a fresh start has to
// be made explicitly.
class Opinion : public PopupGame {
protected:
    Opinion() {
        // Level 2 lies below the level from which a rating is asked for and level 4 on it; the
        // event level Thanks4 has the same number but must not count.
        for (const int level : {2, 4}) WriteWinnable(level);
        WriteWinnable(4, "", "Thanks4");
    }

    bool IsAskedAfterWinning(std::string_view level) {
        Do(fmt::format("level {}", level));
        // An event level ends in its own result popup.
        ShootAndWaitFor(level.starts_with("Thanks") ? "StartThanksGamePopup" : "WinPopup");
        // The request opens on top of the result popup after a moment, so looking at the stack at
        // once would miss it.
        Do("wait 0.5");
        return Popups().back() == "CommentPop";
    }
    void OpenAsNewPlayer() {
        Store().SetInt("google_rate_Time", 0);
        Store().SetInt("google_rate_Key", 0);
        // Clearing before the popup opens keeps its own "opt,1" as the first rating report.
        ClearEvents();
        Do("wait 0.6; open CommentPop; wait 0.5");
    }
    void CloseTheRequest() { Do("tap OnCloseButtonPressed; wait 0.7"); }

    // The values of one field in the reports that have it.
    std::vector<std::string> Reported(std::string_view field, std::string_view prefix = "") const {
        std::vector<std::string> values;
        for (const Json& request : Events("request")) {
            const auto value = request["fields"].Find(field);
            // An empty prefix lets every value through; the order of sending is kept.
            if (value && value->As<std::string>().starts_with(prefix)) values.push_back(value->As<std::string>());
        }
        return values;
    }
    // Other reports use eventvalue too, hence the prefix. Opening the request gives "opt,1",
    // closing it "opt,2" and pressing rate "opt,3".
    std::vector<std::string> RatingReports() const { return Reported("eventvalue", "opt,"); }
    static bool WasClosedOnceJustNow() {
        // OpenAsNewPlayer stores 0 here, so a difference under ten seconds proves that a close has
        // written the time since.
        return std::abs(TimeHelper::GetTimeSecond() - Store().GetInt("google_rate_Time")) < 10;
    }
};

TEST_F(Opinion, ARatingIsAskedForFromTheFourthLevelOnTwoDaysAtMost) {
    LaunchIntoHub(5);
    EXPECT_FALSE(IsAskedAfterWinning("2"));
    EXPECT_FALSE(IsAskedAfterWinning("Thanks 4"));
    ASSERT_TRUE(IsAskedAfterWinning("4"));
    CloseTheRequest();
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
    EXPECT_THAT(RatingReports(), ElementsAre("opt,1", "opt,2"));

    // The calendar day decides, not a span of hours: at 23:50 there is no second request, ten
    // minutes later there is.
    Do("clock 2024-03-06T23:50:00");
    EXPECT_FALSE(IsAskedAfterWinning("4"));
    Do("clock 2024-03-07T00:00:00");
    ASSERT_TRUE(IsAskedAfterWinning("4"));
    CloseTheRequest();
    // Two requests were closed by now, so even weeks later none follows.
    Do("clock 2024-04-01T10:00:00");
    EXPECT_FALSE(IsAskedAfterWinning("4"));
}

TEST_F(Opinion, AFinishedReviewEndsTheRequests) {
    LaunchIntoHub(5);
    ASSERT_TRUE(IsAskedAfterWinning("4"));
    // The later tap on a star replaces the earlier one. Four stars lead to the review and leave no
    // form behind, and its end is reported as a close as well.
    Do("tap Star1; tap Star4; wait 0.2; tap OnRate; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
    EXPECT_THAT(RatingReports(), ElementsAre("opt,1", "opt,3", "opt,2"));
    Do("clock 2024-03-07T10:00:00");
    EXPECT_FALSE(IsAskedAfterWinning("4"));
}

TEST_F(Opinion, ThreeStarsLeadToTheShortFormWhoseTextStaysHere) {
    LaunchIntoHub(5);
    ASSERT_TRUE(IsAskedAfterWinning("4"));
    Do("tap Star3; wait 0.2");
    EXPECT_TRUE(FindObject("Stars/Star3/Face/Lit"));
    EXPECT_FALSE(FindObject("Stars/Star4/Face/Lit"));
    Do("tap OnRate; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup", "RatePop"));
    EXPECT_TRUE(WasClosedOnceJustNow());
    // From here on the request list can hold nothing but what the form itself sends, which must be
    // nothing.
    ClearEvents();
    Do("tap Input; type Too hard; tap Done; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
    EXPECT_THAT(Events("request"), IsEmpty());
}

TEST_F(Opinion, AReviewThatFailsAnywhereCountsAsOneClose) {
    LaunchIntoHub();
    const struct {
        bool online;
        std::string requestError, launchError;
        std::vector<std::string> reports;
    } cases[]{{false, "", "", {"opt,1", "opt,2"}},
              {true, "NoStore", "", {"opt,1", "opt,3", "opt,2"}},
              {true, "", "Expired", {"opt,1", "opt,3", "opt,2"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.requestError + each.launchError);
        game.platform.device.online = each.online;
        game.platform.device.reviewRequestError = each.requestError;
        game.platform.device.reviewLaunchError = each.launchError;
        // The rounds share one running game, so the time stored by the previous close has to go
        // first.
        OpenAsNewPlayer();
        Do("tap OnRate; wait 1");
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(RatingReports(), each.reports);
        EXPECT_TRUE(WasClosedOnceJustNow());
        EXPECT_EQ(Store().GetInt("google_rate_Key"), 0);
    }
}

TEST_F(Opinion, CloseDoesNothingWhileARatingIsOnItsWay) {
    LaunchIntoHub();
    OpenAsNewPlayer();
    // A button answers 0.1 s after its tap, so the close falls inside the probe and the review.
    Do("tap OnRate; tap OnCloseButtonPressed; wait 1");
    // A close that got through would add a second "opt,2" or cut off "opt,3".
    EXPECT_THAT(RatingReports(), ElementsAre("opt,1", "opt,3", "opt,2"));
    EXPECT_TRUE(WasClosedOnceJustNow());
}

TEST_F(Opinion, FeedbackNeedsATextAndWarnsThreeTimesOfNoNetwork) {
    LaunchIntoHub();
    // The first Send comes with an empty input and must leave the form open.
    Do("tap OnPauseBtn; until popup SettingPopup; tap OnFeedbackBtn; wait 1; tap Send; wait 0.7");
    ASSERT_THAT(Popups(), ElementsAre("FeedbackPopup"));
    Do("tap Input; type More levels; network off");
    for (int i = 0; i < 3; ++i) Do("tap Send; until popup CutOffNetPop; tap Ok; wait 0.7");
    EXPECT_THAT(Reported("content"), IsEmpty());
    // The network is still off, yet the fourth try passes without a warning and closes the form.
    // The list records requests as they are started, not as they are delivered.
    Do("tap Send; wait 0.7");
    EXPECT_THAT(Reported("content"), ElementsAre("More levels"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Opinion, ThePrivacyNoticeKeepsThatItWasAnsweredAndPassesOnHow) {
    // It is a panel of whatever screen shows it, not a popup of the stack.
    LaunchIntoHub(5);
    // One round agrees during a level, the other refuses on the level screen after a restart.
    for (const auto& [agrees, toScreen] :
         {std::pair{true, "level 2; until ready"}, {false, "quit; launch; until scene LevelScreen; wait 1"}}) {
        Do(toScreen);
        Do("open PrivacyPolicyPop; wait 0.5");
        Store().SetInt("privacyPolicy", 0);
        const Ref<PrivacyPolicyPop> notice = FindComponent<PrivacyPolicyPop>();
        ASSERT_TRUE(notice);
        std::vector<bool> answers;
        notice->closeCallBack = {*notice, [&](bool agreed) { answers.push_back(agreed); }};
        Do(fmt::format("tap {}; wait 0.2", agrees ? "OnClickConfirm" : "OnCloseButtonPressed"));
        // Exactly one call is accepted. The stored 1 is the same for both answers, so the callback
        // alone tells yes from no.
        EXPECT_THAT(answers, ElementsAre(agrees));
        EXPECT_EQ(Store().GetInt("privacyPolicy"), 1);
        EXPECT_FALSE(notice->Self().IsActive());
        EXPECT_EQ(game.FaultCount(), 0);
    }
}

}  // namespace
}  // namespace orbwright
