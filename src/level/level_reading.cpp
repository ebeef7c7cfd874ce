// Reads a level file, and refuses what the game could not play.
#include <map>

#include "framework/config/read_fields.h"
#include "framework/res_manager.h"
#include "level/level_info.h"

namespace orbwright {
namespace {

using Legend = std::map<char, TileInfo>;

// LevelInfo::Read refuses a file whose "NumBubbles" lies above this.
constexpr int kMostShots = 999;

// A null gives a default TileInfo; any other value must be a name that TileNamed knows. The
// dereference at the end counts on FailExpecting not returning.
TileInfo ReadTileName(const Json& json) {
    if (json.IsNull()) return {};
    const auto tile = TileNamed(json.As<std::string>());
    if (!tile) json.FailExpecting("the name of a tile, such as \"RedBubble_Ice\"");
    return *tile;
}

// Why the tile cannot be built, if it cannot.
std::optional<std::string> ProblemOf(const TileInfo& tile, std::span<const ColorBubbleType> randomRange) {
    if (const auto* random = std::get_if<RandomBubbleTileInfo>(&tile)) {
        if (randomRange.empty()) return "a random tile needs a \"randomRange\"";
        for (const ColorBubbleType color : randomRange) {
            // A draw may pick any colour of the range, so each of them must be buildable. Resolved
            // never gives back a random tile, so the recursion goes one level deep and the empty
            // range passed here is not consulted.
            if (auto problem = ProblemOf(Resolved(*random, color), {})) return problem;
        }
        return std::nullopt;
    }
    const std::string bubble = BubbleTemplate(tile);
    const CoverType cover = TileCover(tile);
    // An empty template means that the tile makes no bubble, and a tile without a cover needs no
    // cover template, so neither is looked up.
    if ((bubble.empty() || TemplateExists(bubble)) &&
        (cover == CoverType::None || TemplateExists(CoverTemplate(cover))))
        return std::nullopt;
    return fmt::format("there is no pool for \"{}\"", GetBubbleIconName(tile));
}

// A tile that is dealt rather than placed: it must make a bubble, or be left to chance.
TileInfo ReadDealtTile(const Json& json) {
    const TileInfo tile = ReadTileName(json);
    // A random tile has no template of its own, so it is refused here like an empty or a guide
    // tile. Only a null leaves the choice to chance.
    if (!json.IsNull() && BubbleTemplate(tile).empty()) json.FailExpecting("a tile that makes a bubble");
    if (const auto problem = ProblemOf(tile, {})) json.Fail(*problem);
    return tile;
}

Legend ReadLegend(const Json& level) {
    using enum ColorBubbleType;
    // These symbols work without a "Legend"; an entry for the same symbol replaces the one here.
    Legend legend{{'.', EmptyTile{}},           {'R', BubbleTileInfo{Red}},    {'B', BubbleTileInfo{Blue}},
                  {'G', BubbleTileInfo{Green}}, {'Y', BubbleTileInfo{Yellow}}, {'?', RandomBubbleTileInfo{}}};
    if (const auto entries = level.Find("Legend")) {
        for (const auto& [symbol, name] : entries->Members()) {
            // The size is in bytes, so a character that UTF-8 encodes in several is refused too. A
            // space cannot be a key because ReadRow skips spaces.
            if (symbol.size() != 1 || symbol == " ") name.FailExpecting("a key of one character");
            legend[symbol.front()] = ReadTileName(name);
        }
    }
    return legend;
}

// Gives one cell for each character other than a space. info.randomRange must be read by now,
// since random tiles are checked against it. The column in a message counts cells, not characters:
// in "R. Q" with Q unknown, the space is skipped and Q is reported at column 2.
LevelRow ReadRow(const Json& json, std::size_t index, const Legend& legend, const LevelInfo& info) {
    LevelRow row;
    for (const char symbol : json.As<std::string>()) {
        if (symbol == ' ') continue;
        const auto entry = legend.find(symbol);
        const auto problem = entry == legend.end() ? fmt::format("'{}' is not in the legend", symbol)
                                                   : ProblemOf(entry->second, info.randomRange);
        if (problem) json.Fail(fmt::format("row {}, column {}: {}", index, row.Tiles.size(), *problem));
        row.Tiles.push_back(entry->second);
    }
    return row;
}

bool MakesBubble(const TileInfo& tile) {
    const auto* random = std::get_if<RandomBubbleTileInfo>(&tile);
    // Any colour would do for the random tile: whether it makes a bubble depends on its kind
    // alone.
    return !BubbleTemplate(random != nullptr ? Resolved(*random, ColorBubbleType::Red) : tile).empty();
}

// Either the deal is fixed throughout, or the board has a colour that the launcher can take from it.
bool CanDeal(const LevelInfo& info) {
    // Compares whole values, so a tile of two colours does not count through one of them.
    const auto dealt = [](ColorBubbleType color) { return std::ranges::count(kDealtColors, color) > 0; };
    const auto givesColor = [&](const TileInfo& tile) {
        if (std::holds_alternative<RandomBubbleTileInfo>(tile)) return std::ranges::any_of(info.randomRange, dealt);
        return TileColor(tile) && dealt(*TileColor(tile));
    };
    // all_of holds for an empty list, hence the separate test. A single entry that makes no bubble
    // means that the board must supply a colour.
    return (!info.ShootTiles.empty() && std::ranges::all_of(info.ShootTiles, MakesBubble)) ||
           std::ranges::any_of(info.Tiles,
                               [&](const LevelRow& row) { return std::ranges::any_of(row.Tiles, givesColor); });
}

// Fills Tiles, Rows, Columns and AllBubbles, then checks the shape. Tiles and AllBubbles are added
// to, not reset, so info must come in with both still at their defaults.
void ReadGrid(const Json& json, LevelInfo& info) {
    const Legend legend = ReadLegend(json);
    const std::vector<Json> rows = json["Tiles"].Items();
    for (const Json& row : rows) {
        // The size is taken before the new row is added, so it is that row's index.
        const auto& tiles = info.Tiles.emplace_back(ReadRow(row, info.Tiles.size(), legend, info)).Tiles;
        info.Columns = std::max(info.Columns, static_cast<int>(tiles.size()));
    }
    info.Rows = static_cast<int>(rows.size());
    json.Read("Rows", info.Rows);
    json.Read("Columns", info.Columns);
    // Must come before the resize and the use of front() below: a larger number would add rows
    // without cells, and zero would leave no first row.
    json.Expect(info.Rows >= 1 && info.Rows <= std::ssize(rows), "Rows", "from 1 to the number of rows in \"Tiles\"");
    // Cuts rows off the end only, so an index into info.Tiles still fits the same entry of rows.
    info.Tiles.resize(info.Rows);
    for (const LevelRow& row : info.Tiles)
        info.AllBubbles += static_cast<int>(std::ranges::count_if(row.Tiles, MakesBubble));
    // Tests the counted bubbles before the file's own number replaces them, so that number cannot
    // hide an empty board. ExpectTurkeyStart relies on this.
    json.Expect(info.AllBubbles > 0, "Tiles", "at least one bubble");
    json.Read("AllBubbles", info.AllBubbles);
    // With 10 rows in the file and 11 columns the limit is 10 * 11 * 4 = 440. Rows that "Rows" cut
    // off still count towards it.
    json.Expect(info.AllBubbles >= 0 && info.AllBubbles <= std::ssize(rows) * info.Columns * kMostStarBubblesPerCell,
                "AllBubbles", fmt::format("no more than {} a cell of the grid", kMostStarBubblesPerCell));
    // Long rows must be odd so that the short ones, a cell less, are even: NeedOffSet tells a
    // shifted row by its even length.
    if (info.Columns < 3 || info.Columns % 2 == 0)
        json["Tiles"].Fail(fmt::format("\"Columns\" must be odd and at least 3, not {}", info.Columns));
    // The first row decides the stagger. With 11 columns, a first row of 11 gives 0 and the
    // lengths 11, 10, 11; any other gives 1 and the lengths 10, 11, 10.
    const int firstShort = std::ssize(info.Tiles.front().Tiles) == info.Columns ? 0 : 1;
    for (int row = 0; row < info.Rows; ++row) {
        const int expected = info.IsColumnsSame ? info.Columns : info.Columns - (row + firstShort) % 2;
        const int length = static_cast<int>(info.Tiles[row].Tiles.size());
        // The smaller number is the first missing or first surplus cell: 9 cells instead of 11
        // point at column 9, 12 at column 11.
        if (length != expected)
            rows[row].Fail(fmt::format("row {}, column {}: expected {} cells, not {}", row, std::min(length, expected),
                                       expected, length));
    }
}

// A paint level needs a picture at one of its cells, and colours to paint it with.
void ExpectPicture(const Json& json, const LevelInfo& info) {
    json.Expect(TemplateExists(info.PaintingTemplate()), "ColorSprite", "a picture, such as \"PaintColor1\"");
    json.Expect(!info.paintColors.empty(), "paintColors", "at least one colour to paint");
    const auto [column, row] = info.PaintPositon;
    // The row is tested first because it then indexes Tiles, which ReadGrid has cut to Rows
    // entries.
    json.Expect(row >= 0 && row < info.Rows && column >= 0 && column < std::ssize(info.Tiles[row].Tiles),
                "PaintPositon", "a cell of the grid, as [column, row]");
}

// The dish that a cooking level serves and the picture that a won seasonal level shows come from this atlas.
constexpr std::string_view kDishesAtlas = "Dishes";

void ExpectDishesSprite(const Json& json, std::string_view key, std::string_view name) {
    json.Expect(static_cast<bool>(ResManager::GetSprite(kDishesAtlas, name)), key,
                fmt::format("a sprite of the atlas \"{}\"", kDishesAtlas));
}

// Each goal of a cooking level has a cell of the panel, which knows one ingredient.
void ExpectDish(const Json& json, const LevelInfo& info) {
    std::vector<CookingBubbleType> ingredients;
    for (const LevelGoal& goal : info.Goals) {
        json.Expect(goal.Kind == GoalKind::CollectCookingGoal, "Goals", "only ingredients on a cooking level");
        // Compares with the goals before this one; its own ingredient is added only afterwards.
        json.Expect(std::ranges::count(ingredients, goal.CookingType) == 0, "Goals", "each ingredient once");
        ingredients.push_back(goal.CookingType);
    }
    ExpectDishesSprite(json, "cookingTaskTitle", info.cookingTaskTitle);
}

// The turkey starts in an empty cell of the lowest row that holds a bubble, other than that row's last cell.
void ExpectTurkeyStart(const Json& json, const LevelInfo& info) {
    const auto holdsBubble = [](const LevelRow& row) { return std::ranges::any_of(row.Tiles, MakesBubble); };
    // The result is used without a test for rend(), because ReadGrid has made sure that some row
    // holds a bubble.
    const auto lowest = std::ranges::find_if(info.Tiles.rbegin(), info.Tiles.rend(), holdsBubble);
    const std::vector<TileInfo>& tiles = lowest->Tiles;
    if (std::ranges::any_of(tiles.begin(), tiles.end() - 1, std::not_fn(MakesBubble))) return;
    // Turns the reverse iterator into an index from the top: of 5 rows with the lowest bubble in
    // row 3, the distance to rend() is 4, less 1 is 3.
    const auto row = std::distance(lowest, info.Tiles.rend()) - 1;
    json["Tiles"].Items().at(row).Fail(fmt::format(
        "row {}: the turkey starts in an empty cell of the lowest row of bubbles, other than its last", row));
}

// Covers plain bubbles only; random gems and candies are checked cell by cell in ReadRow.
void ExpectPools(const Json& json, std::string_view key, std::span<const ColorBubbleType> colors) {
    for (const ColorBubbleType color : colors) {
        if (const auto problem = ProblemOf(BubbleTileInfo{color}, {})) json[key].Fail(*problem);
    }
}

}  // namespace

void PaintColorChunk::Read(const Json& json) {
    READ_FIELDS(json, ColorType);
    READ_AT_LEAST(json, 1, Count);
}

// The tile follows the rules of "ShootTiles", and a weight of 0 is allowed.
void LevelInfo::BeatBossBubbleWeight::Read(const Json& json) {
    _tile = ReadDealtTile(json["_tile"]);
    READ_AT_LEAST(json, 0, _weight);
}

// Order matters: randomRange has to be there before ReadGrid checks random tiles, and the checks
// after ReadGrid look at the finished rows. Meant for a fresh LevelInfo, since the lists of tiles
// are appended to.
void LevelInfo::Read(const Json& json) {
    READ_FIELDS(json, IsColumnsSame, Star1Score, Star2Score, Star3Score, Type, LevelType, AvailableColors, randomRange,
                Goals, lockHeight, haveVoid, _tags);
    READ_FIELDS(json, IsSuperAimAvailable, IsRainbowBombAvailable, IsHorizontalBombAvailable, IsCircleBombAvailable,
                IsCloseEnergy, IsCloseHit, IsShieldDragonSieve4Prop, openGiftBag, openNewBubble, BubbleData);
    READ_FIELDS(json, ColorSprite, BoxIcon, paintColors, PaintColorWidth, PaintColorHeight, PaintPositon, Boss,
                _beatBossRefreshBubble, turkeyBubble, IsCookingBubble, cookingTaskTitle, showPinTuName);
    READ_AT_LEAST(json, 0, Number, TopRow, addSpeed);
    json.Expect(Boss.empty() || TemplateExists(Boss), "Boss", "the template of a boss");
    NumBubbles = json["NumBubbles"].As<int>();
    // The field starts at 0, which lies outside this range, so a level cannot pass without shots.
    json.Expect(NumBubbles >= 1 && NumBubbles <= kMostShots, "NumBubbles", fmt::format("from 1 to {}", kMostShots));
    ExpectPools(json, "AvailableColors", AvailableColors);
    ExpectPools(json, "randomRange", randomRange);
    if (const auto deal = json.Find("ShootTiles")) {
        for (const Json& entry : deal->Items()) ShootTiles.push_back(ReadDealtTile(entry));
    }
    ReadGrid(json, *this);
    if (Type == orbwright::LevelType::PaintColor) ExpectPicture(json, *this);
    if (IsCookingBubble) ExpectDish(json, *this);
    if (turkeyBubble) ExpectTurkeyStart(json, *this);
    if (!showPinTuName.empty()) ExpectDishesSprite(json, "showPinTuName", showPinTuName);
    // Comes last because it weighs ShootTiles, the grid and randomRange together.
    if (!CanDeal(*this))
        json["Tiles"].Fail("the launcher has nothing to deal: give the board a plain colour, or fix \"ShootTiles\"");
}

}  // namespace orbwright
