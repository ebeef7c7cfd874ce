/*
 * Checks typing into TextInput fields: which field gets the text, how characters are counted and
 * erased, and what ends the typing. Type and Key each queue one event that carries a string and
 * then step a frame; they differ in the kind of the event. A field takes text once it has been
 * tapped, and loses it to the next field that is.
 */
#include "engine/ui/text_input.h"

#include "engine/render/text/text.h"
#include "engine/scene/probe.h"
#include "engine/stage.h"

namespace orbwright {
namespace {

class Typing : public Stage {
protected:
    // A short field in the middle of the screen, and one of several lines below it.
    void SetUp() override {
        Stage::SetUp();
        const auto field = [](const std::string& attributes) {
            return "<TextInput size='600,200' label='#Label' placeholder='#Hint' caret='#Caret' " + attributes + R"(>
                <HitArea/><Text name="Label" anchor="stretch" align="Left"/><Object name="Hint"/><Object name="Caret"/>
              </TextInput>)";
        };
        // Both fields name their parts alike, so the label of Letter has to be looked up through
        // Letter itself.
        Show(field("name='Name' limit='4'") + field("name='Letter' at='0,-400' multiline='true'"));
        name = Part("Name")->Get<TextInput>();
        letter = Part("Letter")->Get<TextInput>();
    }

    void Type(std::string text, InputEvent::Kind kind = InputEvent::Kind::Text) {
        Input().Queue({.kind = kind, .text = std::move(text)});
        Step();
    }
    void Key(std::string key) { Type(std::move(key), InputEvent::Kind::Key); }

    static constexpr Vec2 kOnName{0, 0};
    static constexpr Vec2 kOnLetter{0, -400};
    Ref<TextInput> name;
    Ref<TextInput> letter;
};

TEST_F(Typing, CountsAndErasesWholeCharacters) {
    name->onChanged.Connect(*name, [](const std::string& value) { Journal::Write(value); });
    Tap(kOnName);
    Key("Backspace");
    Type("aé");
    // Three characters for the two places left under the limit of 4, so z is dropped. The z after
    // it changes nothing and is not reported. Each Backspace then removes one character, however
    // many bytes it has.
    Type("龍🐉z");
    Type("z");
    Key("A");
    Key("Backspace");
    Key("Backspace");
    EXPECT_EQ(Journal::Take(), "aé aé龍🐉 aé龍 aé");
    // The field is 600 wide and its label is aligned left, so the text begins 300 to the left of
    // the middle.
    EXPECT_NEAR(Part("Caret")->LocalPosition().x, Part("Label")->Get<Text>()->PreferredSize().x - 300, 0.1F);
}

TEST_F(Typing, ReachesOnlyTheFieldThatWasTappedLastAndIsNeverMarkup) {
    Type("lost");
    Tap(kOnName);
    Tap(kOnName);
    Type("a");
    Tap(kOnLetter);
    Type("<sprite name=nothing>");
    // Breaks the line because this field is multiline; in Name the same key ends the typing.
    Key("Return");
    Type("b");
    EXPECT_EQ(name->Value(), "a");
    EXPECT_EQ(Part("Letter")->Find("Label")->Get<Text>()->PlainText(), "<sprite name=nothing>\nb");
}

TEST_F(Typing, EndsAtReturnEscapeATapElsewhereOrWhenTheFieldIsHidden) {
    const std::function<void()> endings[] = {
        [&] { Key("Return"); },
        [&] { Key("Escape"); },
        [&] { Tap({0, 800}); },
        [&] {
            Part("Name")->SetActive(false);
            // Showing the field again does not bring the typing back.
            Part("Name")->SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        Tap(kOnName);
        EXPECT_FALSE(Part("Hint")->IsActive());
        ending();
        Type("a");
        EXPECT_EQ(name->Value(), "");
        EXPECT_TRUE(Part("Hint")->IsActive());
        EXPECT_FALSE(Part("Caret")->IsActive());
    }
}

}  // namespace
}  // namespace orbwright
