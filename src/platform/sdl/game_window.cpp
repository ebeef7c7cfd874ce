/*
 * Opens the game's window and runs its loop on the calling thread: take the waiting SDL events,
 * run a frame, present it, sleep. Mouse, wheel, key and text events are queued on Input() before
 * the frame that follows, while focus and minimising go straight to the runtime. The closed and
 * minimised flags, set while events are handled, decide whether the loop ends or skips the frame.
 */
#include "platform/sdl/game_window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/device/device_services.h"
#include "engine/scene/runtime.h"
#include "engine/ui/input.h"

namespace orbwright::platform {
namespace {

SDL_Window* OpenWindow() {
    constexpr float kShareOfDesktop = 0.9F;
    constexpr int kSmallestWidth = 270;
    // This size stands in when SDL cannot tell the display's bounds.
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 size = Letterbox(Vec2(desktop.w, desktop.h) * kShareOfDesktop).Size();
    // Without this hint SDL swallows the click that brings the window to the front, and the player
    // would have to press twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window =
        SDL_CreateWindow("Orbwright", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window != nullptr) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestWidth);
    return window;
}

}  // namespace

// The order of the members matters: video has to be up before the window opens, and the window has
// to exist before graphics draws to it. They are torn down in reverse.
GameWindow::GameWindow()
    : video(SDL_INIT_VIDEO), window(OpenWindow(), SDL_DestroyWindow), graphics(window.get(), true) {}

void GameWindow::Run(Runtime& runtime, const std::function<void()>& shown) {
    using Clock = std::chrono::steady_clock;
    // Waking a little early leaves the exact pacing to vsync where there is one.
    constexpr float kShareOfFrameSlept = 0.95F;
    constexpr int kMinimisedWaitMs = 250;
    auto lastFrame = Clock::now();
    bool presented = false;
    while (!closed) {
        // Keeps a minimised game from spinning. Given no event to fill, SDL leaves the one that
        // ended the wait in the queue for the loop below.
        if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
        // SDL turns SIGINT and SIGTERM into a quit event.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, runtime);
        if (minimised || closed) continue;
        const auto now = Clock::now();
        // Measured from the start of one frame to the start of the next, so drawing, presenting
        // and sleeping all count.
        runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        SDL_RenderPresent(graphics.Renderer());
        if (!std::exchange(presented, true) && shown) shown();
        // At a target of 60 this is 0.95 / 60, about 15.8 ms, counted from the frame's start; a
        // frame that took longer does not sleep. The rate is read anew each frame, and the max
        // keeps a rate of 0 from dividing by zero.
        const std::chrono::duration<float> frame(kShareOfFrameSlept /
                                                 static_cast<float>(std::max(Device().targetFrameRate, 1)));
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
}

void GameWindow::Handle(const SDL_Event& event, Runtime& runtime) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, runtime); break;
        case SDL_MOUSEMOTION: Input().Queue({Move, ToDesign(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input().Queue(
                {event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, ToDesign(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: Input().Queue({.kind = Wheel, .wheel = event.wheel.preciseY}); break;
        // Carries the key's name, such as "Return"; typed characters arrive separately as
        // SDL_TEXTINPUT, after layout and shift are applied.
        case SDL_KEYDOWN: Input().Queue({.kind = Key, .text = SDL_GetKeyName(event.key.keysym.sym)}); break;
        case SDL_TEXTINPUT: Input().Queue({.kind = Text, .text = event.text.text}); break;
        default: break;
    }
}

void GameWindow::HandleWindowEvent(int kind, Runtime& runtime) {
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        runtime.SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    // The window's flags are asked at every window event, whatever its kind, and the runtime hears
    // only of a change, so repeated events do not pause it twice.
    const bool hidden = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(minimised, hidden) != hidden) runtime.SetPaused(hidden);
}

Vec2 GameWindow::ToDesign(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Box area = Letterbox(Vec2(width, height));
    // SDL counts y from the top and the design from the bottom, hence height - y. If the
    // letterboxed area runs from x = 100 to 500, a click at 300 gives (300 - 100) / 400, half the
    // design's width. Clicks on the bars land outside the design.
    return (Vec2(x, height - y) - area.min) / area.Size() * kDesignSize;
}

}  // namespace orbwright::platform
