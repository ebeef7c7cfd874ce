#include "board_game.h"
#include "bubbles/boss_bubbles.h"
#include "combos/fx_pool.h"
#include "engine/core/device/store.h"
#include "framework/event_manager.h"

namespace orbwright {
namespace {

using namespace testing;

class BossFight : public BoardGame {
protected:
    struct Lair {
        std::vector<std::string> rows;
        int hp = 100;
        int shots = 10;
        // Further members, each followed by a comma.
        std::string more{};
    };

    // The boss sits in the hollow in the middle of the top rows. A shot straight up goes through the gap in the lowest
    // row and meets the middle of the row above it.
    static constexpr std::array kHollow{"BBBB...BBBB", "BBBB..BBBB", "BBBB...BBBB", "BBBB..BBBB"};

    BossFight() { legend = R"("h": "RedBubble_Hammer", "j": "BlueBubble_Hammer", "i": "RedBubble_Ice")"; }

    void Fight(const Lair& lair) {
        Play({.shots = lair.shots,
              .rows = lair.rows,
              .more = fmt::format(R"({} "Type": "Boss", "Boss": "Characters/Boss",
                  "Goals": [{{"Kind": "BeatBossGoal", "Amount": {}}}],
                  "_beatBossRefreshBubble": [{{"_tile": "BlueBubble", "_weight": 1}}],)",
                                  lair.more, lair.hp)});
    }

    // The hollow, a row that the shot meets, and a row with a gap below it.
    void FightAt(std::string_view target, int hp = 100) {
        Fight({.rows = {kHollow[0], kHollow[1], std::string(target), "GGGG..GGGG"}, .hp = hp});
    }

    static CoinBoss& Boss() { return *RunningLevel()->Boss(); }
    static Ref<Object> Named(std::string_view name) { return SceneRoot().FindDescendant(name); }
    static int Damage() { return Logic().State().HitBossValue; }
    static void Hit() { EventManager::RaiseEvent(HitBossEvent{BeatBossBubble::kHitValue}); }

    static std::vector<Ref<Object>> FlyingHammers() {
        std::vector<Ref<Object>> flying;
        for (const Ref<Object>& hammer : FxPool::Instance()->BeatBossPool->Self().Children()) {
            if (hammer->IsActiveSelf()) flying.push_back(hammer);
        }
        return flying;
    }

    // A row's covers: H for a hammer, I for ice, - for none, and . for an empty cell.
    static std::string Covers(int row) {
        std::string covers;
        for (const Ref<Bubble>& bubble : GameInfo::Current().level.Tiles.at(row)) {
            const CoverType cover = bubble ? TileCover(bubble->AsTile()) : CoverType::None;
            covers += !bubble ? '.' : cover == CoverType::Hammer ? 'H' : cover == CoverType::Ice ? 'I' : '-';
        }
        return covers;
    }

    static int CountHammers() {
        int hammers = 0;
        for (int row = 0; row < GameInfo::Current().level.RowCount(); ++row)
            hammers += static_cast<int>(std::ranges::count(Covers(row), 'H'));
        return hammers;
    }
};

TEST_F(BossFight, TheBossHangsBetweenTheSecondAndTheThirdRowAndStartsUnhurt) {
    FightAt("BBBBRhRBBBB", 60);
    const auto& cells = GameInfo::Current().tilePositions;
    EXPECT_NEAR(Boss().Self().Position().y, (cells[1][0].y + cells[2][0].y) / 2, 1e-3);
    EXPECT_EQ(Boss().Self().Position().x, 0);
    EXPECT_EQ(Boss().HitPoints(), 60);
    EXPECT_EQ(Boss().State(), "0");
    EXPECT_TRUE(Named("BossHp")->IsActive());
}

TEST_F(BossFight, AHammerFliesToTheBossAndStrikesItAfterItsSwing) {
    struct Case {
        std::string row;
        int hammers;
        std::string state;
        float strike;
    };
    const Case cases[] = {
        {"BBBBRhRBBBB", 1, "Sfx_RZ_UI_SEP_hammer", 0.833F},
        {"BBBRhhRBBBB", 2, "Sfx_RZ_UI_SEP_hammer2", 1},
        {"BBRhhhhRBBB", 4, "Sfx_RZ_UI_SEP_hammer3", 0.833F},
    };
    for (const auto& [row, hammers, state, strike] : cases) {
        FightAt(row);
        AimAt(game, 90);
        game.Release();
        game.Until([] { return !FlyingHammers().empty(); }, "a hammer to take off");
        const double takeOff = Time().now;
        const Ref<Object> first = FlyingHammers().front();
        EXPECT_EQ(first->GetInChildren<Animator>()->CurrentState(), state) << row;
        EXPECT_GT(Lock(), 0);
        game.Until([] { return Damage() > 0; }, "the blow");
        EXPECT_NEAR(Time().now - takeOff, strike, 1.5 / 60) << row;
        EXPECT_THAT(first->Position(), Eq(Boss().Self().Position())) << row;

        Do("until ready");
        EXPECT_EQ(Damage(), hammers * BeatBossBubble::kHitValue) << row;
        EXPECT_EQ(Boss().HitPoints(), 100 - hammers * BeatBossBubble::kHitValue) << row;
        EXPECT_EQ(std::ranges::count(EventNames("sound"), "48"), hammers) << row;
        EXPECT_THAT(FlyingHammers(), IsEmpty());
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(BossFight, TheBossShowsHowHurtItIsUntilItIsBeaten) {
    FightAt("BBBBRhRBBBB");
    const Ref<Animator> animator = Boss().Get<Animator>();
    const std::array states{"0", "0", "1", "1", "1", "2", "2", "3", "3", "4"};
    std::string before = "0";
    for (std::size_t hit = 0; hit < states.size(); ++hit) {
        Hit();
        EXPECT_EQ(Boss().State(), states[hit]) << "hit " << hit + 1;
        // A hit that changes nothing more makes it flinch over its state.
        const bool flinches = animator->IsPlaying(1) && animator->CurrentState(1) == CoinBoss::kHitState;
        EXPECT_EQ(flinches, before == states[hit]) << "hit " << hit + 1;
        before = states[hit];
        game.Wait(0.4F);
    }
    EXPECT_EQ(Boss().HitPoints(), 0);
    EXPECT_THAT(EventNames("sound"), Contains("49"));
    EXPECT_EQ(Store().GetInt("needOpenSlotString"), 1);
    // Its bar empties once the last hit has been reported.
    const Ref<Object> fill = Named("BossHp")->Find("Fill");
    game.Wait(0.5F);
    EXPECT_EQ(fill->SizeDelta().x, 0);

    Hit();
    EXPECT_EQ(Boss().HitPoints(), 0);
    EXPECT_EQ(Boss().State(), "4");
    Do("until popup WinPopup");
}

struct GoalChecks : Scope {
    void HandleEvent(const CheckGoals& /*event*/) { times.push_back(Time().now); }
    std::vector<double> times;
};

TEST_F(BossFight, HitsInQuickSuccessionHaveTheGoalCheckedOnceAfterTheLast) {
    FightAt("BBBBRhRBBBB");
    GoalChecks checks;
    EventManager::RegisterListener<CheckGoals>(checks);
    EventManager::RaiseEvent(BossHpInfo{0.9F});
    game.Wait(0.2F);
    EventManager::RaiseEvent(BossHpInfo{0.8F});
    const double last = Time().now;
    game.Wait(1);
    ASSERT_THAT(checks.times, SizeIs(1));
    EXPECT_NEAR(checks.times.front() - last, 0.3, 1.5 / 60);
}

TEST_F(BossFight, AHitRefillsTheBoardOneTimeInTwoAndAtTheLatestOnTheFourth) {
    // The hammer stays on the board, so that only the draw and the count decide.
    FightAt("BBBBBjBBBBB", 100000);
    std::map<int, int> refillsByHits;
    for (int hits = 0, cycles = 0; cycles < 60; ++cycles) {
        do {
            Hit();
            ++hits;
            game.Wait(0.1F);
        } while (!RunningLevel()->IsRefilling() && hits < 10);
        ++refillsByHits[hits];
        hits = 0;
        Do("until ready");
        EXPECT_EQ(Lock(), 0);
    }
    EXPECT_THAT(refillsByHits, ElementsAre(Pair(1, _), Pair(2, _), Pair(3, _), Pair(4, _)));
    EXPECT_EQ(CountHammers(), 1);
}

TEST_F(BossFight, AShotRefillsTheHolesOfABoardWithoutHammersAndHandsOutTwo) {
    struct Case {
        std::string top;
        bool refills;
    };
    const Case cases[] = {{"BBBB...BBBB", true}, {"jBBB...BBBB", false}};
    for (const auto& [top, refills] : cases) {
        Fight({.rows = {top, kHollow[1], "BBBBRRRBBBB", "GGGG..GGGG"}});
        Do("shoot 90; until ready");
        // The hollow and the cells that the level leaves empty are never filled.
        EXPECT_EQ(Row(0).substr(4, 3), "...") << top;
        EXPECT_EQ(Row(3).substr(4, 2), "..") << top;
        EXPECT_EQ(Row(2).substr(4, 3), refills ? "BBB" : "...") << top;
        EXPECT_EQ(CountHammers(), refills ? 2 : 1) << top;
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(BossFight, NewHammersGoOnlyToPlainBubblesThatAreStillThere) {
    struct Case {
        std::string row;
        std::string after;
    };
    const Case cases[] = {
        // One bubble is taken and comes back with a hammer; there is no second.
        {".....R.....", ".....H....."},
        // The last found is never the first taken, so with three the third keeps its place.
        {"R....G....Y", "H....H....-"},
        // Ice would only melt and leave the bubble in its cell.
        {"...iiRii...", "...IIHII..."},
    };
    for (const auto& [row, after] : cases) {
        Fight({.rows = {row}});
        const int score = Logic().State().Score;
        EventManager::RaiseEvent(TryAddBubble{});
        Do("wait 0.5; until ready");
        EXPECT_EQ(Covers(0), after) << row;
        EXPECT_EQ(Logic().State().Score - score, static_cast<int>(std::ranges::count(after, 'H')) * 10) << row;
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(BossFight, ABubbleThatFallsWhileHammersAreChosenIsNotReplaced) {
    Fight({.rows = {".....R....."}});
    EventManager::RaiseEvent(TryAddBubble{});
    // The refill has looked at the board; the choice comes 0.3 s later.
    game.Wait(1.15F);
    Logic().DestroyBubbleFalling(*GameInfo::Current().level.GetTile({0, 5}));
    Do("wait 1; until ready");
    EXPECT_EQ(Covers(0), "...........");
    EXPECT_EQ(Lock(), 0);
}

TEST_F(BossFight, ABeatenBossWinsTheLevelAndPaysItsCoinsOnlyWhereItIsListed) {
    for (const bool listed : {true, false}) {
        WriteAsset("config/BeatBossLevelConfiguration.json", listed ? R"({"_levelArr": [2]})" : R"({"_levelArr": []})");
        if (game.IsRunning()) game.Kill();
        LaunchIntoHub();
        FightAt("BBBBRhRBBBB", BeatBossBubble::kHitValue);
        Do("shoot 90; until popup WinPopup");
        EXPECT_EQ(Boss().State(), "4");
        EXPECT_EQ(Lock(), 0);
        const std::vector<Json> reports = Events("analytics");
        const bool pays = std::ranges::any_of(reports, [](const Json& report) {
            return report["name"].As<std::string>() == "Game_Over_End" &&
                   report.Dump().find("coinochg,100") != std::string::npos;
        });
        EXPECT_EQ(pays, listed);
    }
}

TEST_F(BossFight, AFightLeftWhileAHammerIsOutBeginsAfreshNextTime) {
    const std::function<void()> ways[] = {[this] { Do("level 2"); }, [] { Logic().RestartGame(); }};
    for (const auto& leave : ways) {
        FightAt("BBBBRhRBBBB");
        Do("shoot 90");
        // After its blow has been shown on the bar, before the hammer has faded.
        game.Until([] { return Damage() > 0; }, "the blow");
        game.Wait(0.75F);
        ASSERT_THAT(FlyingHammers(), SizeIs(1));
        ASSERT_LT(Named("BossHp")->Find("Fill")->SizeDelta().x, 212);
        leave();
        Do("until ready");
        EXPECT_THAT(FlyingHammers(), IsEmpty());
        EXPECT_EQ(Damage(), 0);
        EXPECT_EQ(Boss().HitPoints(), 100);
        EXPECT_EQ(Named("BossHp")->Find("Fill")->SizeDelta().x, 212);
        EXPECT_EQ(Covers(2), "-----H-----");
        EXPECT_EQ(Lock(), 0);
        // The same bubbles serve the next fight.
        Do("shoot 90; until ready");
        EXPECT_EQ(Damage(), BeatBossBubble::kHitValue);
        EXPECT_EQ(Lock(), 0);
    }
}

TEST_F(BossFight, TheIntroductoryLevelMayBeSkippedOnceItHasScoredEnough) {
    // A wide board, all seen at once. The reds on the left hold up all but a yellow corner; a shot at the bottom bursts
    // them and drops the rest of the left.
    std::vector<std::string> rows{std::string(18, 'R') + ".YY"};
    for (int row = 1; row < 9; ++row) {
        std::string middle;
        for (int column = 0; column < (row % 2 == 1 ? 16 : 17); ++column) middle += column % 2 == 0 ? 'B' : 'G';
        rows.push_back("R" + middle + ".YY");
    }
    rows.push_back(std::string(17, 'R') + ".YY");
    WriteAsset("levels/0.json", fmt::format(R"({{"Number": 0, "NumBubbles": 5, "ShootTiles": ["RedBubble"],
        "Tiles": ["{}"]}})",
                                            fmt::join(rows, R"(", ")")));
    LaunchIntoHub();
    Do("level 0; until ready");
    const Ref<Object> skip = Named("SkipButton");
    EXPECT_FALSE(skip->IsActiveSelf());
    Do("shoot 90; until ready");
    ASSERT_GE(Logic().State().Score, 4000);
    ASSERT_FALSE(Logic().GameWon);
    ASSERT_TRUE(skip->IsActiveSelf());
    Do("tap SkipButton; until popup WinPopup");
    EXPECT_THAT(GameInfo::Current().level.Bubbles(), IsEmpty());

    // Elsewhere the button has no say.
    FightAt("BBBBRhRBBBB");
    EXPECT_FALSE(Named("SkipButton")->IsActiveSelf());
    RunningLevel()->OnClickSkipBtn();
    EXPECT_FALSE(Logic().GameWon);
}

}  // namespace
}  // namespace orbwright
