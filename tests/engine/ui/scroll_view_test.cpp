/*
 * Checks how a ScrollView moves its content under a finger, after a fling and by the wheel. SetUp
 * shows a list that one button covers, so a drag begins as a press on that button. Drag leaves the
 * finger down, while Fling lifts it at full speed. Y tells how far the list has gone from its
 * middle position, with up as positive.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/probe.h"
#include "engine/stage.h"

namespace orbwright {
namespace {

// A view 1000 high in the middle of a list 5000 high, which one button covers.
class Scrolling : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        Show(R"(<Group name="View" size="800,1000"><ScrollView content="#List"/><ClipArea/>
            <Object name="List" size="800,5000"><Button name="Item" anchor="stretch"><HitArea/></Button></Object>
          </Group>)");
        view = Part("View")->Get<ScrollView>();
        Part("Item")->Get<Button>()->onClick.Connect(*view, [] { Journal::Write("click"); });
    }

    float Y() const { return Part("List")->AnchoredPosition().y; }

    // From the middle; the content follows from the first step on, so it moves by one step less.
    void Drag(Vec2 step, int steps) {
        Press({0, 0});
        for (int i = 1; i <= steps; ++i) Move(step * static_cast<float>(i));
    }
    void Fling(float step) {
        Drag({0, step}, 10);
        Release({0, step * 10});
    }

    // The list is 5000 high in a view of 1000, so it can travel 4000, which is 2000 either way
    // from the middle.
    static constexpr float kEnd = 2000;
    Ref<ScrollView> view;
};

TEST_F(Scrolling, ADragThatStartsOnAButtonTakesItsClickButAWobbleDoesNot) {
    Drag({0, 5}, 2);
    Release({0, 10});
    EXPECT_EQ(Journal::Take(), "click");
    EXPECT_EQ(Y(), 0);

    Drag({10, 30}, 11);
    EXPECT_TRUE(IsNear(Part("List")->AnchoredPosition(), {0, 300}));
    EXPECT_EQ(Part("Item")->Scale(), Vec2(1));
    // After the finger has rested this long, its release starts no fling.
    RunFor(0.6F);
    Release({110, 330});
    RunFor(1);
    EXPECT_NEAR(Y(), 300, 0.1F);
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(Scrolling, AFlingCoastsToRestAndReportsEveryMove) {
    std::vector<float> reported;
    view->onMoved.Connect(*view, [&](float position) { reported.push_back(position); });
    Fling(-30);
    RunFor(4);
    // The drag itself gives 9 * 30 = 270, so the rest must come from coasting.
    EXPECT_LT(Y(), -600);
    EXPECT_TRUE(std::ranges::is_sorted(reported));
    EXPECT_NEAR(reported.back(), 0.5F - Y() / (2 * kEnd), 1e-4F);
    reported.clear();
    RunFor(1);
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(Scrolling, AFingerOnTheViewCatchesAFling) {
    Fling(30);
    // Beside the view, which ends at 400, so the fling goes on.
    Tap({500, 0});
    const float passing = Y();
    Step();
    const float caught = Y();
    EXPECT_GT(caught, passing);
    Press({0, 0});
    RunFor(0.5F);
    EXPECT_EQ(Y(), caught);
}

TEST_F(Scrolling, ItGivesALittleBeyondAnEndAndSpringsBack) {
    view->SetNormalizedPosition(0);
    // The finger goes on for 9 * 80 = 720 past the end, and the list must follow by less than 250
    // of that.
    Fling(80);
    const float stretched = Y();
    EXPECT_THAT(stretched - kEnd, testing::AllOf(testing::Gt(50), testing::Lt(250)));

    // Taken hold of again on its way back, it does not jump.
    Press({0, 0});
    const float retaken = Y();
    Move({0, 30});
    EXPECT_NEAR(Y(), retaken, 0.5F);
    Release({0, 30});
    RunFor(2);
    EXPECT_NEAR(Y(), kEnd, 0.2F);

    // The list is now shorter than its view and has no range to scroll, so it must come to rest in
    // the middle.
    Part("List")->SetSize({800, 400});
    RunFor(2);
    EXPECT_NEAR(Y(), 0, 0.2F);
    EXPECT_EQ(view->NormalizedPosition(), 0);
}

TEST_F(Scrolling, TheWheelMovesItUnlessItsGroupIsOff) {
    const auto turnWheel = [&] {
        // Brings the pointer over the view first, as the wheel event sets no point.
        Move({0, 0});
        Input().Queue({.kind = InputEvent::Kind::Wheel, .wheel = 1});
        RunFor(3);
    };
    Part("View")->Get<Group>()->interactable = false;
    turnWheel();
    Fling(30);
    EXPECT_EQ(Y(), 0);
    Part("View")->Get<Group>()->interactable = true;
    turnWheel();
    EXPECT_LT(Y(), -100);
}

TEST_F(Scrolling, ASidewaysViewFollowsTheFingerAtAnyScale) {
    Show(R"(<ScrollView name="View" size="400" scale="2" content="#List" horizontal="true"><HitArea/>
        <Object name="List" anchor="left" pivot="left" size="1400,400"/>
      </ScrollView>)");
    // The finger counts for 10 * -40 = -400, which the scale of 2 halves to -200. The range is
    // 1400 - 400 = 1000, hence the position of 0.2.
    Drag({-40, 10}, 11);
    EXPECT_TRUE(IsNear(Part("List")->AnchoredPosition(), {-200, 0}));
    EXPECT_NEAR(Part("View")->Get<ScrollView>()->NormalizedPosition(), 0.2F, 1e-3F);
}

}  // namespace
}  // namespace orbwright
