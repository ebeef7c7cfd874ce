// The desktop window and its loop. The mouse is the finger.
#pragma once

#include <functional>

#include "platform/sdl/sdl_graphics.h"
union SDL_Event;

namespace orbwright::platform {

class GameWindow {
public:
    GameWindow();

    GraphicsDevice& Graphics() { return graphics; }
    // Runs frames until the window is closed or the process is told to stop. Once the first picture is on screen,
    // shown is called, on this thread, before the next frame.
    void Run(Runtime& runtime, const std::function<void()>& shown);

private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleWindowEvent(int kind, Runtime& runtime);
    Vec2 ToDesign(int x, int y) const;

    SdlSystem video;
    std::shared_ptr<SDL_Window> window;
    SdlGraphics graphics;
    bool closed = false;
    bool minimised = false;
};

}  // namespace orbwright::platform
