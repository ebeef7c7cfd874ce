/*
 * Checks how text is read from markup, broken into lines, aligned, shrunk and searched for links.
 * Widths are mostly measured with the same font instead of written as numbers, so the wrapping
 * cases do not depend on the exact size of its letters. Arranged works on a bare layout, while
 * Label goes through a shown Text and its Set.
 */
#include "engine/render/text/text.h"

#include "engine/core/errors.h"
#include "engine/stage.h"

namespace orbwright {
namespace {

class Texts : public Stage {
protected:
    static constexpr float kFontSize = 40;
    static constexpr float kLine = kFontSize * Font::kLineHeight;

    Ref<Text> Label(const std::string& attributes, std::string value) {
        Show("<Text name='Label' style='plain' fontSize='40' " + attributes + "/>");
        const auto text = Part("Label")->Get<Text>();
        text->Set(std::move(value));
        return text;
    }

    static TextLayout Arranged(std::string_view text, float width = 10000) {
        TextLayout layout = TextLayout::Read(text, kFontSize, true);
        layout.Arrange(width, TextAlign::Left);
        return layout;
    }
    static float WidthOf(std::string_view text) { return Arranged(text).size.x; }

    // The letters without the spaces, and a bar where a new line begins.
    static std::string Lines(const TextLayout& layout) {
        std::string lines;
        // Needs at least one piece. A bar stands for a change of pen.y between neighbours, so the
        // two bars expected for a blank line mean that the empty line has a piece as well.
        float baseline = layout.pieces.front().pen.y;
        for (const TextPiece& piece : layout.pieces) {
            if (std::exchange(baseline, piece.pen.y) != piece.pen.y) lines += '|';
            if (piece.letter > U' ') lines += static_cast<char>(piece.letter);
        }
        return lines;
    }
};

TEST_F(Texts, WrapAtSpacesAndBreakOnlyAWordThatCannotFit) {
    // A width that fits exactly does not wrap, and spaces at a break take no room. The long word
    // first moves to a new line and is then cut into pairs; at width 1 a line still takes one
    // letter.
    const std::vector<std::tuple<std::string, float, std::string>> cases{
        {"pop the orbs", WidthOf("pop the orbs"), "poptheorbs"},
        {"pop the orbs", WidthOf("pop the or"), "popthe|orbs"},
        {"pop the   orbs", WidthOf("pop the") + 1, "popthe|orbs"},
        {"pop\n\nthe<br>orbs", 1000, "pop||the|orbs"},
        {"a mmmmm", WidthOf("mm") + 1, "a|mm|mm|m"},
        {"ab", 1, "a|b"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Lines(Arranged(text, width)), lines) << text;

    const auto label = Label("wrap='true' size='900,0'", "pop the orbs");
    EXPECT_FLOAT_EQ(label->PreferredSize().y, kLine);
    // A new width alone must lead to a new wrap, and the space before the break is not counted in
    // the preferred width.
    label->Self().SetSize({WidthOf("pop the or"), 0});
    EXPECT_TRUE(IsNear(label->PreferredSize(), {WidthOf("pop the"), 2 * kLine}));
}

TEST_F(Texts, AlignInTheirRectangleAndShrinkRatherThanSpill) {
    // A letter's picture has a clear margin, so it does not end exactly where the pen does.
    constexpr float kMargin = 12;
    Label("size='600,400' align='Left' alignTop='true'", "HHH");
    EXPECT_TRUE(IsNear({Drawn().min.x, Drawn().Center().y}, {-300, 200 - kLine / 2}, kMargin));
    Label("size='600,400' align='Right'", "HHH");
    EXPECT_TRUE(IsNear({Drawn().max.x, Drawn().Center().y}, {300, 0}, kMargin));
    // Too wide for 200, so the letters are scaled down; the height of 0 sets no limit.
    Label("size='200,0'", std::string(30, 'H'));
    EXPECT_NEAR(Drawn().Size().x, 200, kMargin);
    EXPECT_TRUE(IsNear(Drawn().Center(), {0, 0}, 2));
}

TEST_F(Texts, MarkupIsReadAndAnythingElseShowsAsWritten) {
    // The white-font sprites count as the digits 3 and 0, icon-play as nothing. An unknown tag and
    // one without its end stay as text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=#FF0000>a</color><size=80>b</size><link=\"c\">c</link>", "abc"},
        {"<sprite name=white-font-3><sprite name=\"white-font-0\"><sprite name=icon-play>", "30"},
        {"1 < 2 <b> <color=#FF0000", "1 < 2 <b> <color=#FF0000"},
        {"né 龍", "né 龍"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Arranged(text).plainText, plain);
    EXPECT_FLOAT_EQ(WidthOf("<size=80>H</size>H"), 3 * WidthOf("H"));
    // A letter the font lacks, a stray continuation byte and a character cut off after two of its
    // three bytes each take the room of one question mark.
    for (const char* unknown : {"龍", "\x80", "\xE9\xBE"}) EXPECT_EQ(WidthOf(unknown), WidthOf("?"));

    Label("", "<color=#FF0000>H</color>H");
    EXPECT_THAT(BuildDrawList().vertices.front().color, testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(BuildDrawList().vertices.back().color, testing::ElementsAre(255, 255, 255, 255));
}

TEST_F(Texts, BadMarkupIsRefusedWhereItIsSetAndTheOldTextStays) {
    const auto label = Label("", "kept");
    EXPECT_THROW(label->Set("<sprite name=nothing>"), Fault);
    EXPECT_ANY_THROW(label->Set("<color=reddish>"));
    EXPECT_EQ(label->PlainText(), "kept");
    EXPECT_THAT([&] { Show("\n<Text name='T' text='&lt;sprite name=nothing>'/>"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(".xml:2: ")));
}

TEST_F(Texts, ALinkIsFoundUnderThePointerAfterWrappingAndShrinking) {
    // Three lines at size 40 do not fit into a height of 46, so the text shrinks to lines about 15
    // apart: 15, 0 and -15 hit one word each, and an x of 40 is past the end of the word.
    const auto label =
        Label("at='100,200' size='130,46' wrap='true'", "<link=\"terms\">HHHH</link> <link=privacy>HHHH</link> HHHH");
    const auto linkAt = [&](Vec2 local) { return label->LinkAt(label->Self().ToWorld().Point(local)).value_or(""); };
    EXPECT_EQ(linkAt({3, 15}), "terms");
    EXPECT_EQ(linkAt({3, 0}), "privacy");
    EXPECT_EQ(linkAt({3, -15}), "");
    EXPECT_EQ(linkAt({40, 0}), "");
}

}  // namespace
}  // namespace orbwright
