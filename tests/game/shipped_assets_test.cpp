/*
 * Checks the game's shipped assets by using them: every template that needs no parameters and
 * every scene is built, and every level is played to a win by the bot. The levels are split into
 * chunks, each a test of its own, and each level gets a new game with its recorded seed. A level
 * without a file or a seed is reported and skipped, so one gap does not hide the rest of its
 * chunk.
 */
#include <fmt/core.h>
#include <filesystem>
#include <set>

#include "engine/core/shared_state.h"
#include "engine/scene/templates/template_library.h"
#include "engine/scene/templates/tree_builder.h"
#include "levels/seeds.h"
#include "levelscreen/game_screen.h"
#include "platform/folders.h"
#include "playtest/bot.h"
#include "playtest/observer.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using ShippedAssets = GameTest;

TEST_F(ShippedAssets, EveryTemplateAndSceneBuilds) {
    game.LaunchEmpty();
    auto& library = Shared<TemplateLibrary>();
    for (const std::string& name : library.TemplateNames()) {
        // A template with required parameters cannot be built on its own, so it is left out here.
        if (!library.HasRequiredParameters(name)) EXPECT_NO_THROW(TreeBuilder::Build(library.Template(name))) << name;
    }
    for (const std::string& file : Assets().List("scenes"))
        EXPECT_NO_THROW(TreeBuilder::Build(library.Scene(file.substr(0, file.rfind('.'))))) << file;
}

// Every shipped level, played by the bot in a fresh game on the seed that the file of winning seeds records for it, as
// `printf 'launch\nlevel N\nautoplay\n' | build/playtest --seed S` plays it. `build/levels report` writes the seeds,
// and `build/levels seeds` finds one for a level that has none. The campaign goes in chunks, which play side by side.
struct Chunk {
    int from = 0;
    int to = 0;
    bool holiday = false;
};

// Gives each chunk a readable name of letters and digits, which GoogleTest asks for, such as
// Levels25To49.
std::string ChunkName(const testing::TestParamInfo<Chunk>& chunk) {
    return chunk.param.holiday ? "HolidayEvent" : fmt::format("Levels{}To{}", chunk.param.from, chunk.param.to);
}

std::vector<Chunk> Chunks() {
    constexpr int kLastLevel = 350;
    constexpr int kChunk = 25;
    std::vector<Chunk> chunks;
    // The chunks start at 0, 25 and so on up to 325, and each ends just before the next begins.
    for (int from = 0; from + kChunk <= kLastLevel; from += kChunk)
        chunks.push_back({.from = from, .to = from + kChunk - 1});
    // The last chunk would end at 349, so it is stretched to take in level 350. This has to happen
    // before the holiday chunk is added, while back() is still a campaign chunk.
    chunks.back().to = kLastLevel;
    chunks.push_back({.from = 1, .to = 5, .holiday = true});
    return chunks;
}

class ShippedLevels : public testing::TestWithParam<Chunk> {};

// An event level's win shows its picture, which the bot has tapped away on to the result. The picture's name.
std::string ExpectItsPictureWasShown(const levels::LevelName& name) {
    const std::string& own = GameInfo::Current().levelInfo.showPinTuName;
    // The picture is looked up even though it should be inactive by now, since its sprite still
    // tells what was shown.
    const Ref<Object> picture = SceneRoot().FindDescendant("PictureShow")->Find("Picture");
    EXPECT_EQ(picture->Get<Image>()->sprite, Sprite::Named(own)) << "level " << name.Text();
    EXPECT_FALSE(picture->IsActive()) << "level " << name.Text();
    const std::vector<Ref<Popup>> popups = OpenPopups();
    EXPECT_TRUE(popups.size() == 1 && popups.front()->ClassName() == "StartThanksGamePopup") << "level " << name.Text();
    return own;
}

TEST_P(ShippedLevels, LoadAndTheBotWinsEachOnItsSeed) {
    const Chunk& chunk = GetParam();
    const levels::WinningSeeds seeds = levels::ReadSeeds(ORBWRIGHT_WINNING_SEEDS);
    const std::filesystem::path folder = std::filesystem::path(platform::ShippedAssetsFolder()) / "levels";
    std::set<std::string> pictures;
    for (int number = chunk.from; number <= chunk.to; ++number) {
        const levels::LevelName name{.holiday = chunk.holiday, .number = number};
        if (!std::filesystem::exists(folder / fmt::format("{}.json", name.Text()))) {
            ADD_FAILURE() << "level " << name.Text() << " is missing from the shipped levels";
            continue;
        }
        const auto seed = seeds.find(name);
        if (seed == seeds.end()) {
            ADD_FAILURE() << "level " << name.Text() << " has no winning seed: `build/levels seeds --from " << number
                          << " --to " << number << (chunk.holiday ? " --events" : "") << "` finds one";
            continue;
        }
        // A new game for each level keeps one level's progress and random draws from changing the
        // next.
        Playtest game{{.seed = static_cast<std::uint64_t>(seed->second)}};
        const std::string level =
            chunk.holiday ? fmt::format("level Thanks {}", number) : fmt::format("level {}", number);
        for (const std::string& line : {std::string("launch"), level}) {
            const JsonText answer = game.Run(line);
            // An answer that is not clean ends the whole chunk, unlike a missing file or seed.
            ASSERT_TRUE(game.IsClean()) << line << ": " << answer.Dump();
        }
        const BotResult result = Autoplay(game);
        EXPECT_TRUE(result.won) << "level " << name.Text() << " on seed " << seed->second << ", after " << result.shots
                                << " shots";
        // A win must also leave the level's input unlocked and no faults counted.
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0) << "level " << name.Text();
        EXPECT_EQ(game.FaultCount(), 0) << "level " << name.Text();
        if (chunk.holiday) pictures.insert(ExpectItsPictureWasShown(name));
    }
    // The set keeps each name once, so two of the five levels with the same picture would leave
    // only four. A level that was skipped above makes the count fall short too.
    if (chunk.holiday) EXPECT_EQ(std::ssize(pictures), chunk.to - chunk.from + 1) << "each has a picture of its own";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevels, testing::ValuesIn(Chunks()), ChunkName);

}  // namespace
}  // namespace orbwright
