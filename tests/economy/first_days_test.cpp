// The thrifty player's first days from an empty store, through the real game: the path that the campaign's economy
// takes must stay open. The whole campaign is build/economy's.
#include <gmock/gmock.h>

#include "economy/player.h"

namespace orbwright::economy {
namespace {

TEST(EconomyPlayer, FromAnEmptyStoreTheFirstDaysSignInFillTheCityAndHatchADragon) {
    constexpr int kLevel = 25;
    constexpr int kMostDays = 8;
    Campaign campaign(1);
    std::vector<Tally> days;
    const auto farEnough = [&] { return !days.empty() && days.back().level > kLevel && days.back().dragons > 0; };
    while (!farEnough() && std::ssize(days) < kMostDays)
        ASSERT_NO_THROW(days.push_back(campaign.PlayDay())) << "day " << days.size() + 1;
    ASSERT_TRUE(farEnough()) << "level " << days.back().level << " and no dragon after " << days.size() << " days";
    EXPECT_EQ(campaign.FaultCount(), 0);

    // Each day plays a few levels, and nothing is bought with money.
    for (std::size_t day = 1; day < days.size(); ++day) {
        EXPECT_GT(days[day].level, days[day - 1].level) << "day " << day + 1;
        EXPECT_GT(days[day].earned, 0) << "day " << day + 1 << " has its greetings";
    }
    const Tally& last = days.back();
    EXPECT_GE(last.signIns, days.size() - 3) << "the calendar greets from level 18 on, once a day";
    EXPECT_GE(last.books, 5) << "a book for every level won from 20 on";
    EXPECT_GE(last.buildings, 2);
    EXPECT_GE(last.keys, 4) << "a key for every first win from 21 on";
    const auto seen = [&](std::string_view what) {
        return std::ranges::any_of(campaign.milestones,
                                   [what](const Milestone& milestone) { return milestone.what == what; });
    };
    EXPECT_TRUE(seen("the first book reaches the city"));
    EXPECT_TRUE(seen("building 1 goes up"));
    EXPECT_TRUE(seen("dragon 1 hatches"));
}

}  // namespace
}  // namespace orbwright::economy
