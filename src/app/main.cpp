/*
 * Parses the command line, builds the desktop platform and a randomly seeded runtime, asks for the
 * first scene and runs until the platform returns. A standard exception on the way becomes one
 * line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/game_setup.h"
#include "platform/desktop_platform.h"
#include "platform/folders.h"

int main(int argc, char** argv) try {
    using namespace orbwright;
    std::string dataFolder;
    std::string extraAssets;
    CLI::App app("Orbwright, a bubble shooter.");
    app.add_option("--data-dir", dataFolder, "Where the saved data lives (default: orbwright in the XDG data folder)");
    app.add_option("--assets", extraAssets, "A folder to lay over the shipped assets")->check(CLI::ExistingDirectory);
    app.set_version_flag("--version", "Orbwright " ORBWRIGHT_VERSION);
    // The macro returns from main itself on `--help`, `--version` or a bad option, before a
    // platform exists.
    CLI11_PARSE(app, argc, argv);

    // A closed socket or a file size limit must fail the write, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    platform::DesktopPlatform desktop(dataFolder.empty() ? platform::DefaultDataFolder() : dataFolder);
    const auto runtime = MakeRuntime(desktop.Interfaces(), extraAssets, std::random_device()());
    LaunchGame();
    desktop.Run(*runtime);
    runtime->Quit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "orbwright: {}\n", error.what());
    return 1;
}
