// The level that is on screen: its asset, its grid and where its cells are.
#pragma once

#include <memory>
#include "level/level.h"

namespace orbwright {

// The sum of the field's moves since the level began.
inline constexpr std::string_view kScrolledHeightKey = "scrolled_height";

// In world units.
struct ScreenLayoutInfo {
    float TileWidth = 0;
    float TileHeight = 0;
    float TotalWidth = 0;
    float TotalHeight = 0;
};

class GameInfo {
public:
    // Lays the cells out with the spare row at height 0.
    GameInfo(LevelInfo info, Vec2 tileSize);

    // Null outside a level.
    static const std::shared_ptr<GameInfo>& Instance();
    // Throws outside a level.
    static GameInfo& Current();
    static void SetInstance(std::shared_ptr<GameInfo> gameInfo);
    static void ReleaseInstance() { SetInstance(nullptr); }

    const ScreenLayoutInfo& GetLayout() const { return layout; }
    float RowPitch() const;
    void AddBottomRow();
    // Moves the cells, not their bubbles.
    void RaiseCells(float offset);
    // Lowers the layout, before any bubble stands in it, by less than a row, so that a row lies at `height` when the
    // board reaches that high; a shorter board stays where it is.
    void LowerToRowAt(float height);

    LevelInfo levelInfo;
    Level level;
    std::vector<std::vector<Vec2>> tilePositions;
    // The height of the screen's upper edge.
    float top = 0;
    // The height of the spare row's cells before the field has moved.
    float baseHeight = 0;

private:
    void AddPositions(int row, float y);

    ScreenLayoutInfo layout;
};

}  // namespace orbwright
