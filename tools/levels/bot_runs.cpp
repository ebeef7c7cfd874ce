/*
 * Plays levels in child processes and boils the results down. PlayAll starts worker threads that
 * draw run indices from a shared atomic counter; for each one, Play feeds a short script to a new
 * game process and parses the last line it prints into that BotRun. A worker writes only to the
 * run whose index it drew, so the results need no lock. Summarise works afterwards on the filled
 * runs.
 */
#include "levels/bot_runs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/json.h"
#include "levels/progress_bar.h"

extern char** environ;

namespace orbwright::levels {

namespace {

// Runs a program without a shell, feeds it `input` and returns what it printed on standard output. Its standard
// error goes nowhere.
std::string Converse(const std::vector<std::string>& arguments, std::string_view input, int& status) {
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    // Workers spawn at the same time, so without O_CLOEXEC another worker's child could inherit
    // these ends and hold the pipes open. The copies that adddup2 makes in the child lose the flag
    // and stay open there.
    if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    pid_t child = 0;
    const bool started = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The read loop below ends only when no write end of `out` is left, so the parent must drop
    // its own copy first.
    close(in[0]);
    close(out[1]);
    if (started) (void)!write(in[1], input.data(), input.size());
    // Closing the pipe tells the child that the script is over.
    close(in[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = read(out[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), size);
    close(out[0]);
    if (!started) throw std::runtime_error("cannot run " + arguments[0]);
    waitpid(child, &status, 0);
    return output;
}

void Play(const std::filesystem::path& playtest, BotRun& run) {
    std::vector<std::string> arguments{playtest.string(), "--seed", fmt::format("{}", run.seed)};
    if (!run.assets.empty()) arguments.insert(arguments.end(), {"--assets", run.assets.string()});
    int status = 0;
    const std::string output = Converse(
        arguments, fmt::format("launch\nlevel {}{}\nautoplay\n", run.holiday ? "Thanks " : "", run.level), status);
    // Starts before the closing newline: for "a\nb\n" the search begins at index 2, finds the
    // newline at 1 and leaves "b\n".
    const std::size_t last = output.find_last_of('\n', output.size() - 2);
    const std::string answer = output.substr(last == std::string::npos ? 0 : last + 1);
    try {
        const engine::Json json = engine::Json::Parse(answer, "the bot's answer");
        if (!json["ok"].As<bool>()) {
            run.error = json["error"].As<std::string>();
            return;
        }
        run.won = json["won"].As<bool>();
        run.shots = json["shots"].As<int>();
        json.Read("left", run.left);
        json.Read("stars", run.stars);
        json.Read("score", run.score);
        // Set only after the fields are read, so an answer that throws halfway stays out of the
        // summary's counts.
        run.finished = true;
        // The result still counts, but WonCleanly turns false.
        if (status != 0) run.error = "the game counted a fault";
    } catch (const std::exception& error) {
        run.error = fmt::format("no answer from the game ({})", error.what());
    }
}

}  // namespace

void PlayAll(const std::filesystem::path& playtest, std::span<BotRun> runs, int processes) {
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    ProgressBar bar(runs.size());
    {
        // The inner scope joins the threads as the vector is destroyed, before the counters and
        // the bar go.
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < std::max(1, processes); ++worker) {
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < runs.size(); index = next++) {
                    Play(playtest, runs[index]);
                    bar.Draw(++done);
                }
            });
        }
    }
}

RunSummary Summarise(std::span<const BotRun> runs) {
    RunSummary summary;
    std::vector<int> wonShots;
    std::vector<int> allShots;
    int stars = 0;
    for (const BotRun& run : runs) {
        if (!run.error.empty()) summary.errors.push_back(fmt::format("seed {}: {}", run.seed, run.error));
        if (!run.finished) continue;
        ++summary.runs;
        allShots.push_back(run.shots);
        if (run.won) {
            ++summary.wins;
            wonShots.push_back(run.shots);
            stars += run.stars;
        }
    }
    std::vector<int>& shots = wonShots.empty() ? allShots : wonShots;
    if (!shots.empty()) {
        std::ranges::sort(shots);
        // With an even count this takes the upper middle: 10, 12, 15, 20 gives 15.
        summary.medianShots = shots[shots.size() / 2];
    }
    // Lost runs weigh in with no stars: wins of 3 and 2 stars in four finished runs give 1.25.
    summary.stars = summary.runs == 0 ? 0 : static_cast<float>(stars) / static_cast<float>(summary.runs);
    return summary;
}

}  // namespace orbwright::levels
