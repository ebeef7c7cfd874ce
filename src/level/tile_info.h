// What a level asset says about one cell.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include "level/bubble_types.h"

namespace orbwright {

struct BubbleTileInfo {
    ColorBubbleType Type = ColorBubbleType::Blue;
    CoverType Cover = CoverType::None;
};
struct GemBubbleInfo : BubbleTileInfo {};
struct CandyBubbleInfo : BubbleTileInfo {};
struct BlockerTileInfo {
    BlockerBubbleType BubbleType = BlockerBubbleType::Stone;
    // Only for AddProp.
    PurchasableBoosterBubbleType propType = PurchasableBoosterBubbleType::SuperAim;
};
struct BoosterTileInfo {
    BoosterBubbleType BubbleType;
};
struct CollectableTileInfo {
    CollectableBubbleType Type;
};
struct PacManInfo {
    PacManType Type;
};
struct BoxBubbleInfo {
    BoxBubbleType BoxType;
};
struct TransparentInfo {
    TransparentBubbleType Type = TransparentBubbleType::Transparent;
};
struct PaintInfo {
    PaintType Type;
};
struct CookingBubbleTileInfo {
    CookingBubbleType Type;
};
// Gets its colour when the level is built.
struct RandomBubbleTileInfo {
    RandomBubbleType Type = RandomBubbleType::RColor;
    CoverType Cover = CoverType::None;
};
// Marks a place for the tutorial.
struct GuideBubbleTileinfo {};
struct EmptyTile {};

using TileInfo = std::variant<EmptyTile, BubbleTileInfo, GemBubbleInfo, CandyBubbleInfo, BlockerTileInfo,
                              BoosterTileInfo, CollectableTileInfo, PacManInfo, BoxBubbleInfo, TransparentInfo,
                              PaintInfo, CookingBubbleTileInfo, RandomBubbleTileInfo, GuideBubbleTileinfo>;

// The colours that the launcher takes from the board.
inline constexpr std::array kDealtColors{ColorBubbleType::Blue,   ColorBubbleType::Green, ColorBubbleType::Orange,
                                         ColorBubbleType::Purple, ColorBubbleType::Red,   ColorBubbleType::Yellow};

namespace NormalUtils {

// "Red", or "BlueRed" for two colours.
std::string GetColorBubbleTypeName(ColorBubbleType type);

}  // namespace NormalUtils

// "BlueRedBubble": also the name of its sprite.
std::string ColorBubbleName(ColorBubbleType color);
// A tile's name in level files; empty for an empty cell.
std::string GetBubbleIconName(const TileInfo& tile);
std::optional<TileInfo> TileNamed(std::string_view name);

// Of a plain colour tile, a gem or a candy.
std::optional<ColorBubbleType> TileColor(const TileInfo& tile);
// The cover that the tile's bubble gets. Gems and candies take none.
CoverType TileCover(const TileInfo& tile);
// What a random tile becomes with this colour. The kinds after RCandy leave their cell empty.
TileInfo Resolved(const RandomBubbleTileInfo& tile, ColorBubbleType color);

// The templates that a tile is built from. Empty for tiles that make no bubble by themselves.
std::string BubbleTemplate(const TileInfo& tile);
std::string CoverTemplate(CoverType cover);

}  // namespace orbwright
