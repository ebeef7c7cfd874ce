/*
 * Translates between tiles and their names, and derives from a tile the templates of its bubble
 * and cover. Names are spelled in one place, IconName, and the catalogue behind TileNamed is
 * filled by naming tiles through it, so both directions agree. A level file's names come in
 * through TileNamed; the tile that results then yields its colour, cover and templates. Random
 * tiles have no template until Resolved gives them a colour.
 */
#include "level/tile_info.h"

#include <fmt/format.h>
#include <map>

namespace orbwright {
namespace {

// Red with an ice cover becomes "RedBubble_Ice"; without a cover the name stays bare.
std::string WithCover(std::string_view name, CoverType cover) {
    return cover == CoverType::None ? std::string(name) : fmt::format("{0}_{1}", name, EnumName(cover));
}

// std::visit needs a match for every alternative. A kind derived from BubbleTileInfo needs its own
// overload here, or it would quietly be named as a plain bubble.
struct IconName {
    std::string operator()(EmptyTile /*tile*/) const { return {}; }
    std::string operator()(GuideBubbleTileinfo /*tile*/) const { return "GuideBubble"; }
    std::string operator()(BubbleTileInfo tile) const { return WithCover(ColorBubbleName(tile.Type), tile.Cover); }
    std::string operator()(GemBubbleInfo tile) const { return fmt::format("GemBubble{}", EnumName(tile.Type)); }
    std::string operator()(CandyBubbleInfo tile) const { return fmt::format("CandyBubble{}", EnumName(tile.Type)); }
    std::string operator()(BoosterTileInfo tile) const { return std::string(EnumName(tile.BubbleType)); }
    std::string operator()(CollectableTileInfo tile) const { return std::string(EnumName(tile.Type)); }
    std::string operator()(BoxBubbleInfo tile) const { return std::string(EnumName(tile.BoxType)); }
    std::string operator()(TransparentInfo tile) const { return std::string(EnumName(tile.Type)); }
    std::string operator()(PacManInfo tile) const { return fmt::format("PacMan{0}", EnumName(tile.Type)); }
    std::string operator()(PaintInfo tile) const { return fmt::format("Paint{0}", EnumName(tile.Type)); }
    std::string operator()(CookingBubbleTileInfo tile) const {
        return fmt::format("CookingBubble_{0}", EnumName(tile.Type));
    }
    std::string operator()(RandomBubbleTileInfo tile) const { return WithCover(EnumName(tile.Type), tile.Cover); }
    std::string operator()(BlockerTileInfo tile) const {
        // The number of the prop is part of the name; otherwise all props would share one name and
        // the catalogue could hold only one of them.
        if (tile.BubbleType == BlockerBubbleType::AddProp)
            return fmt::format("AddProp{0}", static_cast<int>(tile.propType));
        return std::string(EnumName(tile.BubbleType));
    }
};

using Catalogue = std::map<std::string, TileInfo, std::less<>>;

// emplace keeps the entry that is already there, so a name that comes up twice stays with the tile
// added first.
template <class Tile, class Kind>
void AddEveryKind(Catalogue& all) {
    for (const Kind kind : EnumValues<Kind>()) all.emplace(GetBubbleIconName(Tile{kind}), Tile{kind});
}

// Builds the tiles that a file can name. A tile that is not added here can still be shown by name,
// but TileNamed will not find it.
Catalogue EveryTile() {
    Catalogue all;
    const auto add = [&all](const TileInfo& tile) { all.emplace(GetBubbleIconName(tile), tile); };
    for (const CoverType cover : EnumValues<CoverType>()) {
        for (const ColorBubbleType first : EnumValues<ColorBubbleType>()) {
            // Pairing a colour with itself gives the plain colour. Red with blue and blue with red
            // are the same value, so the second adds nothing.
            for (const ColorBubbleType second : EnumValues<ColorBubbleType>())
                add(BubbleTileInfo{first | second, cover});
        }
        for (const RandomBubbleType kind : EnumValues<RandomBubbleType>()) add(RandomBubbleTileInfo{kind, cover});
    }
    for (const ColorBubbleType color : EnumValues<ColorBubbleType>()) {
        add(GemBubbleInfo{{color}});
        add(CandyBubbleInfo{{color}});
    }
    // Goes before the general run over the blockers, so these entries win if that run produces one
    // of the same names.
    for (const auto prop : EnumValues<PurchasableBoosterBubbleType>())
        add(BlockerTileInfo{BlockerBubbleType::AddProp, prop});
    AddEveryKind<BlockerTileInfo, BlockerBubbleType>(all);
    AddEveryKind<BoosterTileInfo, BoosterBubbleType>(all);
    AddEveryKind<CollectableTileInfo, CollectableBubbleType>(all);
    AddEveryKind<PacManInfo, PacManType>(all);
    AddEveryKind<BoxBubbleInfo, BoxBubbleType>(all);
    AddEveryKind<TransparentInfo, TransparentBubbleType>(all);
    AddEveryKind<PaintInfo, PaintType>(all);
    AddEveryKind<CookingBubbleTileInfo, CookingBubbleType>(all);
    add(GuideBubbleTileinfo{});
    return all;
}

}  // namespace

std::string NormalUtils::GetColorBubbleTypeName(ColorBubbleType type) {
    std::string name;
    // Goes through the colours in the order of the enum, so a mixed bubble has one spelling
    // however it was put together.
    for (const ColorBubbleType color : EnumValues<ColorBubbleType>()) {
        if (HasColor(type, color)) name += EnumName(color);
    }
    return name;
}

std::string ColorBubbleName(ColorBubbleType color) { return NormalUtils::GetColorBubbleTypeName(color) + "Bubble"; }

std::string GetBubbleIconName(const TileInfo& tile) { return std::visit(IconName{}, tile); }

std::optional<TileInfo> TileNamed(std::string_view name) {
    // Built at the first call and kept; later calls only search it. The map's transparent
    // comparison lets a string_view be looked up without making a string.
    static const Catalogue kAll = EveryTile();
    const auto found = kAll.find(name);
    return found == kAll.end() ? std::nullopt : std::optional(found->second);
}

std::optional<ColorBubbleType> TileColor(const TileInfo& tile) {
    return std::visit(
        []<class Tile>(const Tile& of) -> std::optional<ColorBubbleType> {
            // Decided by type at compile time: kinds derived from BubbleTileInfo have a colour,
            // while a random tile has none until it is resolved.
            if constexpr (std::derived_from<Tile, BubbleTileInfo>) return of.Type;
            return std::nullopt;
        },
        tile);
}

CoverType TileCover(const TileInfo& tile) {
    // get_if matches the exact alternative, so a gem or a candy gives no cover, even when Resolved
    // made it from a covered tile.
    const auto* plain = std::get_if<BubbleTileInfo>(&tile);
    return plain != nullptr ? plain->Cover : CoverType::None;
}

TileInfo Resolved(const RandomBubbleTileInfo& tile, ColorBubbleType color) {
    const BubbleTileInfo colored{color, tile.Cover};
    switch (tile.Type) {
        case RandomBubbleType::RColor: return colored;
        case RandomBubbleType::RGem: return GemBubbleInfo{colored};
        case RandomBubbleType::RCandy: return CandyBubbleInfo{colored};
        // Other kinds come out empty; CalculateRandom changes those after RCandy to RColor before
        // it calls this.
        default: return EmptyTile{};
    }
}

std::string BubbleTemplate(const TileInfo& tile) {
    // Leaves the cover out of the path, since it has a template of its own: "RedBubble_Ice" gives
    // "Bubbles/Colors:RedBubble" here and "Bubbles/Covers:Ice" from CoverTemplate.
    if (const auto* plain = std::get_if<BubbleTileInfo>(&tile)) return "Bubbles/Colors:" + ColorBubbleName(plain->Type);
    // The level reader takes the empty string as the sign that a tile makes no bubble, so a new
    // kind without a bubble belongs in this test.
    if (std::holds_alternative<EmptyTile>(tile) || std::holds_alternative<RandomBubbleTileInfo>(tile) ||
        std::holds_alternative<GuideBubbleTileinfo>(tile))
        return {};
    return "Bubbles/" + GetBubbleIconName(tile);
}

// Has no special case for None; ProblemOf tests for it before calling.
std::string CoverTemplate(CoverType cover) { return fmt::format("Bubbles/Covers:{}", EnumName(cover)); }

}  // namespace orbwright
