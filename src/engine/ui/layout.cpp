/*
 * Measures an object's active children, asks the subclass for their centres and moves them into
 * place. Rebuild does the shared work: it settles inner layouts, fits the object to the block if
 * asked, and aligns the block in the rectangle. Row, Column and Grid only turn sizes into centres,
 * with y running down from 0 at the top. Enabled layouts enter a shared list, which RebuildAll
 * goes through.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/core/shared_state.h"
#include "engine/render/text/text.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

struct Layouts {
    std::vector<Ref<Layout>> live;
};

// A text's missing size is filled in for each axis by itself, so a fixed width can go with a
// measured height. A mirrored child has a negative scale but still takes up positive room.
Vec2 SizeOf(const Object& child) {
    Vec2 size = child.Size();
    if (const auto text = child.Get<Text>()) {
        if (size.x == 0) size.x = text->PreferredSize().x;
        if (size.y == 0) size.y = text->PreferredSize().y;
    }
    return size * glm::abs(child.Scale());
}

Vec2 Largest(const std::vector<Vec2>& sizes) {
    Vec2 largest(0);
    for (const Vec2 size : sizes) largest = glm::max(largest, size);
    return largest;
}

}  // namespace

void Layout::Bind(Fields& fields) {
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("fit", fit);
}

void Layout::OnEnable() {
    auto& live = Shared<Layouts>().live;
    if (std::ranges::find(live, Ref(this)) == live.end()) live.emplace_back(this);
    Rebuild();
}

void Layout::RebuildAll() {
    auto& live = Shared<Layouts>().live;
    // Layouts that are gone or not live leave the list here; OnEnable adds them again.
    std::erase_if(live, [](const Ref<Layout>& layout) { return !layout || !layout->IsLive(); });
    for (const Ref<Layout>& layout : live) layout->Rebuild();
}

void Layout::Rebuild() {
    std::vector<Object*> children;
    std::vector<Vec2> sizes;
    for (const auto& child : Self().ChildView()) {
        if (!child->IsActiveSelf()) continue;
        // An inner layout with fit may change its object's size, so it must run before that size
        // is measured.
        if (const auto inner = child->Get<Layout>(); inner && inner->IsEnabled()) inner->Rebuild();
        children.push_back(child.get());
        sizes.push_back(SizeOf(*child));
    }
    const std::vector<Vec2> centers = Centers(sizes);
    Box block;
    for (std::size_t i = 0; i < centers.size(); ++i) block = block.Including(centers[i] + sizes[i] * Vec2(0.5F, -0.5F));
    // The new size must be set before Rect is read below, since the origin depends on it.
    if (const Vec2 needed = block.Size() + padding * 2.0F; fit && Self().Size() != needed) Self().SetSize(needed);

    const Box rect = Self().Rect();
    // The free room is shared out by align: a width of 100 with padding 10 and a block of 60
    // leaves 20, so align 0.5 starts the block at 10 + 10 = 20 from the left.
    const Vec2 origin = rect.min + padding + (rect.Size() - padding * 2.0F - block.Size()) * align - block.min;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        // A position places the child's pivot, so the scaled way from pivot to centre is taken
        // off.
        const Vec2 position = origin + centers[i] - child.Rect().Center() * child.Scale();
        if (Vec2(child.LocalPosition()) != position) child.SetLocalPosition(position);
    }
}

std::vector<Vec2> Row::Centers(const std::vector<Vec2>& sizes) const {
    const float height = Largest(sizes).y;
    std::vector<Vec2> centers;
    float x = 0;
    for (const Vec2 size : sizes) {
        // Align 1 puts a child at the top of the row and 0 at the bottom: a height of 40 in a row
        // of 100 with align 0 gives -20 - 60 = -80.
        centers.emplace_back(x + size.x / 2, -size.y / 2 - (height - size.y) * (1 - align.y));
        x += size.x + spacing.x;
    }
    return centers;
}

std::vector<Vec2> Column::Centers(const std::vector<Vec2>& sizes) const {
    const float width = Largest(sizes).x;
    std::vector<Vec2> centers;
    float y = 0;
    for (const Vec2 size : sizes) {
        centers.emplace_back(size.x / 2 + (width - size.x) * align.x, y - size.y / 2);
        y -= size.y + spacing.y;
    }
    return centers;
}

void Grid::Bind(Fields& fields) {
    Layout::Bind(fields);
    fields.Required("columns", columns);
}

void Grid::Validate() const {
    if (columns < 1) throw std::invalid_argument("a grid needs at least one column");
}

std::vector<Vec2> Grid::Centers(const std::vector<Vec2>& sizes) const {
    const Vec2 cell = Largest(sizes);
    const int count = static_cast<int>(sizes.size());
    std::vector<Vec2> centers;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Five children in three columns leave one empty cell in the second row, so align 0.5
        // shifts that row by half a cell. Two children in three columns shift nothing, because the
        // block itself is only two cells wide.
        const int emptyCells = std::min(columns, count) - std::min(columns, count - row * columns);
        const Vec2 place(static_cast<float>(i % columns) + static_cast<float>(emptyCells) * align.x, row);
        centers.push_back((place * (cell + spacing) + cell * 0.5F) * Vec2(1, -1));
    }
    return centers;
}

}  // namespace orbwright::engine
