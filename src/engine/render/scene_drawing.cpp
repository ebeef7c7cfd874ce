#include "engine/render/scene_drawing.h"

#include <optional>
#include <span>
#include <tuple>

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"

namespace orbwright::engine {
namespace {

void Collect(const Object& object, DrawState state, std::vector<DrawItem>& items) {
    state.alpha *= object.Alpha();
    for (const auto& component : object.Components()) {
        if (component->IsLive()) component->ShapeDrawing(state);
    }
    for (const auto& component : object.Components()) {
        Graphic* graphic = component->IsLive() ? component->AsGraphic() : nullptr;
        if (graphic == nullptr) continue;
        DrawState& own = items.emplace_back(DrawItem{graphic, state}).state;
        own.layer = graphic->layer.value_or(state.layer);
        own.order = graphic->order.value_or(state.order);
    }
    for (const auto& child : object.ChildView()) {
        if (child->IsActive()) Collect(*child, state, items);
    }
}

}  // namespace

Affine DrawItem::View() const { return state.overlay ? Affine() : Camera::WorldToScreen(); }

std::vector<DrawItem> GraphicsInOrder() {
    std::vector<DrawItem> items;
    Collect(SceneRoot(), {}, items);
    std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
        return std::tuple(item.state.overlay, item.state.layer, item.state.order);
    });
    return items;
}

namespace {

// A batch while the list is built: its own triangles and the part of the screen that they may touch.
struct OpenBatch {
    const TexturePage* page = nullptr;
    Blend blend = Blend::Normal;
    Box area;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
};

// Groups the scene's triangles by atlas and blend without changing the picture: what one graphic draws may join an
// earlier batch of its kind when nothing drawn since touches the same pixels, since the order of shapes that do not
// overlap makes no difference. Kept from frame to frame, so that its buffers are reused.
class Batcher {
public:
    void Clear() {
        for (OpenBatch& batch : std::span(batches).first(used)) {
            batch.vertices.clear();
            batch.indices.clear();
        }
        used = 0;
    }

    // Takes in what one graphic has drawn into `drawn`.
    void AddDrawn() {
        for (const DrawList::Batch& piece : drawn.batches) {
            const auto vertices = std::span(drawn.vertices).subspan(piece.firstVertex, piece.vertexCount);
            OpenBatch& batch = Find(piece, AreaOf(vertices));
            const int offset = static_cast<int>(batch.vertices.size());
            batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
            for (const int index : std::span(drawn.indices).subspan(piece.firstIndex, piece.indexCount))
                batch.indices.push_back(offset + index);
        }
    }

    void Write(DrawList& list) const {
        for (const OpenBatch& batch : std::span(batches).first(used)) {
            list.batches.push_back({batch.page, batch.blend, static_cast<int>(list.vertices.size()),
                                    static_cast<int>(batch.vertices.size()), static_cast<int>(list.indices.size()),
                                    static_cast<int>(batch.indices.size())});
            list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
            list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
        }
    }

private:
    // Filtering reads a pixel beyond a shape's edge.
    static constexpr float kBleed = 2;

    static Box AreaOf(std::span<const DrawList::Vertex> vertices) {
        Box area{vertices.front().position, vertices.front().position};
        for (const DrawList::Vertex& vertex : vertices) area = area.Including(vertex.position);
        return {area.min - kBleed, area.max + kBleed};
    }

    // The earliest batch of its kind that nothing drawn after it separates from the piece, else a new one.
    OpenBatch& Find(const DrawList::Batch& piece, const Box& area) {
        std::optional<std::size_t> found;
        for (std::size_t i = used; i-- > 0;) {
            const OpenBatch& batch = batches[i];
            if (batch.page == piece.page && batch.blend == piece.blend) found = i;
            if (batch.area.Overlaps(area)) break;
        }
        if (found) {
            OpenBatch& batch = batches[*found];
            batch.area = {glm::min(batch.area.min, area.min), glm::max(batch.area.max, area.max)};
            return batch;
        }
        if (used == batches.size()) batches.emplace_back();
        OpenBatch& batch = batches[used++];
        batch.page = piece.page;
        batch.blend = piece.blend;
        batch.area = area;
        return batch;
    }

    std::vector<OpenBatch> batches;
    std::size_t used = 0;

public:
    // Where one graphic draws, before the batcher takes it in.
    DrawList drawn;
};

}  // namespace

const DrawList& BuildDrawList() {
    auto& list = Shared<DrawList>();
    auto& batcher = Shared<Batcher>();
    DrawList& drawn = batcher.drawn;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    batcher.Clear();
    for (const DrawItem& item : GraphicsInOrder()) {
        Graphic& graphic = *item.graphic;
        if (item.state.alpha * graphic.color.a <= 0) continue;
        drawn.vertices.clear();
        drawn.indices.clear();
        drawn.batches.clear();
        Painter painter(drawn, item.state, item.View(), graphic.Self().ToWorld(), graphic.blend);
        Contain([&] { return graphic.Describe(); }, [&] { graphic.Draw(painter); });
        batcher.AddDrawn();
    }
    batcher.Write(list);
    return list;
}

}  // namespace orbwright::engine
