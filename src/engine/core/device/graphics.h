// One frame's picture as textured triangles, and the device that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"

namespace orbwright::engine {

enum class Blend { Normal, Additive };
NAME_ENUM(Blend, Normal, Additive)

// One picture of an atlas.
struct TexturePage {
    std::string atlas;
    std::string file;
};

struct DrawList {
    struct Vertex {
        Vec2 position;  // design pixels from the top left
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    // Its indices count from its own first vertex.
    struct Batch {
        const TexturePage* page = nullptr;
        Blend blend = Blend::Normal;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // Loads the pages that it does not have yet.
    virtual void Draw(const DrawList& list) = 0;
    // Frees the pages that the last picture did not use.
    virtual void DropUnusedPages() = 0;
};

}  // namespace orbwright::engine
