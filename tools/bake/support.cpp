/*
 * Handles files, remembered results, threads and child programs for the bakers. Remembered builds
 * on ReadFile and WriteFile: it stores a result behind a stamp of its inputs and calls make only
 * when the stamp differs. These functions keep no state between calls, so work given to InParallel
 * can itself use Remembered and RunProgram, with a stamp file of its own.
 */
#include "bake/support.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/asset_files.h"

namespace orbwright::bake {

std::vector<SourceFile> ReadSources(const fs::path& assets, std::string_view folder, std::string_view extension) {
    const AssetFiles files({assets});
    std::vector<SourceFile> sources;
    for (const std::string& path : files.List(folder)) {
        const std::string name = fmt::format("{}/{}", folder, path);
        if (path.ends_with(extension)) sources.push_back({name, *files.Read(name)});
    }
    return sources;
}

// A missing file reads as empty, which is how Remembered recognises a first bake.
std::string ReadFile(const fs::path& file) {
    return AssetFiles({file.parent_path()}).Read(file.filename().string()).value_or("");
}

void WriteFile(const fs::path& file, std::string_view text) {
    if (ReadFile(file) == text) return;
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        throw DataError(file.string(), "cannot be written");
}

void RemoveAllBut(const fs::path& folder, const std::function<bool(const fs::path&)>& keep) {
    // The entries are copied first, since it is unspecified what a directory_iterator visits once
    // files are removed under it.
    for (const auto& entry : std::vector(fs::directory_iterator(folder), fs::directory_iterator())) {
        if (!keep(entry.path())) fs::remove_all(entry.path());
    }
}

std::string Remembered(const fs::path& stampFile, std::string_view inputs, const std::function<std::string()>& make) {
    // Raise this when the same sources would now bake differently.
    constexpr int kBakeVersion = 1;
    // For version 1 this is 19 characters: "1 ", sixteen hex digits and a line end. All that
    // follows in the file is the result.
    const std::string stamp = fmt::format("{} {:016x}\n", kBakeVersion, std::hash<std::string_view>()(inputs));
    if (const std::string old = ReadFile(stampFile); old.starts_with(stamp)) return old.substr(stamp.size());
    // Goes before make runs. If make fails halfway and the inputs are then changed back, the old
    // stamp would otherwise match files that are already partly overwritten.
    fs::remove(stampFile);
    fmt::print("Baking {}\n", stampFile.stem().string());
    std::string result = make();
    WriteFile(stampFile, stamp + result);
    return result;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // get rethrows in the order of the workers, not of time. The remaining futures wait for their
    // threads as they are destroyed, so next and work outlive every use.
    for (auto& worker : workers) worker.get();
}

std::string RunProgram(const std::vector<std::string>& arguments, std::string_view place) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC keeps children started by other threads from inheriting the write end, which would
    // hold this pipe open until they exit.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw DataError(place, "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Without this the read loop would never see the end. The output is drained before waitpid,
    // because a child blocks once the pipe is full.
    close(ends[1]);

    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = read(ends[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), size);
    close(ends[0]);
    if (!started) throw DataError(place, "cannot run " + arguments[0]);
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0)
        throw DataError(place, fmt::format("{} failed: {}", arguments[0], Trimmed(output)));
    return output;
}

}  // namespace orbwright::bake
