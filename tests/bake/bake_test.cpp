// Small sheets and recipes through the real bake.
#include <gmock/gmock.h>

#include "bake/atlases.h"
#include "bake/sounds.h"
#include "platform/folders.h"

namespace orbwright::bake {
namespace {

using platform::TemporaryFolder;
using testing::HasSubstr;

// One faulty file and the complaint it must raise. `place` is the line number as text, and
// `problem` a part of the message; an empty one accepts any wording.
struct Mistake {
    std::string text;
    std::string place;
    std::string problem;
};

// The root is line 1.
std::string Sheet(const std::string& body, const std::string& atlas = "Test") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" data-atlas=")" + atlas + "\">\n" + body + "\n</svg>";
}

std::string Sprite(const std::string& name, const std::string& attributes = R"(data-size="8 8")",
                   const std::string& drawing = R"(<circle r="3"/>)") {
    return "<g data-sprite=\"" + name + "\" " + attributes + ">" + drawing + "</g>\n";
}

// A folder with sounds alone has to get through the first step without a complaint, or no sound
// mistake would be reached.
void Bake(const TemporaryFolder& assets) {
    BakeAtlases(assets.Path(), assets.Path() + "/baked");
    BakeSounds(assets.Path(), assets.Path() + "/baked");
}

// Twice, because a failed bake must not be remembered as done.
void ExpectRefused(const TemporaryFolder& assets, const std::string& file, const Mistake& mistake) {
    SCOPED_TRACE(mistake.text);
    assets.Write(file, mistake.text);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { Bake(assets); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith(file + ":" + mistake.place + ": "), HasSubstr(mistake.problem))));
    }
}

TEST(Baking, AMistakeInASheetNamesItsFileAndLine) {
    const std::string size = R"(data-size="8 8")";
    const std::vector<Mistake> mistakes{
        {"", "1", ""},
        {Sheet(Sprite("a") + "<g><circle></g>"), "3", "mismatch"},
        {Sheet(Sprite("a")).substr(0, 70), "2", ""},
        {Sheet(Sprite("a"), "../Up"), "1", "data-atlas"},
        {Sheet(Sprite("a") + Sprite("b", "")), "3", "data-size"},
        {Sheet(Sprite("a", R"(data-size="8 wide")")), "2", "data-size"},
        {Sheet(Sprite("a", R"(data-size="8 9000")")), "2", "data-size"},
        {Sheet(Sprite("a", R"(data-box="0 0 8")")), "2", "data-box"},
        {Sheet(Sprite("a", size + R"( data-resolution="2x")")), "2", "data-resolution"},
        {Sheet(Sprite("a", size + R"( data-slices="1 1 1 1")")), "2", "data-slices"},
        {Sheet(Sprite("")), "2", "name"},
        {Sheet("<g>\n" + Sprite("a") + "</g>"), "3", "top-level"},
        {Sheet(Sprite("a") + Sprite("b", size, "")), "3", "\"b\" is empty"},
        {Sheet(Sprite("a", size, R"(<circle cx="50" r="3"/>)")), "2", "\"a\" is empty"},
        {Sheet(Sprite("a", size, "\n<use href=\"#lost\"/>")), "3", "lost"},
        {Sheet(Sprite("a") + "<filter><feDropShadow/></filter>"), "3", "feDropShadow"},
        {Sheet(Sprite("a") + Sprite("a")), "3", "also at art/sheet.svg:2"},
        {Sheet(Sprite("taken")), "2", "also at art/other.svg:2"},
    };
    const TemporaryFolder assets;
    // This sheet stays throughout. Its sprite is what makes the last entry a mistake: a name may
    // occur only once over all sheets.
    assets.Write("art/other.svg", Sheet(Sprite("taken"), "Other"));
    for (const Mistake& mistake : mistakes) ExpectRefused(assets, "art/sheet.svg", mistake);

    assets.Write("art/sheet.svg", Sheet(Sprite("a")));
    ExpectRefused(assets, "art/shared.svg", {"<svg>\n<defs>\n</svg>", "3", "mismatch"});
}

TEST(Baking, AMistakeInASoundNamesItsFileAndLine) {
    const std::string layer = "synth 0.05 sine 440\n";
    const std::vector<Mistake> recipes{
        {"# a remark\n" + layer, "2", "expected [id] first"},
        {"[]\n" + layer, "1", "expected [id]"},
        {"[../Pop]\n" + layer, "1", "expected [id]"},
        {"[Pop] level=loud\n" + layer, "1", "level=loud"},
        {"[Pop]\n" + layer + "[Hush]\n", "3", "empty"},
        {"[Pop]\n" + layer + "[Pop]\n" + layer, "3", "another sound"},
        {"[Pop]\n" + layer + "sine 440\n", "3", "synth SECONDS"},
        {"[Pop]\nsynth \n", "2", "synth SECONDS"},
        {"[Pop]\nsynth 0 sine 440\n", "2", "synth SECONDS"},
        {"[Pop]\n" + layer + "synth 0.05 sine 440 wobble\n", "3", "sox failed"},
        {"[Pop]\nsynth 0.05 sine 440 vol 0\n", "1", "silent"},
    };
    for (const Mistake& mistake : recipes) ExpectRefused(TemporaryFolder(), "sounds/pops.sox", mistake);
    ExpectRefused(TemporaryFolder(), "sounds/tunes.abc",
                  {"% a remark\n% [Tune]\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", "2", "Bar"});
}

TEST(Baking, OnlyWhatChangedIsBakedAgainAndWhatIsGoneIsRemoved) {
    const TemporaryFolder assets;
    const auto bakeAndTell = [&] {
        testing::internal::CaptureStdout();
        EXPECT_NO_THROW(Bake(assets));
        return testing::internal::GetCapturedStdout();
    };
    assets.Write("art/one.svg", Sheet(Sprite("a"), "One"));
    assets.Write("art/two.svg", Sheet(Sprite("b"), "Two"));
    assets.Write("sounds/pops.sox", "[Pop]\nsynth 0.05 sine 440\n[Tick]\nsynth 0.05 sine 880\n");
    bakeAndTell();
    EXPECT_EQ(bakeAndTell(), "");

    assets.Write("art/two.svg", Sheet(Sprite("c"), "Two"));
    assets.Write("sounds/pops.sox", "[Pop]\nsynth 0.25 sine 440\n");
    // The exact text also shows that One is left alone and that the removal of Tick is not
    // announced.
    EXPECT_EQ(bakeAndTell(), "Baking Two\nBaking Pop\n");
    const fs::path baked = assets.Path() + "/baked";
    const auto pages = Json::Parse(ReadFile(baked / "atlases/index.json"), "atlases").Items();
    EXPECT_TRUE(pages.at(0)["sprites"].Find("a") && pages.at(1)["sprites"].Find("c"));
    EXPECT_NEAR(Json::Parse(ReadFile(baked / "sounds/index.json"), "sounds")["Pop"]["seconds"].As<float>(), 0.25, 0.02);
    EXPECT_FALSE(fs::exists(baked / "sounds/Tick.wav"));
}

}  // namespace
}  // namespace orbwright::bake
