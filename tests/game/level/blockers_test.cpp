#include <set>

#include "board_game.h"
#include "bubbles/blockers.h"
#include "bubbles/falling.h"
#include "bubbles/goal_bubbles.h"
#include "combos/fx_pool.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using namespace testing;

// The real game on boards of goal bubbles and blockers, each drawn with one letter.
class Blockers : public BoardGame {
protected:
    using Letter = std::pair<char, std::string_view>;
    static constexpr std::array<Letter, 17> kLegend{{{'s', "Stone"},
                                                     {'i', "IronBubble"},
                                                     {'v', "VoidBubble"},
                                                     {'f', "StickyBubble"},
                                                     {'h', "BlackHole"},
                                                     {'p', "AddProp0"},
                                                     {'g', "GhostBubble"},
                                                     {'x', "PlaceHolderBubble"},
                                                     {'1', "GemBubbleBlue"},
                                                     {'3', "GemBubbleRed"},
                                                     {'5', "CandyBubbleBlue"},
                                                     {'7', "CandyBubbleRed"},
                                                     {'F', "Fish"},
                                                     {'X', "Box"},
                                                     {'O', "OneCoin"},
                                                     {'V', "FiveCoin"},
                                                     {'I', "RedBubble_Ice"}}};

    Blockers() { legend = LegendJson(kLegend); }

    // A row in the letters of the legend; plain colours by their initial, anything else as '#'.
    static std::string Cells(int row) {
        std::string text;
        for (const Ref<Bubble>& bubble : GameInfo::Current().level.Tiles.at(row)) {
            const std::string name = bubble ? GetBubbleIconName(bubble->AsTile()) : "";
            const auto* known = std::ranges::find(kLegend, name, &Letter::second);
            if (!bubble) {
                text += '.';
            } else if (known != kLegend.end()) {
                text += known->first;
            } else {
                text += std::ranges::count(kDealtColors, TileColor(bubble->AsTile())) > 0 ? name.front() : '#';
            }
        }
        return text;
    }

    // Bubbles that can be seen but are neither on the board, nor dealt, nor falling, nor absent ghosts.
    static int Strays() {
        const Level& level = GameInfo::Current().level;
        const BubbleList dealt = Launcher().Waiting();
        const auto& ghosts = GhostBubbleManager::GetInstanse().GhostBubbleList;
        return static_cast<int>(std::ranges::count_if(FindComponents<Bubble>(), [&](const Ref<Bubble>& bubble) {
            const Ref<Falling> falling = bubble->Get<Falling>();
            return bubble->IsLive() && !level.Holds(*bubble) && std::ranges::count(dealt, bubble) == 0 &&
                   !(falling && falling->IsFalling()) &&
                   std::ranges::count(ghosts, UseRef(bubble.As<GhostBubble>())) == 0;
        }));
    }

    // Left, lower left, lower right, right, upper right, upper left.
    static std::string Petals(const Bubble& flower) {
        std::string open;
        for (const std::string_view petal : {"Left", "LowerLeft", "LowerRight", "Right", "UpperRight", "UpperLeft"})
            open += flower.Self().Find(fmt::format("Open/{}", petal))->IsActiveSelf() ? 'o' : '-';
        return open;
    }
};

// Red stays on the board, so that the launcher keeps dealing it.
const std::string kTop = "RBBBBBBBBBB";
constexpr std::string_view kNoRow = "..........";
constexpr std::string_view kNoLongRow = "...........";

struct Case {
    std::string_view name;
    std::vector<std::string> rows;
    Cell aim;
    // Rows 1 and 2 afterwards.
    std::array<std::string_view, 2> after;
    int score;
    std::string_view sound{};
    int sounds = 1;
};

// '~' stands for any cell.
MATCHER_P(Like, pattern, "") {
    return arg.size() == pattern.size() &&
           std::ranges::equal(arg, pattern, [](char cell, char wanted) { return wanted == '~' || cell == wanted; });
}

// One shot sets off each kind; a hit scores 10 and a drop 50.
const Case kCases[] = {
    // The match breaks the stone and the gift beside it; the iron that hung from them drops.
    {"stone and gift", {kTop, "...sRRp...", "......i...."}, {2, 5}, {kNoRow, kNoLongRow}, 5 * 10 + 50, "56"},
    {"stone touched", {kTop, ".....s...."}, {2, 5}, {".....s....", ".....R....."}, 0, "Stone"},
    {"gift touched", {kTop, ".....p...."}, {2, 5}, {kNoRow, kNoLongRow}, 2 * 10},
    {"black hole", {kTop, ".....h...."}, {2, 5}, {".....h....", kNoLongRow}, 0, "12"},
    {"void", {kTop, "....RRv..."}, {2, 5}, {"......R...", kNoLongRow}, 3 * 10, "9"},
    {"void chain", {kTop, "....RRvRR."}, {2, 5}, {kNoRow, kNoLongRow}, 6 * 10, "9"},
    // The last void hangs from the match and drops while it waits its turn; the three others chain.
    {"dropped void", {"RBBBvvBBBBB", "...vRR....", "......v...."}, {2, 5}, {kNoRow, kNoLongRow}, 6 * 10 + 50, "9", 3},
    // A flower holds up the group that it is in; alone it drops.
    {"flower holds", {kTop, "....RR....", ".....fB...."}, {2, 4}, {kNoRow, ".....fB...."}, 3 * 10},
    {"lone flower", {kTop, "....RR....", ".....f....."}, {2, 4}, {kNoRow, kNoLongRow}, 3 * 10 + 50, "11"},
    {"ice by a flower", {kTop, "....RRIf.."}, {2, 5}, {"......Rf..", kNoLongRow}, 3 * 10, "10"},
    {"place holder", {kTop, "....RRx..."}, {2, 5}, {"......x...", kNoLongRow}, 3 * 10},
    // It stands aside once the shot is over.
    {"ghost", {kTop, ".....g...."}, {2, 5}, {kNoRow, ".....R....."}, 0, "GhostHurt"},
    {"gems", {kTop, "....33...."}, {2, 5}, {kNoRow, kNoLongRow}, 3 * 10, "43", 2},
    {"candies", {kTop, "....77...."}, {2, 5}, {kNoRow, kNoLongRow}, 3 * 10, "43", 2},
    {"dropped gem", {kTop, "....RR....", ".....1....."}, {2, 4}, {kNoRow, kNoLongRow}, 3 * 10 + 50, "43"},
    {"fish", {kTop, "....RR....", ".....F....."}, {2, 4}, {kNoRow, kNoLongRow}, 3 * 10 + 50},
    // A special hatches in its place (see below).
    {"box", {kTop, ".....X...."}, {2, 5}, {".....~....", kNoLongRow}, 2 * 10, "15"},
    {"coin box", {kTop, ".....V...."}, {2, 5}, {kNoRow, kNoLongRow}, 2 * 10, "16"},
};

TEST_F(Blockers, AShotSetsOffEachKindBesideIt) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        Play({.rows = each.rows});
        Do(fmt::format("shoot {} {}; until ready", each.aim.row, each.aim.column));
        EXPECT_THAT(Cells(1), Like(each.after[0]));
        EXPECT_THAT(Cells(2), Like(each.after[1]));
        EXPECT_EQ(Logic().State().Score, each.score);
        EXPECT_EQ(Lock(), 0);
        EXPECT_EQ(Strays(), 0);
        if (!each.sound.empty()) EXPECT_EQ(CountSounds(each.sound), each.sounds);
    }
}

TEST_F(Blockers, EachBoardEndsCleanlyOnTheLastShotAndWhenLeftMidEffect) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        Play({.shots = 1, .rows = each.rows});
        Do(fmt::format("shoot {} {}; until ready", each.aim.row, each.aim.column));
        EXPECT_THAT(Popups(), ElementsAre("OutOfBubblesPopup"));

        Play({.rows = each.rows});
        Do(fmt::format("shoot {} {}; wait 0.4", each.aim.row, each.aim.column));
        Logic().RestartGame();
        Do("until ready");
        EXPECT_EQ(Cells(1), each.rows[1]);
        EXPECT_EQ(Lock(), 0);
        EXPECT_EQ(Strays(), 0);
    }
}

TEST_F(Blockers, AGemCountsForItsGoalOnlyWhenItsTokenArrives) {
    Play({.rows = {kTop, "....33...1"}, .more = R"("Goals": [{"Kind": "CollectGemsGoal", "Amount": 3}],)"});
    // Nothing recolours a gem.
    auto& gem = dynamic_cast<ColorBubble&>(At({1, 9}));
    gem.ReplaceBubble(ColorBubbleType::Red);
    gem.ReplaceBubble(ColorBubbleType::Green, *FxPool::Instance(), PaintType::Green);
    EXPECT_EQ(gem.Type, ColorBubbleType::Blue);
    EXPECT_EQ(gem.Picture().sprite->name, "GemBubbleBlue");
    Do("shoot 2 5; wait 1");
    EXPECT_EQ(Logic().State().CollectedGems, 0);
    EXPECT_EQ(Logic()._waitForCollect, 2);
    EXPECT_FALSE(RunningLevel()->CanPlayerShoot());
    Do("until ready");
    EXPECT_EQ(Logic().State().CollectedGems, 2);
    EXPECT_EQ(Logic()._waitForCollect, 0);
    EXPECT_EQ(CountSounds("43"), 2);
    EXPECT_THAT(Popups(), IsEmpty());
}

// A gem, a candy or a fish that drops is counted once, and the goals are checked when it is, so that the level is won
// at once, by the last shot or any other.
TEST_F(Blockers, WhatDropsCountsOnceAndWinsAtOnce) {
    const std::pair<char, std::string_view> drops[] = {
        {'1', R"({"Kind": "CollectGemsGoal", "Amount": 1})"},
        {'5', R"({"Kind": "CollectCandyGoal", "Amount": 1})"},
        {'F', R"({"Kind": "CollectCollectablesGoal", "Type": "Fish", "Amount": 1})"}};
    for (const auto& [letter, goal] : drops) {
        for (const int shots : {1, 5}) {
            SCOPED_TRACE(fmt::format("{} with {} shots", letter, shots));
            Play({.shots = shots,
                  .rows = {kTop, "....RR....", fmt::format(".....{}.....", letter)},
                  .more = fmt::format(R"("Goals": [{}],)", goal)});
            Do("shoot 2 4; until ready");
            EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
            const GameState& state = Logic().State();
            const auto count = [](const auto& counts, auto key) {
                const auto found = counts.find(key);
                return found == counts.end() ? 0 : found->second;
            };
            EXPECT_EQ(state.CollectedGems + state.CollectCandy +
                          count(state.CollectedCollectables, CollectableBubbleType::Fish),
                      1);
            // The won board drops its ten blue bubbles as well; shots left over would fire more.
            if (shots == 1)
                EXPECT_EQ(count(state.ExplodedBubbles, ColorBubbleType::Blue), 10 + (letter == 'F' ? 0 : 1));
        }
    }
}

TEST_F(Blockers, ACandyThatBurstsAfterTheWinCountsForNothing) {
    Play({.rows = {kTop, "....RR...7"},
          .more = R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 3}],)"});
    Do("shoot 2 5; until popup WinPopup");
    EXPECT_EQ(Logic().State().CollectCandy, 0);
    EXPECT_EQ(Logic()._waitForCollect, 1);
}

// Petals count from the left round by the lower left; a shifted row leans right.
TEST(FlowerPetals, FaceTheNeighbourInEitherKindOfRow) {
    struct Case {
        Cell neighbour;
        bool shifted;
        std::optional<int> petal;
    };
    const Case cases[] = {
        {{4, 4}, true, 1},  {{5, 5}, true, 2},  {{5, 6}, true, 3},   {{4, 6}, true, 4},   {{3, 6}, true, 5},
        {{3, 5}, true, 6},  {{5, 4}, false, 2}, {{5, 5}, false, 3},  {{3, 5}, false, 5},  {{3, 4}, false, 6},
        {{5, 4}, true, {}}, {{4, 7}, true, {}}, {{6, 5}, false, {}}, {{3, 6}, false, {}},
    };
    for (const auto& [neighbour, shifted, petal] : cases)
        EXPECT_EQ(FlowerBubbleAction::PetalFacing({4, 5}, neighbour, shifted), petal)
            << neighbour.row << "," << neighbour.column << (shifted ? " shifted" : "");
    EXPECT_EQ(FlowerBubbleAction::PetalFacing({4, 0}, {4, -1}, false), std::nullopt);
}

TEST_F(Blockers, AFlowerOpensThePetalsThatFaceItsDestroyedNeighbours) {
    // Both flowers face the red between them; the right-hand one faces the reds below it and the ice too.
    Play({.rows = {kTop, "...fRfI...", ".....RR...."}});
    Bubble& left = At({1, 3});
    Bubble& right = At({1, 5});
    Do("shoot 2 4; wait 0.5");
    EXPECT_EQ(Petals(left), "------");
    // Each petal opens a second after its neighbour has gone, which may be after the board has settled.
    Do("until ready; wait 1.1");
    EXPECT_EQ(Petals(left), "--oo--");
    EXPECT_EQ(Petals(right), "ooo---");
    EXPECT_EQ(CountSounds("Bloom"), 5);
    EXPECT_EQ(Cells(1), "...f.fR...");

    // Both stay remembered for that cell, and the uncovered bubble opens its petal when it goes.
    for (Bubble* flower : {&left, &right}) flower->Get<FlowerBubbleAction>()->InitFlower();
    const Ref<Bubble> again = BubbleFactory::Instance()->CreateColorBubble(ColorBubbleType::Green);
    again->Self().SetPosition(WithZ(GameInfo::Current().tilePositions[1][4]));
    Logic().GetLevel().Place(*again, {1, 4});
    Logic().DestroyBubble(*again, GameLogic::E_DesType::hit, {});
    Logic().DestroyBubble(At({1, 6}), GameLogic::E_DesType::hit, {});
    Do("wait 1.1");
    EXPECT_EQ(Petals(left), "---o--");
    EXPECT_EQ(Petals(right), "o--o--");
}

TEST_F(Blockers, GhostsStandAsideAfterEveryOtherShotAndGiveWayToAShot) {
    Play({.rows = {kTop, ".g......g."}});
    Bubble& ghost = At({1, 1});
    const auto present = [] { return GhostBubbleManager::GetInstanse().bubbleTypeBoo; };
    Do("shoot 2 9; until ready");
    EXPECT_FALSE(present());
    EXPECT_EQ(Cells(1), ".........R");
    EXPECT_TRUE(ghost.IsLive());
    EXPECT_EQ(CountSounds("GhostHurt"), 1);
    // The cell is free for a shot, which takes it from the ghost for good.
    Do("shoot 1 1; until ready");
    EXPECT_TRUE(present());
    EXPECT_EQ(Cells(1), ".R......gR");
    EXPECT_FALSE(ghost.IsLive());
    EXPECT_EQ(GhostBubbleManager::GetInstanse().GhostBubbleList.size(), 1U);
    EXPECT_EQ(Strays(), 0);
}

TEST_F(Blockers, ABlackHoleSwallowsAShotThatMakesNoMatch) {
    Play({.rows = {kTop, ".....h...."}});
    Do("shoot 2 5; wait 0.3");
    const Ref<Object> box = At({1, 5}).Self().Find("SwallowBox");
    EXPECT_TRUE(box->IsActiveSelf());
    const Object& swallowed = *box->Find("Swallowed");
    EXPECT_EQ(swallowed.Get<SpriteRenderer>()->sprite->name, "RedBubble");
    // It came from the lower left of the shifted row.
    EXPECT_THAT(Vec2(swallowed.LocalPosition()), Eq(Vec2(-0.3F, -0.5F)));
    EXPECT_LT(box->Scale().x, 1);
    Do("until ready; wait 1.2");
    EXPECT_FALSE(box->IsActiveSelf());
    EXPECT_EQ(Cells(1), ".....h....");
    EXPECT_EQ(Cells(2), "...........");
    EXPECT_EQ(Logic().State().Score, 0);
    EXPECT_EQ(Launcher().NumBubblesLeft, 9);
}

TEST_F(Blockers, ABlackHoleTakesOnlyAnUnmatchedColourShotAndOnlyOneHoleTakesIt) {
    struct Case {
        std::string_view what;
        std::string row;
        std::string deal;
        int swallows;
    };
    const Case cases[] = {
        {"two holes beside it", "....hh....", R"("RedBubble")", 1},
        {"a match beside the hole", "....hRR...", R"("RedBubble")", 0},
        {"a bomb shot", "....hh....", R"("Bomb", "RedBubble")", 0},
    };
    for (const auto& [what, row, deal, swallows] : cases) {
        Play({.rows = {kTop, row}, .deal = deal});
        Do("shoot 2 5; until ready");
        EXPECT_EQ(std::ranges::count(EventNames("sound"), "12"), swallows) << what;
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0) << what;
    }
}

TEST_F(Blockers, AGiftGivesItsBoosterOnlyToAShotThatTouchesIt) {
    Do("put num_boosters_0 int 2");
    Play({.rows = {kTop, ".....p.pRR"}});
    Do("shoot 2 5; until ready");
    EXPECT_EQ(Store().GetInt("num_boosters_0"), 3);
    Do("shoot 2 9; until ready");
    EXPECT_EQ(Cells(1), "..........");
    EXPECT_EQ(Store().GetInt("num_boosters_0"), 3);
}

TEST_F(Blockers, AChestHatchesASpecialAndCoinBoxesCountForTheStreak) {
    const std::array<std::string_view, 5> hatched{"Bomb", "OneCoin", "Lightning", "FiveCoin", "TwoStar"};
    std::set<std::string> seen;
    for (int round = 0; round < 12; ++round) {
        Play({.rows = {kTop, ".....X...."}});
        Do("shoot 2 5; until ready");
        const Bubble* special = GameInfo::Current().level.GetTile({1, 5});
        const std::string name = special != nullptr ? GetBubbleIconName(special->AsTile()) : "";
        // A special that this build cannot make leaves the cell empty.
        if (!name.empty()) EXPECT_THAT(hatched, Contains(name));
        if (name.empty())
            EXPECT_TRUE(std::ranges::any_of(
                hatched, [](std::string_view kind) { return !TemplateExists(fmt::format("Bubbles/{}", kind)); }));
        seen.insert(name);
    }
    EXPECT_GE(seen.size(), 3U);
    // The coin boxes beside a chest.
    Play({.rows = {kTop, "...VXV....", "....OR....."}});
    const BubbleList coins = dynamic_cast<BoxBubble&>(At({1, 4})).Resolve();
    EXPECT_THAT(coins, ElementsAre(&At({1, 3}), &At({1, 5}), &At({2, 4})));
    Play({.rows = {kTop, "....OV...."}});
    Do("shoot 2 5; until ready");
    EXPECT_EQ(SccessiveVctoryManager::GetInstanse().inCoinNum, 6);
}

// Random boards of every kind, played out by the bot: no fault, no stuck lock, and nothing left in sight off the board.
TEST_F(Blockers, TheBotPlaysRandomBoardsOfEveryKindToTheirEnd) {
    constexpr int kBoards = 40;
    constexpr std::string_view kDrawn = "RRRRBBBBGGGGYYYYsivfhpgx1357FXOVI";
    RandomStream random(7);
    for (int board = 0; board < kBoards; ++board) {
        std::vector<std::string> rows;
        for (int row = 0, count = random.Range(3, 12); row < count; ++row) {
            std::string cells(row % 2 == 0 ? 11 : 10, '.');
            for (char& cell : cells) cell = random.Value() < 0.85F ? kDrawn[random.Range(0, std::ssize(kDrawn))] : '.';
            rows.push_back(cells);
        }
        SCOPED_TRACE(fmt::format("board {}: {}", board, fmt::join(rows, " ")));
        Play({.shots = random.Range(3, 20),
              .rows = rows,
              .deal = R"("RedBubble", "BlueBubble", "GreenBubble", "YellowBubble")",
              .more = R"("Goals": [{"Kind": "CollectGemsGoal", "Amount": 2}],)"});
        while (Popups().empty()) {
            PlayShot(game, ChooseShot());
            Do("until ready");
            ASSERT_EQ(Lock(), 0);
            ASSERT_EQ(Strays(), 0);
        }
    }
}

}  // namespace
}  // namespace orbwright
