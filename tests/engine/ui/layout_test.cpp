/*
 * Checks the sizes and places that Row, Column and Grid give to their children. The first test
 * goes through single layouts case by case, and the second changes a text deep inside nested ones.
 * Both let a frame pass before they compare rectangles, which RectOf measures on the canvas.
 */
#include "engine/render/text/text.h"
#include "engine/stage.h"

namespace orbwright {
namespace {

class Layouts : public Stage {
protected:
    // On the canvas.
    Box RectOf(std::string_view name) const {
        // Goes back from world to canvas units, so the numbers compare with the design pixels in
        // the XML.
        return Part("Canvas")->ToWorld().Inverse().Bounds(Part(name)->WorldRect());
    }
};

TEST_F(Layouts, PlaceActiveChildrenByTheirRectanglesWhateverTheirPivotsAndAnchors) {
    struct Case {
        std::string component;
        Vec2 size;
        Vec2 first;
        Vec2 last;
    };
    // In the first case three children of 100 and two gaps of 10 make 320, so First is centred at
    // -160 + 50 = -110. Last counts at its scaled size, 100 by 60, and Hidden takes no room. The
    // fitted column is 100 + 10 + 100 + 10 + 60 and twice the padding of 20, so 320 high.
    const std::vector<Case> cases{
        {"<Row spacing='10'/>", {600, 400}, {-110, 0}, {110, 0}},
        {"<Row spacing='10' padding='20' align='0,1'/>", {600, 400}, {-230, 130}, {-10, 150}},
        {"<Column spacing='10' padding='20' fit='true'/>", {140, 320}, {0, 90}, {0, -110}},
        {"<Column align='1,0'/>", {600, 400}, {250, 10}, {250, -170}},
        {"<Grid columns='2' spacing='20'/>", {600, 400}, {-60, 50}, {0, -70}},
        {"<Grid columns='5' fit='true'/>", {300, 100}, {-100, 0}, {100, 0}},
    };
    for (const auto& [component, size, first, last] : cases) {
        SCOPED_TRACE(component);
        Show("<Object name='Box' size='600,400'>" + component + R"(
            <Object name="First" size="100" anchor="top-left" pivot="bottom-right"/>
            <Object name="Hidden" size="500" active="false"/>
            <Object name="Middle" size="100"/>
            <Object name="Last" size="50,30" scale="2" pivot="left"/>
          </Object>)");
        EXPECT_TRUE(IsNear(Part("Box")->Size(), size));
        EXPECT_TRUE(IsNear(RectOf("First").Center(), first));
        EXPECT_TRUE(IsNear(RectOf("Last").Center(), last));
    }
}

TEST_F(Layouts, NestedOnesFollowAChangeWithinOneFrame) {
    Show(R"(<Column name="List" fit="true" pivot="top-left" align="0,1">
        <Row name="Price" fit="true" spacing="10">
          <Object name="Icon" size="80"/><Text name="Amount" text="5"/>
        </Row>
        <Object name="Footer" size="50"/>
      </Column>)");
    const auto amount = Part("Amount")->Get<Text>();
    amount->Set(1234567);
    Step();
    const float width = amount->PreferredSize().x;
    // The pivot keeps the top left corner at 0,0 while the list grows. Across it holds the icon's
    // 80, the spacing of 10 and the text; down it holds 80 and the footer's 50.
    EXPECT_TRUE(IsNear(RectOf("List"), {{0, -130}, {90 + width, 0}}));
    EXPECT_TRUE(IsNear(RectOf("Amount").Center(), {90 + width / 2, -40}));

    Part("Price")->SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(RectOf("Footer"), {{0, -50}, {50, 0}}));
}

}  // namespace
}  // namespace orbwright
