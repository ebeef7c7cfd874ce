#include <fmt/core.h>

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

// The drawn levels at the start of the campaign, each played by the bot in a fresh game on a seed that it wins, as
// `printf 'launch\nlevel N\nautoplay\n' | build/playtest --seed S` plays it. The hard level 32 is lost about half
// the time, so it has a seed of its own.
TEST(ShippedLevels, TheDrawnLevelsLoadAndTheBotWinsEach) {
    constexpr int kLastDrawnLevel = 40;
    const auto seedOf = [](int level) -> std::uint64_t { return level == 32 ? 2 : 1; };
    for (int level = 0; level <= kLastDrawnLevel; ++level) {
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
