// A level as its designer made it. docs/levels.md describes the file.
#pragma once

#include "framework/config/configuration.h"
#include "level/level_goal.h"
#include "level/tile_info.h"

namespace orbwright {

struct LevelRow {
    std::vector<TileInfo> Tiles;
};

// How many cells of a paint picture take a colour.
struct PaintColorChunk {
    ColorBubbleType ColorType = ColorBubbleType::Blue;
    int Count = 1;

    void Read(const Json& json);
};

// A file may count up to this many bubbles a cell for its stars.
inline constexpr int kMostStarBubblesPerCell = 4;

// A boss, a picture and a board wider than usual score their stars at fixed thresholds; any other level by its shots
// and the bubbles that its file counts.
bool HasFixedStarScores(LevelType type, std::size_t firstRowCells);

struct LevelInfo {
    struct BeatBossBubbleWeight {
        TileInfo _tile;
        float _weight = 0;

        void Read(const Json& json);
    };

    int Number = 0;
    int Rows = 0;
    // The width of a long row.
    int Columns = 0;
    // No stagger, and rows a full cell apart.
    bool IsColumnsSame = false;
    // The shots that the player has.
    int NumBubbles = 0;
    // The bubbles that the star thresholds count: those on the board unless the file gives more, which raises the
    // thresholds of a board that comes down in a few big drops.
    int AllBubbles = 0;
    int Star1Score = 0;
    int Star2Score = 0;
    int Star3Score = 0;
    orbwright::LevelType Type = orbwright::LevelType::Normal;
    LevelTypeOfDifficultyType LevelType = LevelTypeOfDifficultyType::Normal;

    // Row 0 is the top.
    std::vector<LevelRow> Tiles;
    // A fixed deal; its last entry repeats, and an empty one is drawn at random.
    std::vector<TileInfo> ShootTiles;
    std::vector<ColorBubbleType> AvailableColors;
    std::vector<ColorBubbleType> randomRange;
    std::vector<LevelGoal> Goals;
    // Bubbles hang from the rows up to this one.
    int TopRow = 0;
    bool lockHeight = false;
    // Speeds up the waves of bursts.
    float addSpeed = 0;
    bool haveVoid = false;

    bool IsSuperAimAvailable = false;
    bool IsRainbowBombAvailable = false;
    bool IsHorizontalBombAvailable = false;
    bool IsCircleBombAvailable = false;
    bool IsCloseEnergy = false;
    bool IsCloseHit = false;
    bool IsShieldDragonSieve4Prop = false;
    bool openGiftBag = false;
    bool openNewBubble = false;
    orbwright::BubbleData BubbleData;

    // Paint levels. The picture is a template, placed at a cell (column, row).
    std::string ColorSprite;
    std::string PaintingTemplate() const { return "Paintings/" + ColorSprite; }
    Sprite BoxIcon;
    std::vector<PaintColorChunk> paintColors;
    int PaintColorWidth = 0;
    int PaintColorHeight = 0;
    std::array<int, 2> PaintPositon{};

    // Boss levels.
    std::string Boss;
    std::vector<BeatBossBubbleWeight> _beatBossRefreshBubble;

    // Holiday levels.
    bool turkeyBubble = false;
    bool IsCookingBubble = false;
    std::string cookingTaskTitle;
    std::string showPinTuName;

    std::vector<std::string> _tags;

    // Opens the boosters that the player has reached by this level.
    void SetItemsState();
    // Replaces the star thresholds by ones that fit the board and the shots.
    void ComputeStarScores();
    // For authoring: every colour becomes available.
    void Initialize();
    TileInfo GetTile(int row, int column) const;
    // Throws DataError for whatever would break later.
    void Read(const Json& json);
};

}  // namespace orbwright
