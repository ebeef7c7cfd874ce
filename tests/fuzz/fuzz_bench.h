// What the fuzzers share: the game's runtime, quiet, over the shipped assets with a folder laid on top, and the rule
// for what a sound answer to bad input is.
#pragma once

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/scene/runtime.h"
#include "platform/folders.h"
#include "platform/scripted_platform.h"

namespace orbwright::fuzz {

// Stops the run on an unsound answer, so that the fuzzer keeps the input that caused it.
[[noreturn]] void Unsound(std::string_view what);

// Runs `read`, which may give a value or refuse with a data error whose place is in one of `files`; anything else is
// unsound, and so is a fault that the runtime contained on the way.
template <class Read>
void ExpectValueOrDataError(std::initializer_list<std::string_view> files, Read&& read);

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits "first line\nrest" at the first line break; without one, all of it is the first line.
std::pair<std::string_view, std::string_view> FirstLine(std::string_view text);

class Bench {
public:
    Bench();
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;
    ~Bench();

    // Lays a file over the shipped assets, in place of the one of an earlier input.
    void Write(std::string_view path, std::string_view contents);
    void Remove(std::string_view path);
    // A runtime with nothing cached, for readers that keep what they read.
    void Restart();
    void Step(int frames = 1);

    platform::TemporaryFolder overlay;
    platform::ScriptedPlatform platform;
    std::unique_ptr<Runtime> runtime;
};

// What the runtime caught last.
std::string LastFault();

// The one bench of the run, made at the first call.
Bench& TheBench();

// Whether the message of a refusal, "place: problem", has its place in that file, or in that folder if it ends in "/".
bool NamesFile(std::string_view message, std::string_view file);

template <class Read>
void ExpectValueOrDataError(std::initializer_list<std::string_view> files, Read&& read) {
    const int faultsBefore = Runtime::Current().FaultCount();
    try {
        read();
    } catch (const DataError& error) {
        if (std::ranges::none_of(files, [&](std::string_view file) { return NamesFile(error.what(), file); }))
            Unsound(fmt::format("a refusal that names no file of {}: {}", fmt::join(files, ", "), error.what()));
    } catch (const std::exception& error) {
        Unsound(fmt::format("not a data error: {}", error.what()));
    }
    if (Runtime::Current().FaultCount() != faultsBefore) Unsound(LastFault());
}

}  // namespace orbwright::fuzz
