/*
 * Picks launcher colours from the bubbles near the bottom of the board. Deal draws through
 * CaculateNeedColor, redraws when the last three deals were all that colour, and then records the
 * result in colorBubbleTypeList. The static methods only read the level, so they can be called
 * without touching that record. CaculateStartIndex gives the row from which the searches go
 * upwards, towards row 0.
 */
#include "shooter/color_dealer.h"

#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"

namespace orbwright {
namespace {

constexpr int kBottomRows = 10;
constexpr int maxTryTime = 10;
constexpr int kLongestRun = 3;
// From here on every colour at the bottom is as likely as the others, however rare it is.
constexpr int kEvenDrawLevel = 50;
constexpr int kManyWanted = 5;

struct ColorCount {
    ColorBubbleType color;
    int count;
};

// Stops at row 0 when fewer rows are left than asked for. A start of -1 gives an empty list.
BubbleList ColorBubblesUpFrom(const Level& level, int start, int rows) {
    BubbleList bubbles;
    for (int row = start; row > start - rows && row >= 0; --row) {
        std::ranges::copy_if(level.Tiles[row], std::back_inserter(bubbles),
                             [](const Ref<Bubble>& bubble) { return bubble && bubble->AsColor() != nullptr; });
    }
    return bubbles;
}

void TryAddColor(std::vector<ColorCount>& counts, ColorBubbleType color) {
    const auto known = std::ranges::find(counts, color, &ColorCount::color);
    (known != counts.end() ? *known : counts.emplace_back(ColorCount{color, 0})).count += 1;
}

// A bubble of two colours counts for both.
std::vector<ColorCount> CountColors(const Level& level, int start) {
    std::vector<ColorCount> counts;
    for (const Ref<Bubble>& bubble : ColorBubblesUpFrom(level, start, kBottomRows)) {
        for (const ColorBubbleType color : EnumValues<ColorBubbleType>()) {
            if (HasColor(bubble->AsColor()->Type, color)) TryAddColor(counts, color);
        }
    }
    return counts;
}

// Looks further up while the rows hold no colour.
std::vector<ColorCount> GetMaxAndIndex(const Level& level) {
    int start = ColorDealer::CaculateStartIndex(level);
    for (int pass = 0; pass < maxTryTime && start >= 0; ++pass) {
        if (auto counts = CountColors(level, start); !counts.empty()) return counts;
        start -= start >= 2 * kBottomRows ? 2 * kBottomRows : kBottomRows;
    }
    return {};
}

}  // namespace

// Blockers count as occupying a row, so the row found may hold no colour at all. A level without
// rows gives -1, which the searches accept.
int ColorDealer::CaculateStartIndex(const Level& level) {
    // Iron under a paint level's picture is only its frame.
    const auto counts = [painted = static_cast<bool>(level.ColorPaint)](const Ref<Bubble>& bubble) {
        const auto* blocker = dynamic_cast<const BlockerBubble*>(bubble.Get());
        return bubble && !(painted && blocker != nullptr && blocker->Type == BlockerBubbleType::IronBubble);
    };
    for (int row = level.RowCount() - 1; row >= 0; --row) {
        if (std::ranges::any_of(level.Tiles[row], counts)) return row;
    }
    return level.RowCount() - 1;
}

std::vector<ColorBubbleType> ColorDealer::GetCurScreenColorType(const Level& level) {
    std::vector<ColorBubbleType> colors;
    for (const ColorCount& entry : CountColors(level, CaculateStartIndex(level))) colors.push_back(entry.color);
    return colors;
}

std::optional<ColorBubbleType> ColorDealer::CaculateNeedColor(const Level& level, int levelNumber) {
    if (levelNumber >= kEvenDrawLevel) {
        const std::vector<ColorBubbleType> colors = GetCurScreenColorType(level);
        // Each colour is listed once, so the pick ignores how many bubbles have it. With no colour
        // in sight it picks from kRandomizedColors, so at these levels the result is never empty.
        return colors.empty() ? Random().Pick(kRandomizedColors) : Random().Pick(colors);
    }
    std::vector<ColorCount> counts = GetMaxAndIndex(level);
    if (counts.empty()) return std::nullopt;
    int total = 0;
    for (const ColorCount& entry : counts) total += entry.count;
    // A colour's chance follows its count. With blue 3, red 6 and green 1 in that order, a draw of
    // 4 leaves 1 after blue and -5 after red, so red is chosen. The draw never exceeds total, so
    // find_if always finds an entry.
    int left = Random().Range(0, total);
    // A draw of 0 also falls to the first entry, giving it one value more than its count.
    // Shuffling keeps that extra from always favouring the same colour.
    ListShuffle::Shuffle(counts);
    return std::ranges::find_if(counts, [&left](const ColorCount& entry) { return (left -= entry.count) <= 0; })->color;
}

BubbleList ColorDealer::GetCurScreenColorBubbles(const Level& level, int wanted, BubbleList& firstRow) {
    const auto plainUpFrom = [&level](int start, int rows) {
        BubbleList bubbles = ColorBubblesUpFrom(level, start, rows);
        // Gems, candies and other coloured bubbles with a tile type of their own are dropped.
        std::erase_if(bubbles, [](const Ref<Bubble>& bubble) {
            return !std::holds_alternative<BubbleTileInfo>(bubble->AsTile());
        });
        return bubbles;
    };
    int row = CaculateStartIndex(level);
    while (row >= 0 && plainUpFrom(row, 1).empty()) --row;
    // The row is -1 when no plain bubble exists, and both lists are then empty.
    firstRow = plainUpFrom(row, 1);
    // From row 12, five or more wanted means 13 rows, 12 down to 0.
    return wanted <= 1 ? firstRow : plainUpFrom(row, wanted >= kManyWanted ? row + 1 : kBottomRows);
}

std::optional<ColorBubbleType> ColorDealer::TryCaculateNeedColor(const Level& level, int levelNumber) const {
    auto color = CaculateNeedColor(level, levelNumber);
    // The count reaches three only when the record is full and holds one colour. The draw before
    // the loop is the first of the ten, so at most nine follow.
    for (int draws = 1; draws < maxTryTime && std::ranges::count(colorBubbleTypeList, color) == kLongestRun; ++draws)
        color = CaculateNeedColor(level, levelNumber);
    return color;
}

std::optional<ColorBubbleType> ColorDealer::Deal(const Level& level, int levelNumber) {
    const auto color = TryCaculateNeedColor(level, levelNumber);
    // The oldest entry leaves before the new one enters, so the record never exceeds three. An
    // empty result is recorded too, and breaks a run of a colour.
    if (colorBubbleTypeList.size() == kLongestRun) colorBubbleTypeList.pop_front();
    colorBubbleTypeList.push_back(color);
    return color;
}

}  // namespace orbwright
