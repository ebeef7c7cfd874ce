// The real program in a real window, seen only through its exit code, its log and its saved data.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/store/sqlite_store.h"
#include "window/desktop.h"

namespace orbwright {
namespace {

using platform::TemporaryFolder;
using testing::HasSubstr;

// Each step leaves a mark in the saved data. TestDouble stores a value once the scene is up. The button wakes the stock
// of lives, which fills itself, and which loses a life at quit if the scene with its "GameScreen" is still there.
constexpr const char* kScene = R"(<Scene>
  <TestDouble name="Ready"/>
  <CheckForFreeLives name="GameScreen" active="false"/>
  <Canvas name="Screen" overlay="true">
    <Image name="Button" at="300,600" size="300,140" sprite="button-green" hit="true"><Toggle mark="#GameScreen"/></Image>
  </Canvas>
</Scene>)";
constexpr const char* kLivesKey = "num_lives";

// From a copy, since the game has the folder locked.
StoredValues SavedIn(const std::string& folder) {
    const TemporaryFolder copy;
    std::error_code changedMeanwhile;
    std::filesystem::copy(folder, copy.Path(), changedMeanwhile);
    return platform::SqliteStore(copy.Path()).Load();
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override { assets.Write("scenes/Start.xml", kScene); }
    void TearDown() override {
        if (game && HasFailure()) ADD_FAILURE() << "The game's log:\n" << game->Log();
    }

    std::vector<std::string> Command() const {
        return {ORBWRIGHT_PROGRAM, "--data-dir", data.Path(), "--assets", assets.Path()};
    }

    StoredValues Saved() const { return SavedIn(data.Path()); }

    void WaitWhilePlaying(std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(what, [&] {
            if (game->HasEnded()) throw std::runtime_error("the game ended by itself");
            return condition();
        });
    }

    void Launch() {
        game.emplace(Command());
        WaitWhilePlaying("the scene was up", [this] { return !Saved().empty(); });
        window = VirtualScreen::Drive({"search", "--sync", "--onlyvisible", "--name", "^Orbwright$"});
    }

    // Returns the lives that this brings. In a window of 960 x 640 the design screen is a third of its size and starts
    // at x = 300.
    int ClickTheButton() {
        EXPECT_FALSE(Saved().contains(kLivesKey));
        VirtualScreen::Drive({"windowmove", window, "0", "0", "windowsize", "--sync", window, "960", "640"});
        VirtualScreen::Drive({"mousemove", "--window", window, "580", "120", "click", "1"});
        StoredValues saved;
        WaitWhilePlaying("the click was saved", [&] { return (saved = Saved()).contains(kLivesKey); });
        return std::get<int>(saved.at(kLivesKey));
    }

    void ExpectAnOrderlyEnd(int lives) {
        EXPECT_EQ(game->WaitForExitCode(), 0);
        EXPECT_EQ(std::get<int>(Saved().at(kLivesKey)), lives - 1);
        EXPECT_THAT(game->Log(), testing::Not(HasSubstr(" error: ")));
    }

    VirtualScreen screen;
    TemporaryFolder assets;
    TemporaryFolder data;
    std::optional<Process> game;
    std::string window;
};

TEST_F(WindowTest, AClickPressesAButtonAndClosingTheWindowSaves) {
    Launch();
    const int lives = ClickTheButton();
    VirtualScreen::AskToClose(window);
    ExpectAnOrderlyEnd(lives);
}

TEST_F(WindowTest, TerminationSavesToo) {
    Launch();
    const int lives = ClickTheButton();
    game->Signal(SIGTERM);
    ExpectAnOrderlyEnd(lives);
}

TEST_F(WindowTest, ASecondCopyIsTurnedAwayAndTheFirstPlaysOnWithoutASoundDevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    Launch();
    Process second(Command());
    EXPECT_EQ(second.WaitForExitCode(), 1);
    EXPECT_THAT(second.Log(), HasSubstr("Another copy of Orbwright"));

    const int lives = ClickTheButton();
    game->Signal(SIGINT);
    ExpectAnOrderlyEnd(lives);
}

// What `cmake --install` gives finds its art beside it and starts, with no overlay of test assets.
TEST(InstalledGame, StartsFromItsOwnFolders) {
    const VirtualScreen screen;
    const TemporaryFolder prefix;
    const TemporaryFolder data;
    Process install({CMAKE_PROGRAM, "--install", ORBWRIGHT_BUILD_DIR, "--prefix", prefix.Path()});
    ASSERT_EQ(install.WaitForExitCode(), 0) << install.Log();
    for (const char* file : {"share/applications/orbwright.desktop", "share/icons/hicolor/256x256/apps/orbwright.png"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(prefix.Path()) / file)) << file;

    Process game({prefix.Path() + "/bin/orbwright", "--data-dir", data.Path()});
    // The start screen writes the day of installation as it first comes up.
    WaitUntil("the start screen was up", [&] {
        if (game.HasEnded()) throw std::runtime_error("the game ended by itself:\n" + game.Log());
        return !SavedIn(data.Path()).empty();
    });
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExitCode(), 0);
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr(" error: ")));
}

// SDL's own renderer, which a machine without OpenGL falls back to, draws the hub of a player far along the map.
TEST(SoftwareRenderer, DrawsTheHubOfAPlayerAtLevel40) {
    const VirtualScreen screen;
    const TemporaryFolder data;
    ASSERT_TRUE(platform::SqliteStore(data.Path()).Write({{"next_level", 40}}));
    Process game({"env", "SDL_RENDER_DRIVER=software", ORBWRIGHT_PROGRAM, "--data-dir", data.Path()});
    const auto playing = [&](std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(what, [&] {
            if (game.HasEnded()) throw std::runtime_error("the game ended by itself:\n" + game.Log());
            return condition();
        });
    };
    playing("the hub was up", [&] {
        std::ostringstream events;
        events << std::ifstream(data.Path() + "/analytics.jsonl").rdbuf();
        return events.str().find(R"("name":"Enter_Main_UI")") != std::string::npos;
    });
    const std::string window = VirtualScreen::Drive({"search", "--sync", "--onlyvisible", "--name", "^Orbwright$"});
    // A while of the map, its greeting and the popups that it opens.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    playing("the window showed the hub", [&] {
        const std::vector<std::uint32_t> picture = VirtualScreen::Picture(window);
        return std::set(picture.begin(), picture.end()).size() > 1000;
    });

    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExitCode(), 0);
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr(" error: ")));
}

}  // namespace
}  // namespace orbwright
