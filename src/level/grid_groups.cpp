// Colour groups and floating islands.
#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "level/level_utils.h"

namespace orbwright::LevelUtils {
namespace {

// One walk over the board. It marks the bubbles that it takes, so it needs no set of its own.
class Walk {
public:
    // Marks the bubble and tells whether this walk had not taken it before. A bubble holds just
    // the latest walk's number, so two walks running at once over the same bubbles would undo each
    // other's marks.
    bool Take(Bubble& bubble) const { return std::exchange(bubble.lastWalk, number) != number; }
    bool Has(const Bubble& bubble) const { return bubble.lastWalk == number; }

private:
    struct Counter {
        std::uint64_t walks = 0;
    };
    std::uint64_t number = ++Shared<Counter>().walks;
};

bool Matches(Bubble* bubble, ColorBubbleType color) {
    const ColorBubble* colored = bubble != nullptr ? bubble->AsColor() : nullptr;
    return colored != nullptr && IsSame(colored->Type, color);
}

struct MatchSearch {
    const Level& level;
    float topHeight;
    BubbleList& matches;
    Walk walk{};

    bool AnyInReach(std::span<Bubble* const> bubbles, ColorBubbleType color) const {
        return std::ranges::any_of(
            bubbles, [&](Bubble* bubble) { return Matches(bubble, color) && bubble->Height() <= topHeight; });
    }

    void Add(Bubble& bubble) {
        // Take runs first, so a bubble above topHeight is marked though not added. Without that
        // mark, two such bubbles side by side could send FromBubble back and forth without end.
        if (walk.Take(bubble) && bubble.Height() <= topHeight) matches.emplace_back(bubble);
    }

    // Goes on by each bubble's own colour, so it passes through bubbles of two colours.
    void FromBubble(ColorBubble& bubble, Cell cell, std::optional<ColorBubbleType> color) {
        const auto neighbours = NeighbourBubbles(level, cell);
        // A given color stays the same through the whole search; without one, each bubble asks for
        // its own. A bubble with no such neighbour in reach ends its branch and is not added here.
        if (!AnyInReach(neighbours, color.value_or(bubble.Type))) return;
        Add(bubble);
        for (Bubble* next : neighbours) {
            if (Matches(next, bubble.Type) && !walk.Has(*next)) FromBubble(*next->AsColor(), next->At(), color);
        }
    }

    // Searches for one fixed colour from a cell that may be empty. When no neighbour fits, it adds
    // the cell's own coloured bubble, whatever its colour; further along the walk that bubble is
    // already marked, so it is not added twice.
    void FromCell(Cell cell, ColorBubbleType color) {
        const auto neighbours = NeighbourBubbles(level, cell);
        if (neighbours == decltype(neighbours){}) return;
        if (!AnyInReach(neighbours, color)) {
            Bubble* own = level.GetTile(cell);
            if (own != nullptr && own->AsColor() != nullptr) Add(*own);
            return;
        }
        for (Bubble* next : neighbours) {
            if (!Matches(next, color) || walk.Has(*next)) continue;
            Add(*next);
            FromCell(next->At(), color);
        }
    }
};

BubbleList GroupOf(const Level& level, ColorBubble& bubble, Cell cell, std::optional<ColorBubbleType> color,
                   float topHeight) {
    BubbleList matches;
    MatchSearch{level, topHeight, matches}.FromBubble(bubble, cell, color);
    // The search adds nothing for a bubble without a match, so this line makes sure that the group
    // contains the bubble itself.
    if (std::ranges::count(matches, Ref<Bubble>(bubble)) == 0) matches.emplace_back(bubble);
    return matches;
}

bool IsSticky(const Ref<Bubble>& bubble) {
    const auto* blocker = dynamic_cast<const BlockerBubble*>(bubble.Get());
    return blocker != nullptr && blocker->Type == BlockerBubbleType::StickyBubble;
}

// Empty when the group is anchored.
BubbleList FindIsland(const GameInfo& info, Bubble& start, const Walk& processed) {
    BubbleList island;
    bool anchored = false;
    for (std::vector<Bubble*> toProcess{&start}; !toProcess.empty();) {
        Bubble* bubble = toProcess.back();
        toProcess.pop_back();
        if (bubble->IsDestroy) continue;
        // The walk goes on after an anchor is found, so that the whole group gets marked.
        // Otherwise the caller would start again from the rest of the group and could take it for
        // an island.
        anchored = anchored || bubble->Row <= info.levelInfo.TopRow || bubble->Height() > info.top;
        island.emplace_back(bubble);
        for (Bubble* next : NeighbourBubbles(info.level, bubble->At())) {
            if (next != nullptr && processed.Take(*next)) toProcess.push_back(next);
        }
    }
    return anchored ? BubbleList() : island;
}

}  // namespace

BubbleList GetMatches(const Level& level, ColorBubble& bubble, float topHeight) {
    return GroupOf(level, bubble, bubble.At(), bubble.Type, topHeight);
}

BubbleList GetMatches(const Level& level, ColorBubble& bubble, Cell cell) {
    return GroupOf(level, bubble, cell, std::nullopt, std::numeric_limits<float>::infinity());
}

// Adds to matches and returns how many bubbles this call added. Each call is a walk of its own, so
// a bubble from an earlier call can appear in the list again.
int GetMatches(const Level& level, Cell cell, ColorBubbleType color, float topHeight, BubbleList& matches) {
    const std::size_t before = matches.size();
    MatchSearch{level, topHeight, matches}.FromCell(cell, color);
    return static_cast<int>(matches.size() - before);
}

std::vector<BubbleList> FindFloatingIslands(const GameInfo& info) {
    std::vector<BubbleList> islands;
    const Walk processed;
    for (const Ref<Bubble>& bubble : info.level.Bubbles()) {
        // The height is tested before Take, so a bubble above the screen is left unmarked here. A
        // group below can then still reach it and be anchored by it.
        if (bubble->Height() > info.top || !processed.Take(*bubble)) continue;
        BubbleList island = FindIsland(info, *bubble, processed);
        // A flower holds up the group that it is in, though not itself alone.
        if (island.empty() || (island.size() > 1 && std::ranges::any_of(island, IsSticky))) continue;
        islands.push_back(std::move(island));
    }
    return islands;
}

}  // namespace orbwright::LevelUtils
