// The scene's graphics in drawing order: for the picture, and for finding what a pointer is on.
#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace orbwright::engine {

struct DrawItem {
    Graphic* graphic = nullptr;
    DrawState state;

    // From the graphic's world space to the screen.
    Affine View() const;
};

// The live graphics, back to front. The pointers hold until the end of the frame.
std::vector<DrawItem> GraphicsInOrder();

// The list holds until the next call.
const DrawList& BuildDrawList();

}  // namespace orbwright::engine
