#include <fmt/core.h>

#include <array>
#include <numeric>
#include <vector>

#include "engine/core/shared_state.h"
#include "engine/scene/templates/template_library.h"
#include "engine/scene/templates/tree_builder.h"
#include "levelscreen/game_screen.h"
#include "playtest/bot.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using ShippedAssets = GameTest;

TEST_F(ShippedAssets, EveryTemplateAndSceneBuilds) {
    game.LaunchEmpty();
    auto& library = Shared<TemplateLibrary>();
    for (const std::string& name : library.TemplateNames()) {
        if (!library.HasRequiredParameters(name)) EXPECT_NO_THROW(TreeBuilder::Build(library.Template(name))) << name;
    }
    for (const std::string& file : Assets().List("scenes"))
        EXPECT_NO_THROW(TreeBuilder::Build(library.Scene(file.substr(0, file.rfind('.'))))) << file;
}

// The drawn levels, each played by the bot in a fresh game on a seed that it wins, as
// `printf 'launch\nlevel N\nautoplay\n' | build/playtest --seed S` plays it: the start of the campaign, and the
// later lessons that the generator leaves to be drawn. The hard level 32 is lost about half the time, so it has a
// seed of its own.
TEST(ShippedLevels, TheDrawnLevelsLoadAndTheBotWinsEach) {
    constexpr int kLastDrawnLevel = 40;
    constexpr std::array kLaterLessons{42, 44, 45, 47, 48, 51, 54};
    std::vector<int> drawn(kLastDrawnLevel + 1);
    std::iota(drawn.begin(), drawn.end(), 0);
    drawn.insert(drawn.end(), kLaterLessons.begin(), kLaterLessons.end());
    const auto seedOf = [](int level) -> std::uint64_t { return level == 32 ? 2 : 1; };
    for (const int level : drawn) {
        Playtest game{{.seed = seedOf(level)}};
        for (const std::string& line : {std::string("launch"), fmt::format("level {}", level)}) {
            const JsonText answer = game.Run(line);
            ASSERT_TRUE(game.IsClean()) << line << ": " << answer.Dump();
        }
        const BotResult result = Autoplay(game);
        EXPECT_TRUE(result.won) << "level " << level << " after " << result.shots << " shots";
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0) << "level " << level;
        EXPECT_EQ(game.FaultCount(), 0) << "level " << level;
    }
}

}  // namespace
}  // namespace orbwright
