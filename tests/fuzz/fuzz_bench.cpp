#include "fuzz_bench.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game_setup.h"
#include "engine/core/log.h"

namespace orbwright::fuzz {

void Unsound(std::string_view what) {
    // On standard output, because the fuzzer's runs may close standard error to silence the game's log.
    fmt::print("\nUnsound: {}\n", what);
    std::fflush(stdout);
    std::abort();
}

std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

std::string LastFault() {
    const auto& faults = Runtime::Current().Faults();
    return faults.empty() ? "a fault" : faults.back();
}

bool NamesFile(std::string_view message, std::string_view file) {
    const std::size_t placeEnd = message.find(": ");
    return placeEnd != std::string_view::npos && message.substr(0, placeEnd).starts_with(file);
}

Bench::Bench() {
    // Each refusal would be logged, many thousand times a second.
    SetLogLevel(LogLevel::Error);
    Restart();
}

Bench::~Bench() = default;

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void Bench::Write(std::string_view path, std::string_view contents) { overlay.Write(path, contents); }

void Bench::Remove(std::string_view path) {
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(overlay.Path()) / path, ignored);
}

void Bench::Restart() {
    runtime.reset();
    runtime = MakeRuntime(platform.interfaces, overlay.Path(), 1);
}

void Bench::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) platform.Step(*runtime);
}

}  // namespace orbwright::fuzz

// Every fuzzer starts quiet: only errors reach the log. Those that read through the bench make it at their first input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    orbwright::SetLogLevel(orbwright::LogLevel::Error);
    return 0;
}
