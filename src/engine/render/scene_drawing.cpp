#include "engine/render/scene_drawing.h"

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

const DrawList& BuildDrawList() {
    auto& list = Shared<DrawList>();
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    for (const DrawItem& item : GraphicsInOrder()) {
        Graphic& graphic = *item.graphic;
        if (item.state.alpha * graphic.color.a <= 0) continue;
        Painter painter(list, item.state, item.View(), graphic.Self().ToWorld(), graphic.blend);
        Contain([&] { return graphic.Describe(); }, [&] { graphic.Draw(painter); });
    }
    return list;
}

}  // namespace orbwright::engine
