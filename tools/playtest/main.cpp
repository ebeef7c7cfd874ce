/*
 * Runs the commands from standard input on a single Playtest and prints an answer for each,
 * skipping blank lines and those that start with '#'. The exit code is 0 only when the test is
 * clean at the end.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "playtest/playtest.h"

int main(int argc, char** argv) try {
    using namespace orbwright;
    Playtest::Options options;
    CLI::App app("Plays Orbwright without a window, by commands on standard input. See docs/playtest.md.");
    app.add_option("--seed", options.seed, "Drives everything that is random (default: 1)");
    app.add_option("--data-dir", options.dataFolder, "Where the saved data lives (default: a fresh temporary store)");
    app.add_option("--assets", options.extraAssets, "A folder to lay over the shipped assets")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    // With the signal ignored, a write past the file size limit fails with an error instead of
    // killing the process.
    std::signal(SIGXFSZ, SIG_IGN);

    Playtest test(options);
    for (std::string text; std::getline(std::cin, text);) {
        const std::string_view line = Trimmed(text);
        // Flushed each time, so a program on the other end of a pipe can wait for the answer
        // before it sends more.
        if (!line.empty() && !line.starts_with('#')) std::cout << test.Run(line).Dump() << '\n' << std::flush;
    }
    if (test.IsRunning()) test.Quit();
    return test.IsClean() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
