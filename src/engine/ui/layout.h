// Components that place their object's active children, once a frame. A child counts with its rectangle and scale; a
// text with no size counts with the size that it needs.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orbwright::engine {

class Layout : public Component {
public:
    void Bind(Fields& fields) override;

    // Places the children now, inner layouts first.
    void Rebuild();
    // Called by the frame loop.
    static void RebuildAll();

protected:
    void OnEnable() override;

    // The centres of children of these sizes, from the top left of the block that they make.
    virtual std::vector<Vec2> Centers(const std::vector<Vec2>& sizes) const = 0;

    Vec2 spacing{0};
    // Where the block stands in the rectangle, as fractions from the bottom left.
    Vec2 align{0.5F};

private:
    Vec2 padding{0};
    // The object takes the size of the block.
    bool fit = false;
};

class Row : public Layout {
    std::vector<Vec2> Centers(const std::vector<Vec2>& sizes) const override;
};

class Column : public Layout {
    std::vector<Vec2> Centers(const std::vector<Vec2>& sizes) const override;
};

// Rows of equal cells; a short last row is aligned like the block.
class Grid : public Layout {
public:
    void Bind(Fields& fields) override;
    void Validate() const override;

private:
    std::vector<Vec2> Centers(const std::vector<Vec2>& sizes) const override;

    int columns = 1;
};

}  // namespace orbwright::engine
