// What the desktop has in place of a phone's ads and analytics, and what the player is told while offline.
#include <filesystem>
#include <fstream>

#include "platform/stand_ins/analytics_file.h"
#include "platform/stand_ins/cards.h"
#include "services/network.h"
#include "services_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum AdNotice::Kind;

// Puts up the desktop's placeholder ad cards over a running game and records the notices that they
// send, in order. Show loads a card, lets a frame pass and drops the notices so far, so that a
// test sees only what follows the showing. The tests after the fixture cover the analytics file,
// which drops old lines to keep its size, and the two messages about a missing network.
class AdCardsTest : public ServicesTest {
protected:
    void SetUp() override {
        LaunchQuietly();
        cards.Start("", {});
        // Owner needs a running game, so the connection comes after the launch.
        cards.onNotice.Connect(Owner(), [this](const AdNotice& notice) { notices.push_back(notice.kind); });
    }

    void Show(AdFormat format) {
        cards.Load(format, "", "");
        game.Step();
        notices.clear();
        cards.Show(format);
        // Showing must not send a notice from within the call; the first one comes on a later
        // frame.
        EXPECT_THAT(notices, IsEmpty());
    }

    platform::CardAds cards;
    std::vector<AdNotice::Kind> notices;
};

TEST_F(AdCardsTest, TheRewardedCardHoldsTheGameAndPaysAfterItsCountdown) {
    Show(AdFormat::Rewarded);
    const double shownAt = Time().now;
    // The point is where the scene puts the coin counter, whose button would report a click if the
    // card let the tap through.
    Do("wait 1.5; tap 230 100");
    EXPECT_THAT(Texts(), Contains("Reward in 2"));
    EXPECT_EQ(Time().now, shownAt);
    Do("wait 2.5");
    EXPECT_THAT(SentTo("General"), IsEmpty()) << "the tap reached the coin counter";
    EXPECT_THAT(notices, ElementsAre(Displayed, RevenuePaid, RewardReceived, Hidden));
    EXPECT_GT(Time().now, shownAt);
}

TEST_F(AdCardsTest, ATapClosesACardWithoutAReward) {
    for (const auto& [format, tap] :
         {std::pair{AdFormat::Rewarded, "tap Skip"}, {AdFormat::Interstitial, "tap 540 960"}}) {
        Show(format);
        // Four more seconds outlast the rewarded card's countdown, so a reward that was still
        // running would show up.
        Do(fmt::format("wait 1; {}; wait 4", tap));
        EXPECT_THAT(notices, ElementsAre(Displayed, RevenuePaid, Hidden)) << tap;
        EXPECT_THAT(Texts(), Not(Contains("Placeholder ad"))) << tap;
    }
}

TEST_F(AdCardsTest, TheBannerStaysUntilItIsHidden) {
    Show(AdFormat::Banner);
    Do("wait 5");
    EXPECT_THAT(Texts(), Contains("Placeholder banner"));
    cards.HideBanner();
    game.Step();
    EXPECT_THAT(Texts(), Not(Contains("Placeholder banner")));
}

TEST_F(ServicesTest, TheAnalyticsFileKeepsItsNewestLinesWhole) {
    LaunchQuietly();
    const platform::TemporaryFolder folder;
    platform::AnalyticsFile analytics(folder.Path());
    constexpr int kEvents = 150;
    for (int i = 1; i <= kEvents; ++i)
        analytics.Track(AnalyticsSink::General, std::string(10'000, 'e'), JsonText::Object({{"id", i}}), {});

    const std::string path = folder.Path() + "/analytics.jsonl";
    EXPECT_LE(std::filesystem::file_size(path), platform::AnalyticsFile::kLargestFile);
    std::vector<int> ids;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        ids.push_back(Json::Parse(line, path)["parameters"]["id"].As<int>());
    ASSERT_GE(ids.size(), 50U);
    // The kept lines must be the last ones in a row: if 60 remain, the first has id 91 and the
    // last 150.
    EXPECT_EQ(ids.front(), kEvents + 1 - std::ssize(ids));
    EXPECT_EQ(ids.back(), kEvents);
}

TEST_F(ServicesTest, TheOfflineTipShowsOnlyIfTheNetworkStaysAway) {
    LaunchQuietly();
    const auto showsAfter = [this](std::string_view commands) {
        Do(commands);
        return std::ranges::count(Texts(), "You are offline.") > 0;
    };
    BrokenNetworkMsg::Show();
    EXPECT_FALSE(showsAfter("network off; wait 9; network on; wait 2"));
    BrokenNetworkMsg::Show();
    EXPECT_FALSE(showsAfter("network off; wait 9"));
    // The waits add up across calls: nothing shows after 9 seconds offline, the tip is there after
    // 11, and 10 seconds later it has gone.
    EXPECT_TRUE(showsAfter("wait 2"));
    EXPECT_FALSE(showsAfter("wait 10"));
}

TEST_F(ServicesTest, TheNoNetworkPopupCloses) {
    LaunchQuietly();
    Do("open CutOffNetPop; until popup CutOffNetPop; tap OK; wait 1");
    EXPECT_THAT(Texts(), Not(Contains("No connection")));
}

}  // namespace
}  // namespace orbwright
