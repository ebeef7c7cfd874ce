/*
 * Checks configuration lookups, event delivery and manager lifecycles in a game launched without a
 * scene. The fixture writes the award settings and then launches, so the tests find a running
 * player profile, clock and settings. Box and pass card rules are asked of configurations built on
 * the spot, while what the player has already seen or received comes from the shared profile. The
 * listener and manager tests define small recording types, whose logs show the order and number of
 * the calls they received.
 */
#include <set>

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/lifecycle/app_logic.h"
#include "framework/profile/game_unlock_manager.h"
#include "framework/profile/player_model.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using namespace testing;

class FrameworkRules : public GameTest {
protected:
    // The award settings must be in place before the launch, so that the launched game has the
    // period of the thanks feature.
    void SetUp() override {
        WriteAsset("config/AwardConfiguration.json",
                   R"({"ThanksData":{"OpenTime":"2024.3.1","CloseTime":"2024.3.9"}})");
        game.LaunchEmpty();
    }
};

TEST_F(FrameworkRules, FeaturesOpenAboveTheirLevel) {
    using enum UnlockGameType;
    // Each feature is tried on both sides of its limit: spin is closed at level 33 and open at 34.
    // The thanks row also depends on the clock standing inside the period written by SetUp.
    for (const auto& [feature, lastClosed] : {std::pair{spin, 33}, {freeCoins, 15}, {city, 19}, {thanks, 21}}) {
        for (const int level : {lastClosed, lastClosed + 1}) {
            Player().NextLevel.SetValue(level);
            EXPECT_EQ(GameUnlockManager::GetInstanse().GetGameUnlock(feature), level > lastClosed) << level;
        }
    }
    // The player is still at level 22 from the last round, high enough for thanks, so it is the
    // date that closes it, one day after CloseTime.
    Do("clock 2024-03-10T10:00:00");
    EXPECT_FALSE(GameUnlockManager::GetInstanse().GetGameUnlock(thanks));
}

TEST_F(FrameworkRules, BoxesFollowTheirCycles) {
    // One stage covers levels 7 to 100 in cycles of 5, with the surprise box at place 3. Level 19
    // has place (19 - 7) % 5 + 1 = 3, so its cycle runs from 19 - 3 + 1 = 17 to 17 + 5 - 1 = 21.
    // Level 9 has place 3 too but no surprise box, so the place alone does not decide. Outside the
    // stage the place is 0: level 6 gets zeros, and level 101 gets a range whose first level lies
    // after its last.
    const LevelBoxConfiguration boxes{.goalBoxStage = {{7, 100, 5, 3}}};
    // The level, its place, its cycle's first and last level, and whether it has a goal box and a surprise box.
    for (const auto& row : {std::tuple{6, 0, 0, 0, false, false},
                            {7, 1, 7, 11, true, false},
                            {9, 3, 7, 11, false, false},
                            {16, 5, 12, 16, false, false},
                            {19, 3, 17, 21, false, true},
                            {101, 0, 102, 101, false, false}}) {
        const int level = std::get<0>(row);
        // The level is part of the compared tuple so that a failure shows which row it belongs to.
        EXPECT_EQ(std::tuple(level, boxes.GetGoalBoxOffsetNum(level), boxes.GetCycleMinLevelNum(level),
                             boxes.GetCycleMaxLevelNum(level), boxes.IsCanAddShowGoalBox(level),
                             boxes.IsCanAddSurpriseBox(level)),
                  row);
    }
    // Both boxes were on offer in the rows above. These calls change the profile, not the
    // configuration, and the same questions must then be answered with no.
    PlayerModel::SetGoalBoxShow(7);
    PlayerModel::GetSurpriseBoxReward(19);
    EXPECT_FALSE(boxes.IsCanAddShowGoalBox(7));
    EXPECT_FALSE(boxes.IsCanAddSurpriseBox(19));
}

TEST_F(FrameworkRules, BoxRewardsAreDrawnFromTheirWholeRange) {
    // Collects the distinct results of 100 draws, an award without items being noted by its coin
    // number. If three results are equally likely, the chance of missing one is about 3 *
    // (2/3)^100, far too small to make the test flicker. The set sorts its strings, so the
    // expected names are listed in that order.
    const auto drawn = [](AwardCfg (*draw)(int), int level) {
        std::set<std::string> seen;
        for (int i = 0; i < 100; ++i) {
            const AwardCfg award = draw(level);
            seen.insert(award.item.empty() ? std::to_string(award.CoinNum) : award.item[0].ItemID);
        }
        return seen;
    };
    // Levels 39 and 40 stand on either side of the change from coins to boosters. For surprise
    // boxes, 19 and 24 are the same place in two successive cycles.
    EXPECT_THAT(drawn(AwardConfiguration::GetGoalBoxAwardCfg, 39), ElementsAre("30", "40", "50"));
    EXPECT_THAT(drawn(AwardConfiguration::GetGoalBoxAwardCfg, 40), ElementsAre("num_boosters_1", "num_boosters_2"));
    EXPECT_THAT(drawn(AwardConfiguration::MakeSurpriseAwardCfg, 19), ElementsAre("20", "30", "40"));
    EXPECT_THAT(drawn(AwardConfiguration::MakeSurpriseAwardCfg, 24), ElementsAre("num_boosters_0", "num_boosters_3"));
}

TEST_F(FrameworkRules, PassCardRunsThroughItsLastSecond) {
    // The cards follow one another: the first fills days 1 to 7 and the second the next 14, which
    // makes 21 days in all.
    const PassCardConfiguration cards{
        .PassCards = {{.DurationDay = 7, .Stages = {{5}, {5}, {10}}}, {.DurationDay = 14}}};
    // Asks for the card of a player whose start lies the given number of seconds in the past. The
    // result points into the configuration itself, which is why addresses are compared.
    const auto after = [&cards](int seconds) { return cards.GetPassCard(DateUtil::ToDataTimeToLong() - seconds); };
    EXPECT_EQ(after(7 * kSecondsPerDay), &cards.PassCards[0]);
    EXPECT_EQ(after(7 * kSecondsPerDay + 1), &cards.PassCards[1]);
    EXPECT_EQ(after(21 * kSecondsPerDay + 1), nullptr);
    // Stage counts add up to the goals 5, 10 and 20, and the answer is the first goal not below
    // the keys held. With 5 keys it is still 5, with 6 it is 10, and past 20 no goal is left.
    for (const auto& [keys, goal] : {std::pair{0, 5}, {5, 5}, {6, 10}, {20, 20}, {21, PassCard::kUnreachable}})
        EXPECT_EQ(cards.PassCards[0].GetStageKeyCount(keys), goal) << keys;
}

// Being a Scope lets it own its registrations, and HandleEvent is what the event manager calls for
// the event type.
struct Listener : Scope {
    explicit Listener(std::function<void()> reaction) : react(std::move(reaction)) {}
    void HandleEvent(const GameWin&) { react(); }
    std::function<void()> react;
};

TEST_F(FrameworkRules, ListenerThatLeavesDuringAnEventMakesNoOtherMissIt) {
    std::string heard;
    // The lambda refers to the listener that is still being constructed. That works because it
    // runs no earlier than the first event.
    Listener once([&] {
        heard += 'a';
        EventManager::UnregisterListener<GameWin>(once);
    });
    Listener twice([&] { heard += 'b'; });
    // Registering the same listener twice makes it hear an event twice. The first event gives
    // "abb", with the first listener leaving in the middle of it. Unregistering then takes away
    // one of the two registrations, so the second event adds a single "b".
    for (Listener* listener : {&once, &twice, &twice}) EventManager::RegisterListener<GameWin>(*listener);
    EventManager::RaiseEvent(GameWin{});
    EventManager::UnregisterListener<GameWin>(twice);
    EventManager::RaiseEvent(GameWin{});
    EXPECT_EQ(heard, "abbb");
}

struct LoggingManager : IManager, IUpdate {
    void OnInit() override { log += "init "; }
    void OnUpdate() override { log += "update "; }
    void OnDestroy() override { log += "destroy"; }
    std::string log;
};

TEST_F(FrameworkRules, ModulesStartByWeightAndAllHearOfTheEnd) {
    ManagerLogic logic;
    LoggingManager light;
    LoggingManager heavy;
    LoggingManager never;
    logic.RegisterManager(&light, LogicWeight::GAME);
    logic.RegisterManager(&heavy, LogicWeight::SYSTEM);
    logic.RegisterManager(&never, LogicWeight::ALL);
    // The lighter manager is registered first but the order of OnInit calls decides: it starts in
    // the first round and is updated in both, while the other joins in the second. The third is
    // never initialized, so it gets no updates, yet it is still told of the end.
    for (const LogicWeight weight : {LogicWeight::GAME, LogicWeight::SYSTEM}) {
        logic.OnInit(weight);
        logic.OnUpdate();
    }
    logic.OnDestroy();
    EXPECT_EQ(light.log, "init update update destroy");
    EXPECT_EQ(heavy.log, "init update destroy");
    EXPECT_EQ(never.log, "destroy");
}

struct Tally : Manager<Tally> {
    int count = 0;
};

TEST_F(FrameworkRules, AManagerIsMadeOnlyOnce) {
    Tally& tally = Tally::Instance();
    tally.count = 3;
    EXPECT_EQ(&Tally::Instance(), &tally);
    // Constructing directly goes round Instance() and must throw. The failed attempt must also
    // leave the first instance registered, which the count of 3 shows afterwards.
    EXPECT_THAT([] { Tally second; }, ThrowsMessage<Fault>(StrEq("Can't create singleton instance more than once.")));
    EXPECT_EQ(Tally::Instance().count, 3);
}

}  // namespace
}  // namespace orbwright
