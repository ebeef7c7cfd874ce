/*
 * Checks how template files become objects: extending, parameters, references between parts,
 * cloning, error messages and rectangles. The fixture writes Parts.xml with two shared templates,
 * and Make stores a test's own XML as a further template and instantiates it. A Probe element with
 * a name becomes a child object, while one without a name is added to the object around it.
 */
#include "engine/core/errors.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

class Templates : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override { registry.Add<Probe>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // Button insists on a label, since that Param has no default. Children of an object that
        // extends Frame go where the Slot stands, between Title and Close.
        WriteAsset("templates/Parts.xml", R"(<Templates>
          <Object name="Button" size="100,40">
            <Param name="label"/><Param name="onPoke" default=""/>
            <Probe other="#Label" onPoke="${onPoke}"/>
            <Probe name="Label" number="1">${label}</Probe>
          </Object>
          <Object name="Frame">
            <Param name="label" default="Untitled"/>
            <Object name="Panel"><Probe name="Title" text="${label}"/><Slot/><Object name="Close"/></Object>
          </Object>
        </Templates>)");
    }

    Ref<Object> Make(std::string_view xml) {
        const std::string name = "T" + std::to_string(++made);
        WriteAsset("templates/" + name + ".xml", xml);
        return Instantiate(name);
    }

    int made = 0;
};

TEST_F(Templates, ExtendIncludeAndOverrideEachOther) {
    // The label of Yes is filled in from the popup's own yes and label, "Buy" and "Shop", and
    // reaches Button as "Buy in Shop". The Probe called Label inside No changes Button's part of
    // that name, from number 1 to 7, and adds no second one. Edit changes Title where it stands.
    const auto popup = Make(R"xml(<Object name="Popup" extends="Parts:Frame" label="Shop">
        <Param name="yes" default="Buy"/>
        <Probe other="#No/Label"/>
        <Object name="Yes" extends="Parts:Button" label="${yes} in ${label}" onPoke="Add(2) #Popup.Add(5)"/>
        <Object name="No" extends="Parts:Button" label="Leave" size="60,40"><Probe name="Label" number="7"/></Object>
        <Edit target="Title" at="0,9"/>
      </Object>)xml");
    std::vector<std::string> order;
    for (const auto& child : popup->Find("Panel")->Children()) order.push_back(child->Name());
    EXPECT_THAT(order, testing::ElementsAre("Title", "Yes", "No", "Close"));
    EXPECT_EQ(popup->Find("Panel/Title")->Get<Probe>()->text, "Shop");
    EXPECT_EQ(popup->Find("Panel/Title")->AnchoredPosition(), Vec2(0, 9));
    EXPECT_EQ(popup->Find("Panel/No")->Size(), Vec2(60, 40));
    EXPECT_EQ(popup->Get<Probe>()->other->text, "Leave");
    EXPECT_EQ(popup->Get<Probe>()->other->number, 7);

    const auto yes = popup->Find("Panel/Yes")->Get<Probe>();
    EXPECT_EQ(yes->other->text, "Buy in Shop");
    // Add(2) names no target and reaches Yes itself, while the other call goes to the popup around
    // it.
    yes->onPoke.Emit();
    EXPECT_EQ(yes->number, 2);
    EXPECT_EQ(popup->Get<Probe>()->number, 5);
}

TEST_F(Templates, ACopyPointsAtItsOwnPartsAndSharesWhatLiesOutside) {
    const auto top = Make(R"xml(<Probe name="Top">
        <Probe name="Item" other="#Top" onPoke="#Inner.Add(1)"><Link to="#Inner"/><Probe name="Inner"/></Probe>
      </Probe>)xml");
    const auto original = top->Find("Item")->Get<Probe>();
    // Changed after loading, so the copy has to come from the object's present state and not from
    // its template.
    original->text = "changed";
    const auto copy = original->Self().Clone(top)->Get<Probe>();
    EXPECT_EQ(copy->text, "changed");
    EXPECT_EQ(copy->other, top->Get<Probe>());
    EXPECT_EQ(copy->links.at(0).to, copy->Self().Find("Inner"));
    // The signal was wired to the original's Inner. In the copy it must add to the copy's own and
    // leave the original at 0.
    copy->onPoke.Emit();
    EXPECT_EQ(copy->links[0].to->Get<Probe>()->number, 1);
    EXPECT_EQ(original->links[0].to->Get<Probe>()->number, 0);
}

TEST_F(Templates, AMistakeNamesItsFileAndLineAndLeavesNoObject) {
    // Each pair is an element and a part of the message it must cause. Plain exists but carries no
    // Probe, two parts called Twin leave the reference unclear, and Bad extends the very file it
    // stands in.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Probe number=3/>)", "attribute"},
        {R"(<Prob/>)", "unknown element <Prob>"},
        {R"(<Probe><Lnk/></Probe>)", "unknown element <Lnk>"},
        {R"(<Probe numbr="3"/>)", "no attribute \"numbr\""},
        {R"(<Probe number="3.5"/>)", "a whole number"},
        {R"(<Probe number="1" number="2"/>)", "twice"},
        {R"(<Object at="1,x"/>)", "x,y"},
        {R"(<Object anchor="middle"/>)", "top-left"},
        {R"(<Probe other="#Nobody"/>)", "#Nobody"},
        {R"(<Probe other="#Plain"/><Object name="Plain"/>)", "with the component"},
        {R"(<Probe other="#Twin"/><Probe name="Twin"/><Probe name="Twin"/>)", "could be"},
        {R"(<Probe onPoke="Nothing"/>)", "a handler"},
        {R"(<Probe><Link/></Probe>)", "needs \"to\""},
        {R"(<Probe text="${what}"/>)", "unknown parameter"},
        {R"(<Object extends="Gone"/>)", "no \"Gone\""},
        {R"(<Object extends="Bad"/>)", "contains itself"},
        {R"(<Object extends="Parts:Button"/>)", "needs the parameter \"label\""},
        {R"(<Object extends="Parts:Frame" lable="x"/>)", "\"lable\""},
        {R"(<Edit target="Nothing"/>)", "to edit"},
    };
    for (const auto& [line, message] : cases) {
        Restart();
        // Puts the faulty element on the second line of the file, which is the line that the
        // message must name.
        WriteAsset("templates/Bad.xml", "<Object name=\"Bad\">\n" + line + "\n</Object>");
        EXPECT_THAT([] { Instantiate("Bad"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith("templates/Bad.xml:2: "), testing::HasSubstr(message))))
            << line;
        EXPECT_FALSE(FindObject("Bad"));
    }
}

TEST_F(Templates, RectanglesFollowTheirAnchorsAndReparentingKeepsWhatItIsAsked) {
    const auto top = Make(R"(<Object name="Top" at="10,0,5" size="200,100" scale="2">
        <Object name="Bar" anchor="stretch-top" pivot="top" size="-20,30"/>
        <Object name="Turned" rotation="90" scale="0.5"/>
      </Object>)");
    const auto bar = top->Find("Bar");
    EXPECT_EQ(bar->Position(), Vec3(10, 100, 5));
    // The bar stays 20 narrower than Top: 400 - 20 = 380. Scale 2 makes that 760 around x = 10,
    // from -370 to 390, with the upper edge at 100 * 2 = 200 and the lower one 60 below it.
    top->SetSize({400, 200});
    EXPECT_EQ(bar->Size(), Vec2(380, 30));
    EXPECT_EQ(bar->WorldRect(), (Box{{-370, 140}, {390, 200}}));

    bar->SetParent(top->Find("Turned"), Keep::World);
    EXPECT_NEAR(glm::distance(bar->WorldRect().min, Vec2(-370, 140)), 0, 0.01);
    EXPECT_NEAR(glm::distance(bar->WorldRect().max, Vec2(390, 200)), 0, 0.01);
    const Vec2 anchored = bar->AnchoredPosition();
    // Without a parent the local numbers count from the world's origin, so they turn up unchanged
    // as the world position.
    bar->SetParent({}, Keep::Local);
    EXPECT_EQ(Vec2(bar->Position()), anchored);
    // Top cannot go under its own child. Bar has left by now, so Turned is child 0 and there is no
    // child 1.
    EXPECT_THROW(top->SetParent(top->Child(0)), Fault);
    EXPECT_THROW(top->Child(1), Fault);
}

}  // namespace
}  // namespace orbwright
