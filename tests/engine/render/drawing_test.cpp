/*
 * Builds small scenes from markup and checks what would be drawn: the order of the graphics, their
 * batches, and the box and area that their triangles cover. Boxes are in design pixels around the
 * middle of the screen, whose top right corner is (540, 960). Bounds and area are checked side by
 * side, since different shapes can share the same bounds. The later tests add a camera, moving
 * objects and time.
 */
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/stage.h"

namespace orbwright {
namespace {

using testing::ElementsAre;

class Drawing : public Stage {
protected:
    static std::string Order() {
        std::string names;
        for (const DrawItem& item : GraphicsInOrder()) names += item.graphic->Self().Name();
        return names;
    }

    // In square design pixels, as the device would read the triangles.
    static float DrawnArea() {
        const DrawList& list = BuildDrawList();
        float area = 0;
        for (const DrawList::Batch& batch : list.batches) {
            const auto corner = [&](int i) {
                // Indices count from the batch's first vertex, so that offset is added before the
                // lookup.
                return list.vertices.at(batch.firstVertex + list.indices.at(i)).position;
            };
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                const Vec2 a = corner(i + 1) - corner(i);
                const Vec2 b = corner(i + 2) - corner(i);
                // Half the cross product is a triangle's area, and abs makes its winding
                // irrelevant. Shapes that overlap are counted in full.
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
        }
        return area;
    }
};

// The names spell the expected order. a leads by its layer despite its order of 900, and h is last
// as an overlay despite Background. f comes after e because d's order of -1 is not handed down to
// it. Once Canvas moves to the end of the tree, the ties b, c and d, e turn round, whatever c's
// depth of 50.
TEST_F(Drawing, GoesByOverlayThenLayerThenOrderThenPlaceInTheTree) {
    ShowInWorld(R"(
      <Canvas name="Top" overlay="true" layer="Background"><Image name="h"/></Canvas>
      <Canvas name="Canvas">
        <Sorting name="Raised" order="5"><Image name="g"/></Sorting>
        <Image name="d" order="-1"><Image name="f"/></Image>
        <Image name="b" layer="Default"/>
        <Image name="x" enabled="false"/>
        <Object name="Hidden" active="false"><Image name="y"/></Object>
      </Canvas>
      <SpriteRenderer name="e" layer="UI" order="-1"/>
      <SpriteRenderer name="c" at="0,0,50"/>
      <SpriteRenderer name="a" layer="Background" order="900"/>)");
    EXPECT_EQ(Order(), "abcdefgh");
    Part("Canvas")->MoveToFront();
    EXPECT_EQ(Order(), "acbedfgh");
}

// Clear, and Away with its left edge at 595, beyond 540, are dropped before batching; their
// additive blend would otherwise split A from B. Hence 4 + 4 vertices in the first batch. A's
// alpha of 128 is halved by its parent to 64.
TEST_F(Drawing, MultipliesOpacitySkipsWhatCannotBeSeenAndBatchesNeighbours) {
    Show(R"(<Object name="Half" alpha="0.5">
        <Image name="A" size="10" color="#FF000080"/>
        <Image name="Clear" size="10" alpha="0" blend="Additive"/>
        <Image name="Away" size="10" at="600,0" blend="Additive"/>
        <Image name="B" size="20"/>
        <Image name="Glow" size="30" blend="Additive"/>
      </Object>)");
    const DrawList& list = BuildDrawList();
    ASSERT_EQ(list.batches.size(), 2U);
    EXPECT_EQ(list.batches[0].vertexCount, 8);
    EXPECT_EQ(list.batches[1].blend, Blend::Additive);
    EXPECT_THAT(list.vertices[0].color, ElementsAre(255, 0, 0, 64));
    EXPECT_NEAR(DrawnArea(), 100 + 400 + 900, 1);
}

// Shapes of one atlas share a batch across others that they do not touch, and never jump over one that they do.
TEST_F(Drawing, BatchesByAtlasWhereTheOrderCannotShow) {
    // RightPlate may join LeftPlate's batch because it does not touch LeftBubble. LeftBadge lies
    // on LeftBubble, so it needs a third batch although its atlas matches the first.
    Show(R"(<Object>
        <Image name="LeftPlate" sprite="icon-play" size="40" at="-200,0"/>
        <Image name="LeftBubble" sprite="RedBubble" size="40" at="-200,0"/>
        <Image name="RightPlate" sprite="icon-play" size="40" at="200,0"/>
        <Image name="RightBubble" sprite="RedBubble" size="40" at="200,0"/>
        <Image name="LeftBadge" sprite="icon-play" size="20" at="-200,0"/>
      </Object>)");
    const DrawList& list = BuildDrawList();
    std::vector<std::pair<std::string, int>> batches;
    for (const DrawList::Batch& batch : list.batches) batches.emplace_back(batch.page->atlas, batch.vertexCount);
    EXPECT_THAT(batches, ElementsAre(std::pair("Common", 8), std::pair("Bubbles", 8), std::pair("Common", 4)));
    EXPECT_NEAR(DrawnArea(), 4 * 1600 + 400, 1);
}

TEST_F(Drawing, PicturesCoverWhatTheirRectangleAndFillSay) {
    // A stretched width is relative to the parent: 1080 - 80 = 1000. Turning by 90 degrees about
    // the left edge sends the 200 upwards. Fill is held between 0 and 1, so 7 draws the whole
    // picture and -1 nothing.
    const std::vector<std::tuple<std::string, Box, float>> cases{
        {"sprite='icon-play'", {{-40, -40}, {40, 40}}, 6400},
        {"sprite='icon-play' size='200,100' keepAspect='true'", {{-50, -50}, {50, 50}}, 10000},
        {"anchor='stretch-top' pivot='top' size='-80,100'", {{-500, 860}, {500, 960}}, 100000},
        {"size='200,100' pivot='left' rotation='90'", {{-50, 0}, {50, 200}}, 20000},
        {"size='200,100' fill='0.25'", {{-100, -50}, {-50, 50}}, 5000},
        {"size='200,100' fill='0.25' fillFrom='Top'", {{-100, 25}, {100, 50}}, 5000},
        {"size='200,100' fill='0.25' fillFrom='Radial'", {{0, 0}, {100, 50}}, 5000},
        {"size='200,100' fill='7' fillFrom='Radial'", {{-100, -50}, {100, 50}}, 20000},
        {"size='200,100' fill='-1'", {}, 0},
        // Narrower than its two borders, which must not overlap.
        {"sprite='plain-rounded' size='20,100'", {{-10, -50}, {10, 50}}, 2000},
    };
    for (const auto& [attributes, box, area] : cases) {
        Show("<Image name='I' " + attributes + "/>");
        EXPECT_TRUE(IsNear(Drawn(), box)) << attributes;
        EXPECT_NEAR(DrawnArea(), area, 2) << attributes;
    }

    Show("<Image name='I' sprite='plain-rounded' size='400,200'/>");
    const Vec2 border = Sprite::Named("plain-rounded")->borderBottomLeft;
    // Vertex 2 is the inner corner of the bottom left piece: the border keeps its own size while
    // the middle is stretched.
    EXPECT_TRUE(IsNear(PointOf(BuildDrawList().vertices.at(2)), Vec2(-200, -100) + border));

    // A world sprite fills from the bottom, where an Image fills from the left by default: a
    // quarter of 160 is the 40 from -80 to -40.
    ShowInWorld("<SpriteRenderer name='Gauge' sprite='icon-play' scale='2' fill='0.25'/>");
    EXPECT_TRUE(IsNear(Drawn(), {{-80, -80}, {80, -40}}));
}

TEST_F(Drawing, ClipAreasCutShapesWithTheirTextureAndNest) {
    Show(R"(<ClipArea name="Outer" size="200">
        <Image name="I" sprite="icon-play" size="400" at="200,0"/>
      </ClipArea>)");
    EXPECT_TRUE(IsNear(Drawn(), {{0, -100}, {100, 100}}));
    // The image's lower left corner is (0, -200), so adding (0, 200) and dividing by 400 gives the
    // place within the sprite: the cut corner (100, 100) must carry (0.25, 0.75). Otherwise the
    // picture would be squeezed into the visible part.
    for (const auto& vertex : BuildDrawList().vertices)
        EXPECT_TRUE(
            IsNear(vertex.uv, Sprite::Named("icon-play")->UvAt((PointOf(vertex) + Vec2(0, 200)) / 400.0F), 1e-5F));

    // Inner spans 50 to 250 and Outer ends at 100, which leaves 50 * 50 = 2500. Moved to 400,
    // Inner starts at 300 and nothing is left.
    Show(R"(<ClipArea name="Outer" size="200">
        <ClipArea name="Inner" size="200" at="150,150"><Image name="I" size="2000" rotation="30"/></ClipArea>
      </ClipArea>)");
    EXPECT_TRUE(IsNear(Drawn(), {{50, 50}, {100, 100}}));
    EXPECT_NEAR(DrawnArea(), 2500, 2);

    Part("Inner")->SetAnchoredPosition({400, 0});
    EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(Drawing, CanvasesStayOnTheScreenWhileTheCameraMovesAndZooms) {
    for (const std::string canvas :
         {"<Canvas name='C'>%</Canvas>", "<Canvas name='C' overlay='true'>%</Canvas>",
          "<Canvas name='C'><Canvas name='D' anchor='stretch' overlay='true'>%</Canvas></Canvas>"}) {
        SCOPED_TRACE(canvas);
        const std::string corner = "<Image name='Corner' anchor='top-right' pivot='top-right' size='100'/>";
        ShowInWorld(std::string(canvas).replace(canvas.find('%'), 1, corner) +
                    "<Camera name='Camera' at='3,4,-10' halfHeight='8'/>");
        const Box expected{{440, 860}, {540, 960}};
        EXPECT_TRUE(IsNear(Drawn(), expected));
        Camera::Main()->SetHalfHeight(4);
        EXPECT_TRUE(IsNear(Drawn(), expected));
        Part("Camera")->SetPosition(Vec2(-20, 30));
        Step();
        EXPECT_TRUE(IsNear(Drawn(), expected));
    }
}

TEST_F(Drawing, TheInterfaceAndTheWorldShareOneSpace) {
    ShowInWorld(R"(<Canvas name="Canvas"><Object name="Counter" at="270,480"/></Canvas>
                   <Camera name="Camera" at="0,0,-10" halfHeight="8"/>
                   <SpriteRenderer name="Coin" sprite="icon-play"/>)");
    Camera::Main()->MoveTo({1, 2, -10});
    const Vec3 counter = Part("Counter")->Position();
    const Vec3 touched = Camera::Main()->ViewportToWorld(Vec2(0.75F));
    // A half height of 8 units stands for 960 pixels, 120 to the unit: 270 / 120 + 1 = 3.25 and
    // 480 / 120 + 2 = 6. Viewport 0.75 is halfway from the centre to the edge, the same spot. Only
    // the depths differ: the canvas lies 100 in front of the camera, the touched point in the
    // camera's own plane.
    EXPECT_TRUE(IsNear(counter, {3.25F, 6}, 1e-3F));
    EXPECT_TRUE(IsNear(touched, counter, 1e-3F));
    EXPECT_EQ(counter.z, 90);
    EXPECT_EQ(touched.z, -10);

    Part("Coin")->SetPosition(counter);
    EXPECT_TRUE(IsNear(Drawn(), Box::Around({270, 480}, Vec2(80 * kDesignHalfHeight / 8))));
}

TEST_F(Drawing, LinesAndTrailsAreBandsInTheWorldAndATrailRunsOut) {
    ShowInWorld("<Line name='Line' at='3,3' points='0,0 1,0' width='10'/>");
    // The line's own place at (3, 3) is not added to its points.
    EXPECT_TRUE(IsNear(Drawn(), {{0, -5}, {kPixelsPerUnit, 5}}));

    Show("<Trail name='Comet' width='20' seconds='0.2'/>");
    Part("Comet")->SetAnchoredPosition({100, 0});
    Step();
    EXPECT_TRUE(IsNear(Drawn(), {{0, -10}, {100, 10}}));
    RunFor(0.25F);
    EXPECT_EQ(DrawnArea(), 0);

    // As a pool does: no band may lead from the last use to the next.
    Part("Comet")->SetActive(false);
    Part("Comet")->SetActive(true);
    // A point left over from (100, 0) would draw a band 400 long here.
    Part("Comet")->SetAnchoredPosition({-300, 0});
    Step();
    EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(Drawing, ParticlesKeepTheirTimesAndLeaveTheGamesRandomStreamAlone) {
    // A copy, so that both streams can draw at the end and show that the particles took nothing
    // from the shared one.
    RandomStream untouched = Random();
    Show(R"(<Particles name="P" sprites="icon-play" delay="0.5" burst="5" rate="9" duration="0.5" life="1"
                       speed="100" angle="0" width="10" worldSpace="true"/>)");
    const auto particles = Part("P")->Get<Particles>();
    RunFor(0.4F);
    EXPECT_TRUE(particles->live.empty());
    RunFor(0.8F);
    // The 0.5 seconds after the delay bring the burst of 5 and 0.5 * 9 = 4.5, so 4 more. The
    // oldest is 0.7 seconds old and still alive.
    EXPECT_EQ(particles->live.size(), 9U);

    const Box before = Drawn();
    // The oldest has gone 70, and half its width of 10 makes 75.
    EXPECT_NEAR(before.max.x, 75, 3);
    Part("P")->SetAnchoredPosition({0, 300});
    EXPECT_TRUE(IsNear(Drawn(), before));
    RunFor(1);
    EXPECT_FALSE(particles->IsPlaying());

    particles->Emit(3);
    Part("P")->SetActive(false);
    Part("P")->SetActive(true);
    RunFor(0.55F);
    // Switching off clears the 3 emitted by hand, and the delay counts anew: 0.55 seconds hold the
    // burst, while 0.05 * 9 is less than one more.
    EXPECT_EQ(particles->live.size(), 5U);
    EXPECT_EQ(Random().Range(0, 1000000), untouched.Range(0, 1000000));
}

}  // namespace
}  // namespace orbwright
