#include "board_game.h"
#include "bubbles/color_bubble.h"
#include "engine/render/lines.h"
#include "engine/ui/input.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using namespace testing;

class Aiming : public BoardGame {
protected:
    // A few shots burst nothing there.
    void PlayOpenBoard() { Play({.rows = {"BGBGBGBGBGB"}}); }

    static Shooter& Aimer() { return *Shooter::Instance(); }
    static float AimedDegrees() { return AngleOf(Aimer().ShootDir()); }
    static LineRenderController& Line() { return *SceneRoot().GetInChildren<LineRenderController>(Search::All); }
    static Ref<Object> Dot(int index) { return Line().Self().Find(fmt::format("waypoint_{}", index)); }
};

TEST_F(Aiming, TheAimTrailsADragAndComesToRestOnIt) {
    PlayOpenBoard();
    AimAt(game, 40);
    Do("wait 0.5");
    EXPECT_NEAR(AimedDegrees(), 40, 1e-3);
    // A second press while held moves the finger.
    AimAt(game, 65);
    std::vector<float> aim;
    for (int frame = 0; frame < 24; ++frame) {
        aim.push_back(AimedDegrees());
        game.Step();
    }
    // The turn takes its first step in the frame after the drag.
    EXPECT_NEAR(aim[0], 40, 1e-3);
    EXPECT_GT(aim[2], 45);
    EXPECT_LT(aim[2], 60);
    EXPECT_TRUE(std::ranges::is_sorted(aim));
    EXPECT_NEAR(aim.back(), 65, 0.01);
}

TEST_F(Aiming, AShotFliesTheAimAsItStandsAtTheRelease) {
    PlayOpenBoard();
    AimAt(game, 35);
    Do("wait 0.5");
    // Mid-turn the aim moves on after each frame's line is drawn.
    AimAt(game, 42);
    game.Step();
    game.Step();
    game.Release();
    const float fired = AngleOf(Launcher().LastShotDir);
    EXPECT_GT(fired, 36);
    // Low enough that its first stretch ends on the wall, which keeps its exact way.
    const ShootPointInfo& first = Aimer().ShootPath().front();
    EXPECT_NEAR(AngleOf(first._pos - first._from), fired, 1e-3);
}

TEST_F(Aiming, ANewPressAimsFromItsOwnFingerWhateverTheLastOneLeftTurning) {
    PlayOpenBoard();
    // Too flat to fire, but its turn goes on after the release.
    AimAt(game, 10);
    game.Release();
    AimAt(game, 60);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(AimedDegrees(), 60, 1e-3) << frame;
        game.Step();
    }
    game.Release();
    EXPECT_EQ(Launcher().NumBubblesLeft, 9);
    EXPECT_NEAR(AngleOf(Launcher().LastShotDir), 60, 1e-3);
}

TEST_F(Aiming, AReleaseThatFindsNoPathAimsOnceMoreFromTheBubbleAtThePointer) {
    PlayOpenBoard();
    AimAt(game, 35);
    Do("wait 0.5");
    AimAt(game, 20);
    // The aim turns past the limit a frame before the line can show it.
    while (Aimer().AllowsAngle(AimedDegrees())) game.Step();
    ASSERT_TRUE(Line().Self().IsActiveSelf());
    // The path is gone, as after a shot.
    Aimer().ResetShooter();
    const Vec2 bubble = Launcher().currentBubble->Self().Position();
    const Vec2 pointer = Camera::Main()->ScreenToWorld(Input().Position());
    game.Release();
    EXPECT_EQ(Launcher().NumBubblesLeft, 9);
    const ShootPointInfo& first = Aimer().ShootPath().front();
    EXPECT_EQ(first._from, bubble);
    // So flat that it meets the wall first.
    EXPECT_NEAR(AngleOf(first._pos - first._from), AngleOf(pointer - bubble), 1e-3);
    Do("until ready");
}

TEST_F(Aiming, TheSwapArrowsAndThePauseButtonMakeWayWhileAimingButNotOnABossLevelNorAfterAWin) {
    struct Case {
        std::string_view name;
        std::vector<std::string> rows;
        std::string more;
        bool won = false;
        bool arrowsWhileAiming = false;
        bool arrowsAfter = true;
        Vec2 topAfter{0};
    };
    const Case cases[] = {
        {.name = "plain", .rows = {"BBBBBBBBBBB"}},
        {.name = "boss",
         .rows = {"BBBB...BBBB", "BBBB..BBBB", "BBBB...BBBB", "BBBB..BBBB"},
         .more = R"("Type": "Boss", "Boss": "Characters/Boss", "Goals": [{"Kind": "BeatBossGoal", "Amount": 100}],
                    "_beatBossRefreshBubble": [{"_tile": "BlueBubble", "_weight": 1}],)",
         .arrowsWhileAiming = true},
        {.name = "won", .rows = {"BBBBBBBBBBB"}, .won = true, .arrowsAfter = false, .topAfter = {0, 200}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Play({.rows = test.rows, .more = test.more});
        const Ref<Object> arrows = FindObject("textroot");
        const Ref<Object> top = FindObject("TopUI");
        AimAt(game, 80);
        EXPECT_EQ(arrows->IsActiveSelf(), test.arrowsWhileAiming);
        EXPECT_EQ(top->AnchoredPosition(), Vec2(0, 200));
        if (test.won) Logic().GameWon = true;
        game.Release();
        game.Step();
        EXPECT_EQ(arrows->IsActiveSelf(), test.arrowsAfter);
        EXPECT_EQ(top->AnchoredPosition(), test.topAfter);
    }
}

TEST_F(Aiming, EveryColourThatTheAimAsksForHasASkinOfItsOwn) {
    PlayOpenBoard();
    AimAt(game, 60);
    Do("wait 0.1");
    LineRenderController& line = Line();
    // The shot's own skin colours the dots and the ring.
    ASSERT_EQ(line.CurrentSkin()->_colorType, Launcher().currentBubble->AsColor()->Type);
    const Color tint = line.CurrentSkin()->tint;
    EXPECT_EQ(Dot(3)->Get<Graphic>()->color, tint);
    EXPECT_EQ(FindObject("TargetRing")->Get<Graphic>()->color, tint);

    // Each its own, so that the line tells a fusion and a booster from every colour.
    const auto& colours = NamesOf(ColorBubbleType{});
    std::vector<Color> tints;
    for (std::size_t i = 0; i < colours.values.size(); ++i) {
        line.SetLineColor(colours.values[i]);
        ASSERT_EQ(line.CurrentSkin()->_colorType, colours.values[i]) << colours.names[i];
        EXPECT_EQ(std::ranges::count(tints, line.CurrentSkin()->tint), 0) << colours.names[i];
        tints.push_back(line.CurrentSkin()->tint);
    }
}

TEST_F(Aiming, TheFirstDotPointsAlongTheFirstStretchAndNoOtherDoes) {
    PlayOpenBoard();
    for (const float degrees : {35.0F, 90.0F, 140.0F}) {
        AimAt(game, degrees);
        Do("wait 0.2");
        EXPECT_NEAR(Dot(0)->Rotation(), degrees - 90, 1e-3) << degrees;
        // Its shine keeps to the top left.
        EXPECT_NEAR(Dot(0)->Child(0)->WorldRotation(), 0, 1e-3) << degrees;
        EXPECT_TRUE(Dot(0)->Child(1)->IsActiveSelf());
        for (int index = 1; Dot(index); ++index) EXPECT_FALSE(Dot(index)->Child(1)->IsActiveSelf()) << index;
        game.Release();
        Do("until ready");
    }
}

TEST_F(Aiming, TheRingsTrailNeverReachesBackToACellThatTheRingHasLeft) {
    Play({.rows = {"BBBBBBBBBBB", "BBBBBBBBBB"}});
    const Ref<Object> ring = FindObject("TargetRing");
    const Ref<Trail> trail = FindObject("Comet")->Get<Trail>();
    const auto farthest = [&] {
        float most = 0;
        for (const Vec2 point : trail->Points()) most = std::max(most, glm::distance(point, Vec2(ring->Position())));
        return most;
    };
    // The spark runs round the ring, so its trail lies on a circle about it.
    constexpr float kAround = 0.3F;
    AimAt(game, 60);
    Do("wait 0.5");
    EXPECT_GT(trail->Points().size(), 10U);
    EXPECT_LT(farthest(), kAround);
    AimAt(game, 120);
    const Vec2 from = ring->Position();
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        EXPECT_LT(farthest(), kAround) << frame;
    }
    EXPECT_GT(glm::distance(Vec2(ring->Position()), from), 1);
}

}  // namespace
}  // namespace orbwright
