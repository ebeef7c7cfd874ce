// Paint levels, paint pots and cooking levels, played through the real game.
#include "board_game.h"
#include "bubbles/color_bubble.h"
#include "bubbles/special_level_bubbles.h"
#include "level/file_utils.h"
#include "level/level_utils.h"
#include "levelscreen/color_paint.h"
#include "levelscreen/cooking_panel.h"
#include "levelscreen/popups/paint_box_popup.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using namespace testing;

// Boards with paint pots and ingredients: "r" and "b" are pots, and "f" flour, "c" corn, "l" lettuce, "t" tomatoes.
class SpecialLevel : public BoardGame {
protected:
    SpecialLevel() {
        legend = R"("r": "PaintRed", "b": "PaintBlue", "f": "CookingBubble_mianfen", "c": "CookingBubble_yumi",
                    "l": "CookingBubble_shengcai", "t": "CookingBubble_xiaofanqie")";
    }

    static ColorPaint& Picture() { return *Logic().m_colorPaint; }
    static CookingCollectPanel& Panel() { return *RunningLevel()->cookingCollectPanel; }
};

// The picture of a flower in a pot: red petals, a yellow heart, green leaves and a blue pot, unless the level says
// otherwise. It hangs in the top left corner, out of the way of the shots up the middle.
std::string PaintLevel(std::string_view chunks) {
    constexpr std::string_view kFlower =
        R"("Type": "PaintColor", "ColorSprite": "PaintColor2", "PaintPositon": [0, 0], "BoxIcon": "PaintColor2-done",)";
    return fmt::format(R"({} "paintColors": [{}],)", kFlower, chunks);
}

const std::string kFlowerOfFour = PaintLevel(
    R"({"ColorType": "Red", "Count": 3}, {"ColorType": "Yellow", "Count": 1}, {"ColorType": "Green", "Count": 1}, {"ColorType": "Blue", "Count": 1})");

using Painting = SpecialLevel;

TEST_F(Painting, AShotGoesOnPastOtherColoursAndStopsOnlyAtItsOwn) {
    struct Case {
        std::string deal;
        bool stops;
    };
    const Case cases[] = {{R"("RedBubble")", true}, {R"("BlueBubble")", false}, {R"("GreenBubble")", false}};
    for (const auto& [deal, stops] : cases) {
        Play({.rows = {"GGGGGGGGGGG", "GGGGGGGGGG", "GGGGGRGGGGG"}, .deal = deal, .more = kFlowerOfFour});
        AimAt(game, 90);
        const auto path = Shooter::Instance()->ShootPath();
        ASSERT_FALSE(path.empty()) << deal;
        EXPECT_EQ(Shooter::Instance()->MarkedCell().has_value(), stops) << deal;
        if (stops) {
            EXPECT_EQ(path.back()._hitBubble->At(), (Cell{2, 5})) << deal;
            EXPECT_EQ(path.back()._cell.row, 3) << deal;
        } else {
            // Met from below, the red bubble turns the shot back down, and it leaves the screen.
            EXPECT_FALSE(path.front()._hitBubble) << deal;
            EXPECT_LT(path.front()._pos.y, GameInfo::Current().level.Tiles[2][5]->Height()) << deal;
            EXPECT_LT(path.back()._pos.y, -Camera::Main()->HalfHeight()) << deal;
        }
        Do("release; until ready");
        // A shot of another colour is gone: on a paint level nothing but a match stays.
        EXPECT_EQ(Row(3), std::string(10, '.')) << deal;
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0) << deal;
    }
}

TEST_F(Painting, AShotThatTurnsIntoAPocketComesBackOutOfIt) {
    // Gaps in the lower rows: a shot that turns off one bubble into a free cell, straight at another, leaves that
    // cell again instead of turning on the spot until the path gives up.
    Play({.rows = {"GGGGGGGGGGG", "GGGGGGGGGG", "G.G.G.G.G.G", "G.G.G.G.G.", "G...G...G..", "...G...G.."},
          .deal = R"("BlueBubble")",
          .more = kFlowerOfFour});
    const Shooter& shooter = *Shooter::Instance();
    ShotPath::Field field = shooter.Field();
    field.shotColor = ColorBubbleType::Blue;
    ShotPath path;
    int pockets = 0;
    for (float degrees = 30; degrees <= 150; degrees += 0.25F) {
        path.CaCulatePath(GameInfo::Current(), field, shooter.Self().Position(), Direction(degrees));
        const auto points = path.Points();
        ASSERT_FALSE(points.empty()) << degrees;
        for (std::size_t turn = 1; turn < points.size(); ++turn) {
            if (glm::distance(points[turn]._pos, points[turn - 1]._pos) < 1e-3F) ++pockets;
        }
        // No bubble is blue, so the shot never stops at one.
        EXPECT_EQ(path.Landing(), nullptr) << degrees;
    }
    EXPECT_EQ(pockets, 0);
}

// A board laid as the campaign lays its pictures: the picture over the middle of the five top rows, the cells that it
// covers empty and open from below, and two red bubbles at the inner edge of the lower rows.
const std::vector<std::string> kOpenUnderThePicture = {"GGG.....GGG", "GG......GG", "GGG.....GGG", "GG......GG",
                                                       "GGG.....GGG", "GGG....GGG", "GGGR...RGGG", "GGR....RGG"};
const std::string kBalloon =
    R"("Type": "PaintColor", "ColorSprite": "PaintColor3", "PaintPositon": [5, 2], "BoxIcon": "PaintColor3-done",
       "paintColors": [{"ColorType": "Green", "Count": 6}],)";

// The frame less a sliver all round: a shot may touch its edge, never go in.
Box InsideOf(const Box& frame) {
    constexpr float kSliver = 0.01F;
    return {frame.min + kSliver, frame.max - kSliver};
}

bool CrossesInto(const Box& inside, Vec2 from, Vec2 to) {
    constexpr int kSamples = 64;
    for (int sample = 0; sample <= kSamples; ++sample) {
        if (inside.Contains(glm::mix(from, to, static_cast<float>(sample) / kSamples))) return true;
    }
    return false;
}

TEST_F(Painting, NoAimLandsBehindThePictureOrPassesUnderIt) {
    Play({.rows = kOpenUnderThePicture, .more = kBalloon});
    const GameInfo& info = GameInfo::Current();
    const Box frame = Picture().FrameBounds();
    const Box inside = InsideOf(frame);
    ShotPath::Field field = Shooter::Instance()->Field();
    ShotPath path;
    const auto expectInSight = [&](Vec2 start, Vec2 dir, const std::string& what) {
        path.CaCulatePath(info, field, start, dir);
        if (const ShootPointInfo* landing = path.Landing())
            EXPECT_FALSE(IsBehindPicture(info, landing->_cell))
                << what << " lands in row " << landing->_cell.row << ", column " << landing->_cell.column;
        const auto line = path.Line();
        for (std::size_t point = 1; point < line.size(); ++point)
            ASSERT_FALSE(CrossesInto(inside, line[point - 1], line[point])) << what << " goes under the picture";
    };
    const float launcher = Shooter::Instance()->Self().Position().y;
    for (const ColorBubbleType color : {ColorBubbleType::Green, ColorBubbleType::Red}) {
        field.shotColor = color;
        for (float x = -field.limits.halfWidthX; x <= field.limits.halfWidthX; x += 0.1F) {
            for (float degrees = 30; degrees <= 150; degrees += 1)
                expectInSight({x, launcher}, Direction(degrees),
                              fmt::format("{} from {} at {}", static_cast<int>(color), x, degrees));
        }
        // Straight up past the sides of the frame, between it and the bubbles beside it, to the top line over cells
        // that it covers.
        expectInSight({frame.min.x - 0.01F, frame.min.y}, {0, 1}, "up past the left side");
        expectInSight({frame.max.x + 0.01F, frame.min.y}, {0, 1}, "up past the right side");
    }
}

TEST_F(Painting, AShotIntoThePicturesFrameTurnsOffItAndLandsInSight) {
    Play({.rows = kOpenUnderThePicture, .more = kBalloon});
    const Box frame = Picture().FrameBounds();
    const auto onTheFrame = [&frame](const ShootPointInfo& point) {
        const bool onSide =
            std::min(std::abs(point._pos.x - frame.min.x), std::abs(point._pos.x - frame.max.x)) < 1e-3F;
        const bool onEdge =
            std::min(std::abs(point._pos.y - frame.min.y), std::abs(point._pos.y - frame.max.y)) < 1e-3F;
        return !point._hitBubble && !point._hitWall && (onSide || onEdge);
    };
    // The first aim from the left whose red shot turns off the frame on its way to a red bubble.
    const Shooter& shooter = *Shooter::Instance();
    ShotPath::Field field = shooter.Field();
    field.shotColor = ColorBubbleType::Red;
    ShotPath path;
    std::optional<float> aim;
    for (float degrees = 150; degrees >= 30 && !aim; degrees -= 0.5F) {
        path.CaCulatePath(GameInfo::Current(), field, shooter.Self().Position(), Direction(degrees));
        if (path.Landing() != nullptr && std::ranges::any_of(path.Points(), onTheFrame)) aim = degrees;
    }
    ASSERT_TRUE(aim);
    AimAt(game, *aim);
    ASSERT_TRUE(std::ranges::any_of(shooter.ShootPath(), onTheFrame));
    const std::optional<Cell> marked = shooter.MarkedCell();
    ASSERT_TRUE(marked);
    EXPECT_FALSE(IsBehindPicture(GameInfo::Current(), *marked));

    // The bubble flies the path that the line showed: off the frame, never into it, and into the marked cell.
    const Ref<Bubble> shot = Launcher().currentBubble;
    bool wentIn = false;
    Do("release");
    game.Until(
        [&] {
            wentIn = wentIn || InsideOf(frame).Contains(Vec2(shot->Self().Position()));
            return GameInfo::Current().level.GetTile(*marked) == shot.Get();
        },
        "the shot to land");
    EXPECT_FALSE(wentIn);
    Do("until ready");
    // It made three with the two reds on the left.
    EXPECT_EQ(Row(6), "GGG....RGGG");
    EXPECT_EQ(Row(7), "GG.....RGG");
    EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
}

// Level 62 with a gap under the picture and a red bubble far below it: a green shot up the gap turns off the frame,
// comes down onto the red one and turns back up into the frame from the same cell.
TEST_F(Painting, AShotCaughtBetweenTheFrameAndABubbleComesBackOut) {
    Play({.rows = {"GYR.....RYG", "YR......RY", "RGB.....BGR", "BY......YB", "GRY.....YRG", "BBBG.YBGBR", "BBRYY.BGRBB",
                   "BB.Y..Y.BB", ".B..R....B."},
          .more = kBalloon});
    const float launcher = Shooter::Instance()->Self().Position().y;
    ShotPath::Field field = Shooter::Instance()->Field();
    field.shotColor = ColorBubbleType::Green;
    ShotPath path;
    int loops = 0;
    for (float degrees = 80; degrees <= 100; degrees += 0.05F) {
        path.CaCulatePath(GameInfo::Current(), field, Shooter::Instance()->Self().Position(), Direction(degrees));
        // Every path lands, or leaves by the bottom of the screen; one cut short by the limit ends in mid-air.
        if (path.Landing() == nullptr && path.Line().back().y > launcher) ++loops;
    }
    EXPECT_EQ(loops, 0);
}

TEST_F(Painting, NoShotComesToRestBehindThePicture) {
    Play({.rows = kOpenUnderThePicture, .more = kBalloon});
    const GameInfo& info = GameInfo::Current();
    struct Case {
        Cell beside;
        Cell towards;
        std::optional<Cell> landing;
    };
    // The frame covers the middle five cells of its rows, and the six of a short row, whose outer two it covers to
    // just short of their middles.
    for (const Cell cell : {Cell{0, 3}, Cell{2, 7}, Cell{4, 5}, Cell{1, 2}, Cell{3, 7}})
        EXPECT_TRUE(IsBehindPicture(info, cell)) << cell.row << "," << cell.column;
    for (const Cell cell : {Cell{0, 2}, Cell{2, 8}, Cell{5, 3}, Cell{1, 1}, Cell{3, 8}})
        EXPECT_FALSE(IsBehindPicture(info, cell)) << cell.row << "," << cell.column;
    // Beside the green at the end of row 5: the empty cell above it on the right is behind the picture, the one to
    // its right is not. Beside the innermost green on the left of row 2, and in the middle of the picture, every empty
    // cell round about is behind it.
    const Case cases[] = {{{5, 2}, {4, 3}, Cell{5, 3}}, {{2, 2}, {3, 2}, std::nullopt}, {{2, 5}, {2, 5}, std::nullopt}};
    for (const auto& [beside, towards, landing] : cases) {
        const Vec2 point = info.tilePositions[towards.row][towards.column];
        ASSERT_EQ(LevelUtils::GetPos(info, beside, point).cell, towards);
        ASSERT_TRUE(IsBehindPicture(info, towards));
        const LevelUtils::EmptyTileInfo found = LandingBeside(info, beside, point);
        EXPECT_EQ(found ? std::optional(found.cell) : std::nullopt, landing) << beside.row << "," << beside.column;
    }
}

TEST_F(Painting, AMatchJumpsIntoThePictureButTheShotPaintsNothing) {
    Play({.rows = {"GGGGGGGGGGG", "GGGGRRGGGG"}, .more = kFlowerOfFour});
    ASSERT_EQ(Picture().Needs(ColorBubbleType::Red), 3);
    Do("shoot 90");
    game.Until([] { return Logic()._isWaitPaintColor; }, "the jumps");
    EXPECT_FALSE(IsLevelReady());
    Do("until ready");
    EXPECT_FALSE(Logic()._isWaitPaintColor);
    EXPECT_EQ(Row(1), "GGGG..GGGG");
    EXPECT_EQ(Picture().Needs(ColorBubbleType::Red), 1);
    EXPECT_EQ(Logic().State().Score, 3 * 10);
    // The petals wait for their last bubble, so no quota is met yet.
    const auto petals = std::ranges::find(Picture().Pieces(), ColorBubbleType::Red, &ColorPaintItem::type);
    EXPECT_FALSE(petals->go->IsActiveSelf());
    EXPECT_THAT(Texts(), Contains("0%"));
    EXPECT_EQ(CountSounds("PaintDab"), 2);
    EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
}

TEST_F(Painting, AVoidDealtFromTheBurstShotStillPaints) {
    // The shot's bubble is the only red one back in its pool when the void beside the match turns red, so the void is
    // dealt from it; when that bubble bursts with its chain, it paints like any other.
    WriteAsset("levels/2.json", fmt::format(R"({{"Number": 2, "NumBubbles": 10, "ShootTiles": ["RedBubble"], {}
        "Legend": {{"v": "VoidBubble"}},
        "Tiles": ["GGGGGGRGGGG", "GGGRRvRGGG"]}})",
                                            PaintLevel(R"({"ColorType": "Red", "Count": 10})")));
    LaunchIntoHub();
    Do("level 2; until ready");
    Do("shoot 2 4; until ready");
    EXPECT_EQ(Row(0) + Row(1), "GGGGGG.GGGGGGG....GGG");
    // Two of the match and all three of the chain; the shot paints nothing.
    EXPECT_EQ(Picture().Needs(ColorBubbleType::Red), 10 - 5);
}

TEST_F(Painting, TheLastShotFinishesThePictureAndOpensItsBox) {
    const std::string twoReds = PaintLevel(R"({"ColorType": "Red", "Count": 2})");
    Play({.shots = 1, .rows = {"GGGGGGGGGGG", "GGGGRRGGGG"}, .more = twoReds});
    Do("shoot 90; until popup PaintBoxPopup");
    EXPECT_TRUE(Logic().GameWon);
    EXPECT_THAT(Popups(), ElementsAre("PaintBoxPopup"));
    EXPECT_THAT(EventNames("sound"), Contains("PaintColorEnd"));
    EXPECT_THAT(Texts(), Contains("100%"));
    // The second picture is the first award's.
    EXPECT_EQ(FindComponent<PaintBoxPopup>()->AwardId, 1);
    Do("tap OnNextBtn; until popup WinPopup");
    EXPECT_EQ(Store().GetInt("next_level"), 3);
}

TEST_F(Painting, ABoardThatIsGoneBeforeThePictureIsDoneIsLostWithTheLastShot) {
    Play({.shots = 2, .rows = {"....RR....."}, .more = PaintLevel(R"({"ColorType": "Red", "Count": 5})")});
    Do("shoot 90; until ready");
    EXPECT_EQ(GameInfo::Current().level.Bubbles().size(), 0U);
    EXPECT_THAT(Popups(), IsEmpty());
    Do("shoot 90; until popup OutOfBubblesPopup");
    EXPECT_FALSE(Logic().GameWon);
}

TEST_F(Painting, APaintPotTurnsWhatLiesAroundItOneBubbleAtATime) {
    Play({.rows = {"YYYYYYYYYYY", "BGBGrBGBGB"}, .deal = R"("BlueBubble")"});
    const Level& level = GameInfo::Current().level;
    std::set<Cell> turned;
    for (const Cell cell : LevelUtils::GetNeighboursPosInRadius(level, {1, 4}, 2)) {
        if (level.GetTile(cell) != nullptr && level.GetTile(cell)->AsColor() != nullptr) turned.insert(cell);
    }
    ASSERT_GE(turned.size(), 6U);
    const auto reds = [&level] {
        return std::ranges::count_if(level.Bubbles(), [](const Ref<Bubble>& bubble) {
            return bubble->AsColor() != nullptr && bubble->AsColor()->Type == ColorBubbleType::Red;
        });
    };
    Do("shoot 1 4");
    game.Until([&] { return reds() > 0; }, "the first bubble to turn");
    EXPECT_LT(reds(), std::ssize(turned));
    Do("until ready");
    EXPECT_EQ(level.GetTile({1, 4}), nullptr);
    for (const Ref<Bubble>& bubble : level.Bubbles()) {
        const bool red = bubble->AsColor()->Type == ColorBubbleType::Red;
        EXPECT_EQ(red, turned.contains(bubble->At())) << bubble->Row << "," << bubble->Column;
    }
    EXPECT_EQ(CountSounds("13"), 1);
    EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
}

TEST_F(Painting, ThePictureKeepsToItsCellAsTheFieldMoves) {
    std::vector<std::string> rows;
    for (int row = 0; row < 16; ++row) rows.emplace_back(row % 2 == 0 ? "GGGGGGGGGGG" : "GGGGGGGGGG");
    rows.back() = "GGGGRRGGGG";
    rows.emplace_back("....RR.....");
    Play({.rows = rows, .more = kFlowerOfFour});
    const auto cellHeight = [] { return GameInfo::Current().tilePositions[0][5].y; };
    const float before = cellHeight();
    Do("shoot 16 4; until ready");
    ASSERT_NE(cellHeight(), before);
    EXPECT_FLOAT_EQ(Picture().Self().Position().y, cellHeight());
}

TEST_F(Painting, LeavingInMidJumpLeavesALevelThatPlays) {
    Play({.rows = {"GGGGGGGGGGG", "GGGGRRGGGG"}, .more = kFlowerOfFour});
    Do("shoot 90");
    game.Until([] { return Logic()._isWaitPaintColor; }, "the jumps");
    Logic().RestartGame();
    Do("until ready");
    EXPECT_FALSE(Logic()._isWaitPaintColor);
    EXPECT_EQ(Picture().Needs(ColorBubbleType::Red), 3);
    EXPECT_EQ(Row(1), "GGGGRRGGGG");
    EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
    Do("level 2");
}

TEST_F(Painting, LeavingWhilePaintIsUnderWayIsQuiet) {
    // A pot turning its neighbours, and bubbles jumping into a picture.
    const Board boards[] = {{.rows = {"YYYYYYYYYYY", "BGBGrBGBGB"}, .deal = R"("BlueBubble")"},
                            {.rows = {"GGGGGGGGGGG", "GGGGRRGGGG"}, .more = kFlowerOfFour}};
    for (const Board& board : boards) {
        Play(board);
        Do(board.more.empty() ? "shoot 1 4" : "shoot 90");
        game.Until([] { return RunningLevel()->IsInputLocked > 0 && (Logic()._isWaitPaintColor || Row(1)[4] == '.'); },
                   "the paint");
        Logic().OnGameLose(LevelLoseType::Exit);
        Do("wait 2");
        EXPECT_FALSE(Logic().GameWon);
        EXPECT_FALSE(Logic()._isWaitPaintColor);
    }
}

TEST_F(Painting, TheBotPaintsEachPicture) {
    // Each picture with the pieces of its template, in their order.
    const std::pair<std::string_view, std::string_view> pictures[] = {
        {"PaintColor1",
         R"({"ColorType": "Blue", "Count": 6}, {"ColorType": "Red", "Count": 5}, {"ColorType": "Yellow", "Count": 5}, {"ColorType": "Green", "Count": 4}, {"ColorType": "Yellow", "Count": 3})"},
        {"PaintColor2",
         R"({"ColorType": "Red", "Count": 6}, {"ColorType": "Yellow", "Count": 3}, {"ColorType": "Green", "Count": 5}, {"ColorType": "Blue", "Count": 5})"},
        {"PaintColor3",
         R"({"ColorType": "Green", "Count": 6}, {"ColorType": "Blue", "Count": 4}, {"ColorType": "Red", "Count": 6}, {"ColorType": "Yellow", "Count": 4})"},
        {"PaintColor4",
         R"({"ColorType": "Green", "Count": 5}, {"ColorType": "Yellow", "Count": 5}, {"ColorType": "Red", "Count": 5}, {"ColorType": "Blue", "Count": 4}, {"ColorType": "Green", "Count": 4})"},
        {"PaintColor5",
         R"({"ColorType": "Green", "Count": 6}, {"ColorType": "Red", "Count": 6}, {"ColorType": "Blue", "Count": 5}, {"ColorType": "Yellow", "Count": 4})"},
        {"PaintColor6",
         R"({"ColorType": "Yellow", "Count": 5}, {"ColorType": "Red", "Count": 5}, {"ColorType": "Green", "Count": 5}, {"ColorType": "Blue", "Count": 4}, {"ColorType": "Red", "Count": 3})"},
    };
    for (const auto& [picture, pieces] : pictures) {
        Play({.shots = 30,
              .rows = {"RYB.....BYR", "YB......BY", "BRG.....GRB", "GY......YG", "RBY.....YBR", "BGRYBGRYBG",
                       "YBRbGYBGrRY", "RRGGYYBBRR", "BBYYRRGGYYB", "GGRRBBYYGG", "RRYYGGBBRRY"},
              .deal = "null",
              .more = fmt::format(R"("Type": "PaintColor", "ColorSprite": "{0}", "PaintPositon": [5, 2],
                                     "BoxIcon": "{0}-done", "paintColors": [{1}],)",
                                  picture, pieces)});
        EXPECT_TRUE(Do("autoplay")["won"].As<bool>()) << picture;
        EXPECT_EQ(Picture().m_Count, 0) << picture;
        for (const ColorPaintItem& piece : Picture().Pieces()) {
            EXPECT_EQ(piece.count, 0) << picture;
            EXPECT_TRUE(piece.go->IsActiveSelf()) << picture << " " << piece.go->Name();
        }
        EXPECT_EQ(std::ssize(Picture().Pieces()), std::ranges::count(pieces, '{')) << picture;
    }
}

TEST_F(Painting, APaintLevelWithoutAPictureIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Type": "PaintColor", "ColorSprite": "Sunset", "paintColors": [{"ColorType": "Red", "Count": 2}],)",
         "ColorSprite"},
        {R"("Type": "PaintColor", "ColorSprite": "PaintColor1",)", "paintColors"},
        {R"("Type": "PaintColor", "ColorSprite": "PaintColor1", "PaintPositon": [5, 3], "paintColors": [{"ColorType": "Red", "Count": 2}],)",
         "PaintPositon"},
        {R"("IsCookingBubble": true, "Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 3}],)",
         "only ingredients"},
        {R"("IsCookingBubble": true, "Goals": [{"Kind": "CollectCookingGoal", "Type": "yumi", "Amount": 3}, {"Kind": "CollectCookingGoal", "Type": "yumi", "Amount": 1}],)",
         "each ingredient once"},
    };
    game.LaunchEmpty();
    for (const auto& [more, message] : cases) {
        Write({.rows = {"RRRRR", "RRRR"}, .more = more});
        EXPECT_THAT([] { FileUtils::ReadLevel("Levels/2"); }, ThrowsMessage<DataError>(HasSubstr(message))) << message;
    }
}

// Random boards of paint levels, with pots among the colours, each played to its end by the bot.
TEST_F(Painting, RandomBoardsAlwaysEndAndGiveTheirLocksBack) {
    constexpr int kBoards = 24;
    const std::string tiles = "RRRRBBBBGGGGYYYYrb";
    for (int board = 0; board < kBoards; ++board) {
        std::vector<std::string> rows;
        for (int row = 0; row < 9; ++row) {
            std::string line;
            for (int column = 0; column < (row % 2 == 0 ? 11 : 10); ++column) {
                const bool underPicture = row < 3 && column < 3;
                line += underPicture ? '.' : tiles[game.random.Range(0, static_cast<int>(tiles.size()))];
            }
            rows.push_back(line);
        }
        Play({.shots = game.random.Range(3, 25), .rows = rows, .deal = "null", .more = kFlowerOfFour});
        const BotResult result = Autoplay(game);
        EXPECT_TRUE(Logic().GameWon || Logic().GameLost) << board;
        EXPECT_EQ(result.won, Logic().GameWon) << board;
        EXPECT_FALSE(Logic()._isWaitPaintColor) << board;
        if (!result.won) EXPECT_THAT(Popups(), ElementsAre("OutOfBubblesPopup")) << board;
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0) << board;
        ASSERT_EQ(game.FaultCount(), 0) << board;
    }
}

using Cooking = SpecialLevel;

const std::string kFlourAndCorn =
    R"("IsCookingBubble": true, "cookingTaskTitle": "Pancakes",
       "Goals": [{"Kind": "CollectCookingGoal", "Type": "mianfen", "Amount": 2}, {"Kind": "CollectCookingGoal", "Type": "yumi", "Amount": 1}],)";
// Two flours, a corn and a lettuce hang from the reds, which a red shot at (2, 3) bursts.
const std::vector<std::string> kPantry{"BBBBBBBBBBB", "BBBRRRRRBB", "...Rffcl..."};

TEST_F(Cooking, DroppedIngredientsFlyIntoTheirCellsAndTheDishIsServed) {
    Play({.rows = kPantry, .more = kFlourAndCorn});
    ASSERT_EQ(Panel().Cells().size(), 2U);
    // It fades while the player aims, and comes back when the aim is given up.
    AimAt(game, 100);
    EXPECT_FLOAT_EQ(Panel().Self().Alpha(), 0.2F);
    Do("move 540 1910; wait 0.3; release");
    EXPECT_FLOAT_EQ(Panel().Self().Alpha(), 1);
    ASSERT_EQ(Launcher().NumBubblesLeft, 10);

    // The lettuce has no cell to go to, so it leaves the board where it is.
    const Ref<Bubble> lettuce = GameInfo::Current().level.Tiles[2][7];
    Do("shoot 2 3");
    game.Until([] { return Panel().HasFlights(); }, "the flights");
    EXPECT_FALSE(lettuce->Self().IsActive());
    game.Until([] { return !Panel().HasFlights(); }, "the landings");
    EXPECT_EQ(Panel().Cells()[0]->type, CookingBubbleType::mianfen);
    EXPECT_EQ(Panel().Cells()[0]->curCollectNum, 2);
    EXPECT_EQ(Panel().Cells()[1]->type, CookingBubbleType::yumi);
    EXPECT_EQ(Panel().Cells()[1]->curCollectNum, 1);
    // Only a second of a kind shows its number.
    EXPECT_TRUE(Panel().Cells()[0]->Self().Find("Count")->IsActiveSelf());
    EXPECT_FALSE(Panel().Cells()[1]->Self().Find("Count")->IsActiveSelf());
    EXPECT_THAT(EventNames("sound"), Contains("43"));

    const Ref<Object> dish = SceneRoot().FindDescendant("DishShow");
    game.Until([&dish] { return dish->IsActive(); }, "the dish");
    EXPECT_TRUE(Logic().GameWon);
    EXPECT_EQ(dish->Find("Dish")->Get<Image>()->sprite, Sprite::Named("Pancakes"));
    EXPECT_THAT(EventNames("sound"), Contains("DishReady"));
    Do("wait 0.3");
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_TRUE(dish->IsActive());
    Do("until popup WinPopup");
    EXPECT_FALSE(dish->IsActive());
}

TEST_F(Cooking, ADishThatEarnsAPictureShowsItNextAndWaitsForATap) {
    Play({.rows = kPantry, .more = kFlourAndCorn + R"("showPinTuName": "picture-garden",)"});
    const Ref<Object> dish = SceneRoot().FindDescendant("DishShow");
    const Ref<Object> picture = SceneRoot().FindDescendant("PictureShow");
    Do("shoot 2 3");
    game.Until([&dish] { return dish->IsActive(); }, "the dish");
    EXPECT_FALSE(picture->IsActive());
    EXPECT_THAT(EventNames("sound"), Not(Contains("NewBubble")));
    game.Until([&picture] { return picture->IsActive(); }, "the picture");
    EXPECT_FALSE(dish->IsActive());
    const Ref<Image> image = picture->Find("Picture")->Get<Image>();
    EXPECT_EQ(image->sprite, Sprite::Named("picture-garden"));
    EXPECT_EQ(image->Self().Size(), image->sprite->size);
    EXPECT_THAT(EventNames("sound"), Contains("NewBubble"));

    // However long the player looks at it, the win goes on only at a tap.
    Do("wait 5");
    EXPECT_TRUE(picture->IsActive());
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(IsLevelReady());
    EXPECT_TRUE(Do("autoplay")["won"].As<bool>());
    EXPECT_FALSE(picture->IsActive());
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

TEST_F(Cooking, LeavingInMidFlightLeavesNothingInTheAir) {
    Play({.rows = kPantry, .more = kFlourAndCorn});
    Do("shoot 2 3");
    game.Until([] { return Panel().HasFlights(); }, "the flights");
    Logic().RestartGame();
    Do("until ready");
    EXPECT_FALSE(Panel().HasFlights());
    EXPECT_TRUE(std::ranges::all_of(
        Panel().Cells(), [](const Ref<CookingTaskCell>& cell) { return cell->type == CookingBubbleType::Max; }));
    const Ref<Object> flights = SceneRoot().FindDescendant("CookingFlights");
    EXPECT_TRUE(std::ranges::none_of(flights->GetAllInChildren<CookingFlyEffectCtrl>(),
                                     [](const Ref<CookingFlyEffectCtrl>& icon) { return icon->Self().IsActive(); }));
    for (const Ref<Bubble>& bubble : GameInfo::Current().level.Bubbles()) EXPECT_EQ(bubble->Self().Scale(), Vec2(1));
    EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
    EXPECT_TRUE(Do("autoplay")["won"].As<bool>());
}

// Random boards of cooking levels, each played to its end by the bot.
TEST_F(Cooking, RandomBoardsAlwaysEndAndGiveTheirLocksBack) {
    constexpr int kBoards = 24;
    const std::string tiles = "RRRRBBBBGGGGYYfcltr";
    for (int board = 0; board < kBoards; ++board) {
        std::vector<std::string> rows;
        for (int row = 0; row < 8; ++row) {
            std::string line;
            for (int column = 0; column < (row % 2 == 0 ? 11 : 10); ++column)
                line += tiles[game.random.Range(0, static_cast<int>(tiles.size()))];
            rows.push_back(line);
        }
        Play({.shots = game.random.Range(3, 25), .rows = rows, .deal = "null", .more = kFlourAndCorn});
        const BotResult result = Autoplay(game);
        EXPECT_TRUE(Logic().GameWon || Logic().GameLost) << board;
        EXPECT_FALSE(Panel().HasFlights()) << board;
        if (!result.won) EXPECT_THAT(Popups(), ElementsAre("OutOfBubblesPopup")) << board;
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0) << board;
        ASSERT_EQ(game.FaultCount(), 0) << board;
    }
}

TEST_F(Cooking, TheBotCooksADish) {
    Play({.shots = 25,
          .rows = {"RRYYBBGGRRY", "BBGGRRYYBB", "YYRRGGBBYYR", "GRBYGRBYGR", "RlBtYcGlRtB", "Y...cl...Y"},
          .deal = "null",
          .more = R"("IsCookingBubble": true, "cookingTaskTitle": "Salad",
                     "Goals": [{"Kind": "CollectCookingGoal", "Type": "shengcai", "Amount": 3},
                               {"Kind": "CollectCookingGoal", "Type": "xiaofanqie", "Amount": 2},
                               {"Kind": "CollectCookingGoal", "Type": "yumi", "Amount": 2}],)"});
    EXPECT_TRUE(Do("autoplay")["won"].As<bool>());
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
}

}  // namespace
}  // namespace orbwright
