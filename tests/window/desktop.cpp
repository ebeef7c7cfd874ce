/*
 * Starts child programs with their output caught in files, and shows their windows on a private X
 * server. A Process forks, and its child prints into a temporary folder that can be read while the
 * program still runs. VirtualScreen starts Xvfb as such a Process, learns the display number from
 * its output and puts it into the environment, which later children inherit and XOpenDisplay
 * reads. So a screen has to be built before the programs that should appear on it, and before its
 * static methods are called.
 */
#include "window/desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/asset_files.h"
#include "engine/core/text_parsing.h"

// Last, because their macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orbwright {

// The condition is tested before the first sleep, so one that already holds costs no time. An
// exception thrown by the condition passes through, and callers use that to give up early.
void WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    for (; !condition(); std::this_thread::sleep_for(20ms)) {
        // Looked at only after the condition has failed once more, so a condition that comes true
        // late still beats the deadline.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("waited in vain until {}", what));
    }
}

Process::Process(std::vector<std::string> command) {
    // These point into the strings of command, which live until execvp has read them. The list has
    // to end with a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command[0]);
    // The parent leaves here. What follows runs in the child, which ends in execvp or _exit and
    // never returns to the caller.
    if (id > 0) return;

    // The kernel kills the child when the thread that forked it ends, so a crashed test does not
    // leave the program running. The setting outlasts execvp.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A shell starts background jobs with this signal ignored, and the program would inherit that.
    std::signal(SIGINT, SIG_DFL);
    dup2(creat((streams.Path() + "/output").c_str(), S_IRWXU), STDOUT_FILENO);
    dup2(creat((streams.Path() + "/log").c_str(), S_IRWXU), STDERR_FILENO);
    // Nothing may depend on the working directory.
    if (chdir(streams.Path().c_str()) == 0) execvp(arguments[0], arguments.data());
    // Reached when chdir or execvp has failed. Standard error is the log file by now, so Log gives
    // the reason. _exit leaves out the exit handlers that the child copied from the test.
    perror(arguments[0]);
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    // Once a program has been waited for, its id may go to another process, so it must not be sent
    // a signal any more.
    if (HasEnded()) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

void Process::Signal(int number) {
    if (!HasEnded()) kill(id, number);
}

bool Process::HasEnded() {
    // waitpid gives 0 while the program runs and its id once, after the end. The result is kept,
    // since a second wait for the same id would fail. An exit with 1 gives 1; a death by SIGKILL,
    // signal 9, gives 128 + 9 = 137.
    if (int status = 0; !exitCode && waitpid(id, &status, WNOHANG) == id)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode.has_value();
}

int Process::WaitForExitCode() {
    WaitUntil("a program ended", [this] { return HasEnded(); });
    return *exitCode;
}

std::string Process::Read(std::string_view file) const {
    return engine::AssetFiles({streams.Path()}).Read(file).value_or("");
}

VirtualScreen::VirtualScreen()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1000x800x24", "-nolisten", "tcp", "-noreset"}) {
    // The line break shows that the number is complete. A server that has ended also stops the
    // wait, so that its log is reported instead of a timeout.
    WaitUntil("Xvfb named its display", [this] { return server.Output().ends_with('\n') || server.HasEnded(); });
    if (server.HasEnded()) throw std::runtime_error("Xvfb ended: " + server.Log());
    setenv("DISPLAY", fmt::format(":{}", engine::Trimmed(server.Output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Asked politely, the server removes its socket.
VirtualScreen::~VirtualScreen() {
    // The server has been waited for when its member is destroyed, so ~Process finds it ended and
    // sends no SIGKILL.
    server.Signal(SIGTERM);
    while (!server.HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string VirtualScreen::Drive(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments);
    if (tool.WaitForExitCode() != 0)
        throw std::runtime_error(fmt::format("xdotool {} failed: {}", arguments[1], tool.Log()));
    return std::string(engine::Trimmed(tool.Output()));
}

namespace {

std::shared_ptr<Display> OpenDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) throw std::runtime_error("cannot open the display");
    // Closing the connection also sends the requests that Xlib still holds back. AskToClose relies
    // on this, since XSendEvent by itself only queues the event.
    return {display, XCloseDisplay};
}

}  // namespace

void VirtualScreen::AskToClose(const std::string& window) {
    const std::shared_ptr<Display> opened = OpenDisplay();
    Display* display = opened.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The window is the decimal number that xdotool prints.
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
}

std::vector<std::uint32_t> VirtualScreen::Picture(const std::string& window) {
    const std::shared_ptr<Display> display = OpenDisplay();
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display.get(), std::stoul(window), &attributes) == 0)
        throw std::runtime_error("no window " + window);
    // XDestroyImage is a macro and cannot be passed as a deleter itself, hence the lambda.
    const std::shared_ptr<XImage> image(
        XGetImage(display.get(), std::stoul(window), 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap),
        [](XImage* taken) { XDestroyImage(taken); });
    if (!image) throw std::runtime_error("cannot read window " + window);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(attributes.width) * attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        // Row by row from the top. The mask drops what lies above the 24 bits of colour:
        // 0xFF102030 becomes 0x102030.
        for (int x = 0; x < attributes.width; ++x) pixels.push_back(XGetPixel(image.get(), x, y) & 0xFFFFFFU);
    }
    return pixels;
}

}  // namespace orbwright
