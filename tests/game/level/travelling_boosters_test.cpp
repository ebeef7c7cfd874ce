// The heart, butterfly, aircraft, snake and horse: set off by real shots on small boards, played out, cut short, and
// their pickers on their own.
#include "board_game.h"
#include "bubbles/board_picks.h"
#include "bubbles/moving_boosters.h"
#include "combos/combination_bomb_manager.h"
#include "combos/flight_effects.h"
#include "combos/fx_pool.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using namespace testing;

// Keeps a level going after its board is cleared.
constexpr std::string_view kUnreachableGoal =
    R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Purple", "Amount": 99}],)";

class Travellers : public BoardGame {
protected:
    // Stones and iron are the blockers that the pickers must pass over.
    void SetUp() override {
        legend = R"("H": "Cardioid", "F": "Butterfly", "A": "Aircraft", "S": "Snake", "P": "Horse", "#": "Stone",
                    "I": "IronBubble", "i": "RedBubble_Ice", "o": "Transparent", "v": "BlueRedBubble")";
        for (const std::string_view type : {"Stone", "IronBubble"}) {
            WriteAsset(fmt::format("templates/Bubbles/{}.xml", type),
                       fmt::format(R"(<Object name="{0}"><BlockerBubble Type="{0}"/><Falling/>)"
                                   R"(<SpriteRenderer name="Picture" sprite="{0}"/></Object>)",
                                   type));
        }
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < GameInfo::Current().level.RowCount(); ++row) rows.push_back(Row(row));
        // The spare rows below the board count only when something is in them.
        while (!rows.empty() && std::ranges::all_of(rows.back(), [](char cell) { return cell == '.'; }))
            rows.pop_back();
        return rows;
    }
    static Level& Grid() { return GameInfo::Current().level; }
    static Bubble& At(int row, int column) { return *Grid().GetTile({row, column}); }
};

// Each case fires its booster with a red shot at the cell named, and is checked once the board is at rest. A red
// bubble stays out of the way in the top left, since the launcher deals only colours that the board has.
struct BoosterRun {
    std::string name;
    std::vector<std::string> rows;
    std::string aim;
    std::vector<std::string> after;
    int score = 0;
    // What the goals that count colours have seen, the shot included.
    std::map<ColorBubbleType, int> collected;
    std::map<std::string, int> sounds;
    int shotsLeft = 9;
    std::string more{};
    // It pays shots back, so that a last shot is not the end.
    bool paysShots = false;
};

std::vector<BoosterRun> Runs() {
    using enum ColorBubbleType;
    return {
        {.name = "a lone heart takes its neighbours",
         .rows = {"RBBBBBBBBBB", "GGGGGGGGGG", "YYYYYYYYYYY", "GGGGHGGGGG"},
         .aim = "3 4",
         .after = {"RBBBBBBBBBB", "GGGGGGGGGG", "YYYY..YYYYY", "GGG...GGGG"},
         .score = 6 * 10,
         .collected = {{Red, 1}, {Yellow, 2}, {Green, 2}},
         .sounds = {{"57", 1}}},
        // The fired heart's own neighbours stay; the twin goes without a score and its heart of cells bursts.
        {.name = "a heart flies to its twin",
         .rows = {"RBBBBBBBBBB", "GGGGGGGGGG", "YYYYYYYYYHY", "BBBBBBBBBB", "GGGGGGGGGGG", "YYYYYYYYYY", "BBBBBBBBBBB",
                  "GGGGHGGGGG"},
         .aim = "7 4",
         .after = {"RBBBBB....B", "GGGGGG....", "YYYYYYY....", "BBBBBBB...", "GGGGGGGG...", "YYYYYYYY..", "BBBBBBBBB.B",
                   "GGGG.GGGGG"},
         .score = 2 * 10 + 18 * 10 + 2 * 50,
         .collected = {{Red, 1}, {Blue, 8}, {Green, 7}, {Yellow, 5}},
         .sounds = {{"57", 1}}},
        // On a board of one colour any pick takes everything; the red in it is half blue.
        {.name = "a butterfly's picks take their colour groups",
         .rows = {"BBBBBvBBBBB", "BBBBBBBBBB", "BBBBBBBBBBB", "BBBBFBBBBB"},
         .aim = "3 4",
         .after = {},
         .score = 2 * 10 + 41 * 10,
         .collected = {{Red, 1}, {Blue, 40}, {Blue | Red, 1}},
         .sounds = {{"Butterfly", 1}},
         .more = std::string(kUnreachableGoal)},
        // Up its zigzag column, right along the row where the column ends, and what no longer hangs drops.
        {.name = "an aircraft flies up and out",
         .rows = {"RBBBBBBBBBB", "GGGGGGGGGG", "YYYYYYYYYYY", "BBBBBBBBBB", "GGGGGGGGGGG", "YYYYAYYYYY"},
         .aim = "5 4",
         .after = {"RBBBBBBBBBB", "GGG.......", "YYYY.......", "BBB.......", "GGGG.......", "YYYY......"},
         .score = 2 * 10 + 13 * 10 + 20 * 50,
         .collected = {{Red, 1}, {Blue, 7}, {Green, 14}, {Yellow, 12}},
         .sounds = {{"Aircraft", 1}}},
        // Six colour bubbles among soap: it eats all six, bites air twice or three times, and pays six shots.
        {.name = "a snake eats what there is",
         .rows = {"RoooGGGoooo", "ooooYYoooo", ".....S....."},
         .aim = "2 5",
         .after = {"TTTTTTTTTTT", "TTTTTTTTTT"},
         .score = 8 * 10,
         .collected = {{Red, 2}, {Green, 3}, {Yellow, 2}},
         .sounds = {{"Snake", 1}, {"43", 1}},
         .shotsLeft = 9 + 6,
         .more = std::string(kUnreachableGoal),
         .paysShots = true},
        {.name = "a horse finds nothing to land on",
         .rows = {"....P......"},
         .aim = "0 4",
         .after = {},
         .score = 2 * 10,
         .sounds = {{"Horse", 0}},
         .more = std::string(kUnreachableGoal)},
    };
}

TEST_F(Travellers, EachRunPlaysOutAndGivesTheLockBack) {
    for (const BoosterRun& run : Runs()) {
        SCOPED_TRACE(run.name);
        Play({.rows = run.rows, .deal = R"("RedBubble")", .more = run.more});
        // Shots that are paid back are counted in after the board is at rest.
        Do("shoot " + run.aim + "; until ready; wait 1");
        EXPECT_THAT(Rows(), ElementsAreArray(run.after));
        EXPECT_EQ(Logic().State().Score, run.score);
        if (!run.collected.empty()) EXPECT_EQ(Logic().State().ExplodedBubbles, run.collected);
        EXPECT_EQ(Launcher().NumBubblesLeft, run.shotsLeft);
        for (const auto& [sound, times] : run.sounds) EXPECT_EQ(CountSounds(sound), times) << sound;
        EXPECT_EQ(Lock(), 0);
        EXPECT_EQ(Logic().waitAircraftBubbleFly, 0);
    }
}

TEST_F(Travellers, ALevelLeftOrRestartedInMidRunEndsTheRunCleanly) {
    for (const BoosterRun& run : Runs()) {
        for (const float after : {0.5F, 1.0F, 1.6F}) {
            SCOPED_TRACE(fmt::format("{}, restarted after {} s", run.name, after));
            Play({.rows = run.rows, .deal = R"("RedBubble")", .more = run.more});
            const std::vector<std::string> before = Rows();
            Do(fmt::format("shoot {}; wait {}", run.aim, after));
            Logic().RestartGame();
            Do("wait 3; until ready");
            EXPECT_EQ(Rows(), before);
            EXPECT_EQ(Logic().State().Score, 0);
            EXPECT_EQ(Lock(), 0);
            EXPECT_EQ(Logic().waitAircraftBubbleFly, 0);
            EXPECT_TRUE(Do("shoot 90")["fired"].As<bool>());
        }
        SCOPED_TRACE(run.name + ", left for the map");
        Play({.rows = run.rows, .deal = R"("RedBubble")", .more = run.more});
        Do("shoot " + run.aim + "; wait 0.9; tap OnPauseButtonPressed; until popup PausePopup");
        Do("tap Quit; until popup ConfirmationPopup; tap Accept; wait 3; until scene LevelScreen");
        // The window closed while the run still holds the lock: the scene goes down with it, and quietly.
        for (const float after : {0.9F, 2.8F}) {
            SCOPED_TRACE(fmt::format("{}, the game quit after {} s", run.name, after));
            Play({.rows = run.rows, .deal = R"("RedBubble")", .more = run.more});
            Do(fmt::format("shoot {}; wait {}; quit", run.aim, after));
        }
    }
}

TEST_F(Travellers, ALastShotThatSetsOffARunIsJudgedWhenTheRunIsOver) {
    for (const BoosterRun& run : Runs()) {
        SCOPED_TRACE(run.name);
        Play({.shots = 1, .rows = run.rows, .deal = R"("RedBubble")", .more = run.more});
        Do("shoot " + run.aim + "; until ready");
        EXPECT_EQ(Lock(), 0);
        // Only the snake pays shots back, and so plays on.
        if (run.paysShots) {
            EXPECT_THAT(Popups(), IsEmpty());
        } else {
            EXPECT_THAT(Popups(), AnyOf(ElementsAre("WinPopup"), ElementsAre("OutOfBubblesPopup")));
        }
        if (!Popups().empty()) Do("quit");
    }
}

TEST_F(Travellers, ASnakeThatOutlivesTheWinGivesItsLockBackOnce) {
    // The last shot clears every colour, and the snake that it touched still has its bites and its trip to go.
    const Board board{.shots = 1, .rows = {"RRRRS......"}};
    Play(board);
    Do("shoot 1 3; until popup WinPopup");
    ASSERT_TRUE(Logic().GameWon);
    EXPECT_EQ(Lock(), 1);
    const auto heads = FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::Snake);
    game.Until([&heads] { return heads->Self().GetAllInChildren<SnakeBubbleParticles>().empty(); }, "the head");
    Do("wait 3");
    EXPECT_EQ(Lock(), 0);

    // Replayed while the snake is on its way: the new attempt starts free, and stays so when the run would have
    // ended.
    Play(board);
    Do("shoot 1 3; until popup WinPopup; wait 0.5");
    ASSERT_EQ(Lock(), 1);
    Do("tap OnReplayButtonPressed; wait 4");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Lock(), 0);
    EXPECT_TRUE(Do("shoot 90")["fired"].As<bool>());
}

TEST_F(Travellers, TheTwinHeartHoldsTheLockUntilItsBlastHasBegun) {
    Play({.rows = Runs()[1].rows});
    Do("shoot 7 4");
    game.Until([] { return Grid().GetTile({2, 9}) == nullptr; }, "the twin to go");
    for (int check = 0; check < 4; ++check) {
        EXPECT_GT(Lock(), 0);
        EXPECT_NE(Grid().GetTile({2, 8}), nullptr);
        Do("wait 0.12");
    }
    Do("until ready");
    EXPECT_EQ(Grid().GetTile({2, 8}), nullptr);
}

TEST_F(Travellers, TwoAircraftFlyTogetherAndTheGoalsWaitForBoth) {
    // The shot lands between them; the one goal is met by the first column alone.
    Play({.shots = 1,
          .rows = {"BBBBBBBBBBB", "GGGGGGGGGG", "BBBBBBBBBBB", "GGGGGGGGGG", "BBBBBBBBBBB", "YYYYAAYYYY"},
          .more = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Green", "Amount": 2}],)"});
    Do("shoot 5 4");
    int mostInFlight = 0;
    game.Until(
        [&] {
            mostInFlight = std::max(mostInFlight, Logic().waitAircraftBubbleFly);
            return Logic().GameWon || Logic().GameLost;
        },
        "the verdict");
    EXPECT_EQ(mostInFlight, 2);
    EXPECT_EQ(Logic().waitAircraftBubbleFly, 0);
    EXPECT_TRUE(Logic().GameWon);
    EXPECT_EQ(CountSounds("Aircraft"), 2);
}

TEST_F(Travellers, AHorseJumpsThreeTimesAndClearsWhereItLands) {
    std::vector<std::string> rows;
    for (int row = 0; row < 9; ++row) rows.emplace_back(row % 2 == 0 ? "BGYBGYBGYBG" : "YBGYBGYBGY");
    rows.emplace_back("....P.....");
    Play({.rows = rows, .more = std::string(kUnreachableGoal)});
    const auto bubbles = [] { return std::ssize(Grid().Bubbles()); };
    const auto before = bubbles();
    Do("shoot 9 4");
    for (int jump = 1; jump <= 3; ++jump) {
        game.Until([&] { return CountSounds("Horse") == jump; }, "a landing");
        // The landing's burst, and the next jump, hold the lock at once.
        EXPECT_GT(Lock(), 0);
    }
    Do("until ready");
    EXPECT_EQ(CountSounds("Horse"), 3);
    // The horse, the shot, and at least one landing with all its six neighbours.
    EXPECT_GE(before - bubbles(), 2 + 7);
    EXPECT_EQ(Lock(), 0);
}

TEST_F(Travellers, TheSnakeTakesTheShotsColourAndEightOrNineBites) {
    std::vector<std::string> rows(4, "BGBGBGBGBGB");
    rows[0] = "YGBGBGBGBGB";
    rows[1] = rows[3] = "GBGBGBGBGB";
    rows.emplace_back(".....S.....");
    Play({.rows = rows, .deal = R"("YellowBubble")", .more = std::string(kUnreachableGoal)});
    Do("shoot 4 5; wait 0.8");
    const Ref<ObjectPool> heads = FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::Snake);
    const auto shown = heads->Self().GetAllInChildren<SnakeBubbleParticles>();
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown.front()->Shown()->Name(), "Yellow");
    Do("until ready; wait 1");
    const auto soap = std::ranges::count_if(Grid().Bubbles(),
                                            [](const Ref<Bubble>& bubble) { return bubble.Is<TransparentBubble>(); });
    EXPECT_THAT(soap, AnyOf(8, 9));
    EXPECT_EQ(Launcher().NumBubblesLeft, 9 + soap);
}

// The shot under the snake drops as the snake leaves its cell, and the board moves up while the first bite is on its
// way: the soap that the bite leaves still stands in its own cell, not where that cell was.
TEST_F(Travellers, WhatTheSnakeAteTurnsToSoapInItsCellWhereverTheBoardHasMoved) {
    Play({.rows = {"RoooGGGoooo", "ooooYYoooo", ".....S....."}, .more = std::string(kUnreachableGoal)});
    Do("shoot 90; until ready");
    for (const Ref<Bubble>& bubble : Grid().Bubbles()) {
        const Vec3 cell = CellPosition(bubble->At(), {});
        EXPECT_LT(glm::distance(Vec2(bubble->Self().Position()), Vec2(cell)), 0.05F)
            << "the bubble in " << bubble->Row << "," << bubble->Column;
    }
}

TEST_F(Travellers, TheSnakeLeavesABubbleThatOnlyLostItsIce) {
    Play({.rows = {"ooooooooooo", "ooooiooooo", "....S......"}, .more = std::string(kUnreachableGoal)});
    ASSERT_EQ(Row(1), "TTTTrTTTTT");
    Do("shoot 2 4");
    game.Until([] { return At(1, 4).AsColor() != nullptr && TileCover(At(1, 4).AsTile()) == CoverType::None; },
               "the ice to break");
    Do("wait 0.05");
    EXPECT_EQ(GetBubbleIconName(At(1, 4).AsTile()), "RedBubble");
    Do("until ready");
    // The next bite ate it.
    EXPECT_TRUE(Ref(&At(1, 4)).Is<TransparentBubble>());
    EXPECT_EQ(Launcher().NumBubblesLeft, 9 + 2);
}

TEST_F(Travellers, TheSnakesBiteMarksACandyAsItDoesAnyColour) {
    WriteAsset("levels/2.json", fmt::format(R"({{"Number": 2, "NumBubbles": 5, "ShootTiles": ["RedBubble"], {}
        "Legend": {{"S": "Snake", "o": "Transparent", "c": "CandyBubbleRed"}},
        "Tiles": ["ooooooooooo", "oooocooooo", "....S......"]}})",
                                            kUnreachableGoal));
    LaunchIntoHub();
    Do("level 2; until ready");
    const Ref<ObjectPool> marks = FxPool::Instance()->SnakeBubbleHitParticlesPool;
    bool marked = false;
    Do("shoot 2 4");
    game.Until(
        [&] {
            marked = marked || std::ranges::any_of(marks->Self().Children(),
                                                   [](const Ref<Object>& mark) { return mark->IsActiveSelf(); });
            return Ref(&At(1, 4)).Is<TransparentBubble>();
        },
        "the candy to be eaten");
    EXPECT_TRUE(marked);
    Do("until ready");
}

TEST_F(Travellers, AWaveThatComesLaterLeavesTheShotThatWasAlreadyGone) {
    Play({.rows = {"BBBBBBBBBBB", "GGGGGGGGGG"}});
    Bubble& lastShot = At(1, 4);
    Launcher().LastShotBubble = lastShot;
    Logic().ClearCurrentExplodingBubbles();
    Logic().DestroyTiles({At(1, 6)}, {});
    Do("until ready");
    EXPECT_EQ(Row(1), "GGGGGG.GGG");
}

// The pickers and patterns, on drawn boards.

TEST_F(Travellers, TheHeartPatternKeepsOffItsOwnCellAndColumnTen) {
    std::vector<std::string> rows;
    for (int row = 0; row < 10; ++row) rows.emplace_back(row % 2 == 0 ? "BBBBBBBBBBB" : "BBBBBBBBBB");
    Play({.rows = rows});
    const struct {
        Cell centre;
        std::size_t cells;
    } cases[] = {{{4, 5}, 27}, {{4, 9}, 18}, {{5, 4}, 27}, {{0, 0}, 8}};
    for (const auto& [centre, cells] : cases) {
        const CellPoints poses = CardioidBubble::GetPoses(centre.row, centre.column, Grid());
        EXPECT_EQ(poses.size(), cells) << centre.row << "," << centre.column;
        for (const Vec2 pose : poses) {
            EXPECT_NE(pose, Vec2(centre.column, centre.row));
            EXPECT_LT(pose.x, 10);
        }
        EXPECT_EQ(CardioidBubble::GetLightningMatrice(Grid(), centre.row, centre.column).size(), cells);
    }
}

TEST_F(Travellers, AHeartWithNoNeighboursTakesOnlyItself) {
    Play({.rows = {"R..........", "..........", ".....H....."}});
    auto& heart = dynamic_cast<CardioidBubble&>(At(2, 5));
    EXPECT_THAT(heart.Resolve(Grid(), heart), ElementsAre(&heart));
    EXPECT_THAT(heart.ResolveIdenticalBubble(), IsEmpty());
}

TEST_F(Travellers, TheOtherHeartsAreFoundLowestFirstAndIronStaysOutOfTheBlast) {
    Play({.rows = {"BHBBBBBBBBB", "BBBBBBBBBB", "BBBIBBBBBBB", "BBBHBBBBBB", "BBBBBBBBBHB", ".....H...."}});
    const auto& heart = dynamic_cast<CardioidBubble&>(At(5, 5));
    EXPECT_THAT(heart.ResolveIdenticalBubble(), ElementsAre(&At(4, 9), &At(3, 3), &At(0, 1)));
    const BubbleList blast = CardioidBubble::ResolveBoomBubble(Grid(), {3, 3}, &At(3, 3));
    EXPECT_EQ(blast.back(), &At(3, 3));
    EXPECT_THAT(blast, Not(Contains(&At(2, 3))));
    EXPECT_THAT(blast, Contains(&At(2, 2)));
}

TEST_F(Travellers, TheButterflyPicksEachCandidateOnceAndSkipsWhatIsClaimed) {
    Play({.rows = {"ooGoooooYoo", "oooooooooo", "o#ooBoooooo", "ooooooooRo", "###########"}});
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    claims.Clear();
    const BubbleList picks = ButterflyBubble::GetStarBubbleList(Grid(), ButterflyBubble::kMostStars);
    EXPECT_THAT(picks, UnorderedElementsAre(&At(0, 2), &At(0, 8), &At(2, 4), &At(3, 8)));
    EXPECT_THAT(claims.cacheBubble(), UnorderedElementsAreArray(picks));
    EXPECT_THAT(ButterflyBubble::GetStarBubbleList(Grid(), ButterflyBubble::kMostStars), IsEmpty());
    claims.Release(At(0, 8));
    EXPECT_THAT(ButterflyBubble::GetStarBubbleList(Grid(), 2), ElementsAre(&At(0, 8)));
    claims.Clear();
}

TEST_F(Travellers, TheButterflyCountsPicksApartByThreeRowsAndThreeColumns) {
    std::vector<std::string> rows;
    for (int row = 0; row < 8; ++row) rows.emplace_back(row % 2 == 0 ? "BBBBBBBBBBB" : "BBBBBBBBBB");
    Play({.rows = rows});
    const BubbleList picked{&At(2, 2)};
    const struct {
        Cell cell;
        bool apart;
    } cases[] = {{{5, 5}, true}, {{5, 4}, false}, {{4, 6}, false}, {{0, 5}, false}, {{6, 0}, false}};
    for (const auto& [cell, apart] : cases)
        EXPECT_EQ(ButterflyBubble::ResolveBubblejvli(At(cell.row, cell.column), picked), apart) << cell.row;
    EXPECT_TRUE(ButterflyBubble::ResolveBubblejvli(At(0, 0), {}));
}

TEST_F(Travellers, TheHorseLandsOnlyWhereItMayAndLeavesStonesStanding) {
    // The one bubble that it may land on, between stones and one iron bubble.
    Play({.rows = {"###########", "###IR#####", "###########"}});
    CombinationBombManager& claims = CombinationBombManager::GetInstanse();
    claims.Clear();
    EXPECT_THAT(HorseBubble::Resolve(Grid(), 3), ElementsAre(&At(1, 4), &At(1, 3)));
    EXPECT_TRUE(claims.IsClaimed(At(1, 4)));
    EXPECT_THAT(HorseBubble::Resolve(Grid(), 3), IsEmpty());
    claims.Clear();

    // Bubbles all round, but only stones: no place to prefer.
    Play({.rows = {"###########", "#####R####", "###########"}});
    EXPECT_FALSE(HorseBubble::GetIsHorse(At(1, 5), Grid()));
    Play({.rows = {"BBBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBBB"}});
    EXPECT_TRUE(HorseBubble::GetIsHorse(At(1, 4), Grid()));
    EXPECT_FALSE(HorseBubble::GetIsHorse(At(1, 0), Grid()));
    EXPECT_FALSE(HorseBubble::GetIsHorse(At(0, 4), Grid()));
    Play({.rows = {"R.........."}});
    EXPECT_FALSE(HorseBubble::GetIsHorse(At(0, 0), Grid()));
}

TEST_F(Travellers, TheSnakeGoesForTheNearestColourBubbleAndTheLowerOnATie) {
    Play({.rows = {"oooooRooooo", "ooooooooBo", "oooGooooooo", "oooooooooo"}});
    // From (3, 5) the green and the red are both 3 steps away, the blue 5; the green lies lower.
    EXPECT_EQ(SnakeBubble::ResolveNearbyColorBubble(Grid(), {3, 5}), &At(2, 3));
    EXPECT_EQ(SnakeBubble::ResolveNearbyColorBubble(Grid(), {0, 6}), &At(0, 5));
    EXPECT_EQ(SnakeBubble::ResolveNearbyColorBubble(Grid(), {1, 9}), &At(1, 8));
    Play({.rows = {"ooooooooooo", "oooooooooo"}});
    EXPECT_FALSE(SnakeBubble::ResolveNearbyColorBubble(Grid(), {1, 5}));
}

TEST_F(Travellers, TheAircraftTurnsByTheSideOfItsOwnRow) {
    Play({.rows = {"BBBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBBB"}});
    const auto heading = [](Cell start, int ownRow) {
        return AircraftBubble::GetAircraftTransverse(Grid(), start, ownRow).rotation;
    };
    EXPECT_EQ(heading({1, 3}, 10), -90);
    EXPECT_EQ(heading({1, 5}, 10), 90);
    EXPECT_EQ(heading({0, 7}, 11), 90);
    EXPECT_EQ(heading({0, 5}, 11), -90);
    std::set<float> middle;
    for (int draw = 0; draw < 40; ++draw) middle.insert(heading({0, 6}, 11));
    EXPECT_THAT(middle, ElementsAre(-90, 90));

    const AircraftBubble::Transverse right = AircraftBubble::GetAircraftTransverse(Grid(), {1, 3}, 10);
    EXPECT_THAT(right.line, ElementsAre(&At(1, 3), &At(1, 4), &At(1, 5), &At(1, 6), &At(1, 7), &At(1, 8), &At(1, 9)));
    BubbleList leftwards;
    for (int column = 8; column >= 0; --column) leftwards.emplace_back(&At(2, column));
    EXPECT_EQ(AircraftBubble::GetAircraftTransverse(Grid(), {2, 8}, 11).line, leftwards);
}

TEST_F(Travellers, TheAircraftsColumnEndsBelowTheScreensTop) {
    std::vector<std::string> rows;
    for (int row = 0; row < 24; ++row) rows.emplace_back(row % 2 == 0 ? "BBBBBBBBBBB" : "BBBBBBBBBB");
    Play({.rows = rows});
    const GameInfo& info = GameInfo::Current();
    // The lowest row that lies above the screen.
    int hidden = -1;
    while (info.tilePositions[hidden + 1][0].y > info.top) ++hidden;
    ASSERT_GE(hidden, 0);
    const BubbleList column = AircraftBubble::GetAircraft1(hidden + 2, 4, Grid());
    ASSERT_THAT(column, SizeIs(2));
    for (const Ref<Bubble>& bubble : column) EXPECT_EQ(bubble->Row, hidden + 1);
    EXPECT_THAT(AircraftBubble::GetAircraft1(hidden + 6, 4, Grid()), SizeIs(8));
}

// The effects' own behaviours, on the shipped templates.

TEST_F(Travellers, TheCurveFlightsChooseTheirCurveAndTrail) {
    Play({.rows = {"BBBBBBBBBBB"}});
    const FxPool& pools = *FxPool::Instance();
    const struct {
        Vec3 to;
        float highest;
    } hops[] = {{{2, -3, 0}, 0}, {{2, 3, 0}, 3}};
    for (const auto& [to, highest] : hops) {
        const Ref<Object> horse = PlayFx(pools.GetBoosterBubbleParticlePool(BoosterBubbleType::Horse), Vec3(0));
        const Ref<HorseFlyParticles> flight = horse->Get<HorseFlyParticles>();
        int arrived = 0;
        flight->OnAddCall = {*flight, [&arrived] { ++arrived; }};
        flight->SetPosition(Vec3(0));
        flight->Fly(to);
        float top = -100;
        game.Until(
            [&] {
                top = std::max(top, horse->Position().y);
                return !flight->IsFlying();
            },
            "the hop");
        Do("wait 0.1");
        EXPECT_GT(top, highest) << to.y;
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(horse->Position(), to);
        ReturnToPool(horse);
    }

    const Ref<Object> swarm = PlayFx(pools.GetBoosterBubbleParticlePool(BoosterBubbleType::Butterfly), Vec3(0));
    const Ref<Object> star = swarm->Get<ThreeStarDoubleParticles>()->starList.front();
    star->SetActive(true);
    const struct {
        Vec3 to;
        std::string trail;
    } flights[] = {{{1, -2, 0}, "Sfx_RZ_Match_butterfly_Trail_03"},
                   {{-3, 1, 0}, "Sfx_RZ_Match_butterfly_Trail_02"},
                   {{3, 1, 0}, "Sfx_RZ_Match_butterfly_Trail_01"}};
    for (const auto& [to, trail] : flights) {
        star->SetPosition(Vec3(0));
        const Ref<ButterflyItemFlyParticles> flight = star->Get<ButterflyItemFlyParticles>();
        flight->SetPosition(Vec3(0));
        flight->Fly(to);
        EXPECT_EQ(star->FindDescendant("Trail")->Get<Animator>()->CurrentState(), trail);
    }
    ReturnToPool(swarm);
}

TEST_F(Travellers, TheSnakesHeadShowsOneColourAndSwapsAnyOther) {
    Play({.rows = {"BBBBBBBBBBB"}});
    const Ref<Object> head =
        PlayFx(FxPool::Instance()->GetBoosterBubbleParticlePool(BoosterBubbleType::Snake), Vec3(0));
    SnakeBubbleParticles& tint = *head->Get<SnakeBubbleParticles>();
    const auto active = [&head] {
        return std::ranges::count_if(head->Children(), [](const Ref<Object>& child) { return child->IsActiveSelf(); });
    };
    for (const auto& [color, name] :
         {std::pair(ColorBubbleType::Red, "Red"), std::pair(ColorBubbleType::Yellow, "Yellow"),
          std::pair(ColorBubbleType::Blue, "Blue"), std::pair(ColorBubbleType::Green, "Green")}) {
        tint.SetParticlesColor(color);
        EXPECT_EQ(tint.Shown()->Name(), name);
        EXPECT_EQ(active(), 1);
    }
    for (const ColorBubbleType other : {ColorBubbleType::Black, ColorBubbleType::Purple}) {
        tint.SetParticlesColor(other);
        EXPECT_THAT(tint.Shown()->Name(), AnyOf("Red", "Yellow", "Blue", "Green"));
        EXPECT_EQ(active(), 1);
    }
    ReturnToPool(head);
}

}  // namespace
}  // namespace orbwright
