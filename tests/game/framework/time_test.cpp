/*
 * Checks the calendar arithmetic and the timers. The date tests set the platform's clock directly
 * and ask about moments on either side of a border, such as midnight or the end of a period. The
 * timer tests run in the hub, let frames pass and count callbacks in one shared counter.
 */
#include "framework/dates.h"
#include "framework/lifecycle/timer_manager.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;

// Throws on text that is not a date, so a misspelt row fails at once.
DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

class Dates : public GameTest {
protected:
    void SetUp() override { game.LaunchEmpty(); }
    void SetClock(std::string_view text) { game.platform.clock.now = At(text); }
};

TEST_F(Dates, StampsRoundToEvenAndDaysAreCutTowardsZero) {
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(DateUtil::ConvertDataTimeToLong({0.5}), 0);
    EXPECT_EQ(DateUtil::ConvertDataTimeToLong({1.5}), 2);
    EXPECT_EQ(TimeHelper::GetTimeSecond(At("2022-01-01T00:01:00")), 60);
    // Days count from the start of 2022. Noon on 31 December is half a day before it and is cut to
    // 0, and a day earlier -1.5 becomes -1. Rounding down would give -1 and -2.
    for (const auto& [time, day] : {std::pair{"2022-01-01T23:59:59", 0},
                                    {"2022-01-02T00:00:00", 1},
                                    {"2021-12-31T12:00:00", 0},
                                    {"2021-12-30T12:00:00", -1}})
        EXPECT_EQ(TimeHelper::GetTimeDay(At(time)), day) << time;
}

TEST_F(Dates, WeeksTurnOnMonday) {
    // Days of March 2024, whose 4th is a Monday.
    for (const auto& [today, monday, saturday, weekend] :
         {std::tuple{4, 11, 9, false}, {8, 11, 9, false}, {9, 11, 9, true}, {10, 11, 16, true}}) {
        // On a Monday the next one is a week away, but a Saturday counts as its own. On Sunday the
        // 10th the Saturday is already the 16th, though Monday is the 11th.
        SetClock(fmt::format("2024-03-{:02}T15:00:00", today));
        EXPECT_EQ(DateUtil::GetNextMonday(), DateTime::FromDate(2024, 3, monday)) << today;
        EXPECT_EQ(DateUtil::GetThisSaturday(), DateTime::FromDate(2024, 3, saturday)) << today;
        EXPECT_EQ(DateUtil::IsWeekend(), weekend) << today;
    }
}

TEST_F(Dates, YesterdayBeginsAtMidnight) {
    const TimeStamp stamp = DateUtil::ConvertDataTimeToLong(At("2024-02-29T23:59:00"));
    // The calendar date decides, not the time elapsed: 61 seconds after the stamp it already
    // counts as yesterday. In the first row the stamp lies later on the same day and is still
    // today.
    for (const auto& [now, today, nextDay] : {std::tuple{"2024-02-29T00:00:00", true, false},
                                              {"2024-03-01T00:00:01", false, true},
                                              {"2024-03-02T00:00:00", false, false}}) {
        SetClock(now);
        EXPECT_EQ(DateUtil::IsToday(stamp), today) << now;
        EXPECT_EQ(DateUtil::IsNextDay(stamp), nextDay) << now;
    }
}

TEST_F(Dates, PeriodEndsWithTheFirstSecondOfItsLastDate) {
    // The start date counts from its midnight, but the closing date covers just its first second.
    // The row that is inside comes last because the clock stays there for the checks below.
    for (const auto& [now, inside] : {std::pair{"2022-11-19T23:59:59", false},
                                      {"2022-11-20T00:00:00", true},
                                      {"2022-11-28T00:00:01", false},
                                      {"2022-11-28T00:00:00", true}}) {
        SetClock(now);
        EXPECT_EQ(DateUtil::InPeriodOrNot("2022.11.20", "2022.11.28"), inside) << now;
    }
    // The clock is inside the period here, so the unreadable start is what makes the answer false,
    // without an exception.
    for (const char* start : {"", "20221120", "2022.11", "2022.x.1"})
        EXPECT_FALSE(DateUtil::InPeriodOrNot(start, "2022.11.28")) << start;
}

class Timers : public QuietGame {
protected:
    void SetUp() override {
        QuietGame::SetUp();
        LaunchIntoHub();
    }

    // Creates a timer that adds to the shared counter and starts it. The manager keeps a timer
    // going even when the caller drops the returned pointer.
    std::shared_ptr<TimerManager::Timer> Started(const Scope& owner, float period, TimerType type, bool loop) {
        const auto timer = TimerManager::Instance().CreateTimer(period, {owner, [this] { ++calls; }}, type, loop);
        timer->Start();
        return timer;
    }

    int calls = 0;
};

TEST_F(Timers, SingleShotPausesAndComesBackOnlyByReset) {
    const auto timer = Started(scope, 2, TimerType::GameTime, false);
    Do("wait 0.5");
    EXPECT_NEAR(timer->GetTimerProgress(), 0.25, 0.01);
    timer->Pause();
    Do("wait 3");
    timer->Start();
    // Half a second of the two had passed before the pause, and the three seconds of pause do not
    // count, so 1.5 remain.
    EXPECT_NEAR(SecondsUntil([this] { return calls == 1; }), 1.5, kFewFrames);
    // Starting a finished timer does nothing. After Reset it runs its full two seconds again
    // without another Start.
    timer->Start();
    Do("wait 3");
    EXPECT_EQ(calls, 1);
    timer->Stop();
    timer->Reset();
    EXPECT_NEAR(SecondsUntil([this] { return calls == 2; }), 2, kFewFrames);
}

TEST_F(Timers, LongFrameCallsBackOnceAndCarriesTheRest) {
    const auto timer = Started(scope, 1, TimerType::RealTime, true);
    Started(scope, 1, TimerType::GameTime, true);
    Runtime::Current().RunFrame(2.5F);
    // The counter is shared by both timers, so a single call means that the game-time one did not
    // fire in this frame. The real-time one fires once although 2.5 seconds hold two periods, and
    // the half left over shows as its progress.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(timer->GetTimerProgress(), 0.5F);
}

TEST_F(Timers, TimerEndsWithItsOwnerAndOneMadeInACallbackWaitsAFrame) {
    // Optional, so that the owner can be ended in the middle of the test while the fixture's scope
    // lives on.
    std::optional<Scope> owner(std::in_place);
    TimerManager::Instance()
        .CreateTimer(0, {scope, [&] { Started(*owner, 0, TimerType::EveryFrame, true); }}, TimerType::RealTime, false)
        ->Start();
    // The first frame makes the inner timer, which first runs in the second frame. Three frames
    // therefore give two calls.
    for (int frame = 0; frame < 3; ++frame) game.Step();
    EXPECT_EQ(calls, 2);
    owner.reset();
    game.Step();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace orbwright
