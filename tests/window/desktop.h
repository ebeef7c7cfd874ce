// Programs and a screen of their own, for tests of the real window. Whatever goes wrong here throws.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"

namespace orbwright {

// Asks again and again, with patience enough for a very busy machine.
void WaitUntil(std::string_view what, const std::function<bool()>& condition);

// A running program. It is killed with this object, or with the test.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Signal(int number);
    bool HasEnded();
    // As a shell has it: 128 plus the signal for one that was killed.
    int WaitForExitCode();
    std::string Output() const { return Read("output"); }
    std::string Log() const { return Read("log"); }

private:
    std::string Read(std::string_view file) const;

    platform::TemporaryFolder streams;
    pid_t id = 0;
    std::optional<int> exitCode;
};

// An X server with no window manager. Programs that are started while it lives show their windows on it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    // Runs xdotool and returns what it printed.
    static std::string Drive(std::vector<std::string> arguments);
    // What a window manager sends when the close box is clicked, which xdotool cannot.
    static void AskToClose(const std::string& window);
    // The colours that the window shows now, one for each pixel.
    static std::vector<std::uint32_t> Picture(const std::string& window);

private:
    Process server;
};

}  // namespace orbwright
