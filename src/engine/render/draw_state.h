// What an object's drawing inherits from the objects above it.
#pragma once

#include <optional>

#include "engine/render/sprite.h"

namespace orbwright::engine {

enum class SortingLayer { Background, Default, FallBall, Effects, UI };
NAME_ENUM(SortingLayer, Background, Default, FallBall, Effects, UI)

struct DrawState {
    // Overlay canvases come after everything else. Then layer, order, and the place in the tree decide.
    bool overlay = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    float alpha = 1;
    // The length of one design pixel in the object's own space.
    float pixel = 1 / kPixelsPerUnit;
    bool takesPointer = true;
    // In world space.
    std::optional<Box> clip;
};

}  // namespace orbwright::engine
