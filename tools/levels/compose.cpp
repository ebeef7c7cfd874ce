#include "levels/compose.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "engine/core/errors.h"

namespace orbwright::levels {

namespace {

using Random = std::mt19937;

constexpr std::array<std::string_view, 4> kBasicColours{"Red", "Blue", "Green", "Yellow"};
constexpr std::array<std::string_view, 2> kFifthColours{"Purple", "Orange"};

struct Picture {
    std::string_view sprite;
    std::array<PaintPiece, 5> pieces;
};

// The pictures' pieces in the order of their templates.
const std::array<Picture, 6> kPictures{{
    {"PaintColor1", {{{"Blue", 6}, {"Red", 5}, {"Yellow", 5}, {"Green", 4}, {"Yellow", 3}}}},
    {"PaintColor2", {{{"Red", 6}, {"Yellow", 3}, {"Green", 5}, {"Blue", 5}}}},
    {"PaintColor3", {{{"Green", 6}, {"Blue", 4}, {"Red", 6}, {"Yellow", 4}}}},
    {"PaintColor4", {{{"Green", 5}, {"Yellow", 5}, {"Red", 5}, {"Blue", 4}, {"Green", 4}}}},
    {"PaintColor5", {{{"Green", 6}, {"Red", 6}, {"Blue", 5}, {"Yellow", 4}}}},
    {"PaintColor6", {{{"Yellow", 5}, {"Red", 5}, {"Green", 5}, {"Blue", 4}, {"Red", 3}}}},
}};
// The picture hangs over this cell (column, row).
constexpr std::array<int, 2> kPicturePlace{5, 2};
// How far its frame reaches from the middle of that cell, in cell widths: 475 by 375 design pixels where a cell is 98
// wide, and rows lie 0.88 of a width apart.
constexpr float kFrameHalfWidth = 475.0F / 2 / 98;
constexpr float kFrameHalfHeight = 375.0F / 2 / 98;
constexpr float kRowPitch = 0.88F;
constexpr int kTokensAtLeast = 4;
constexpr int kBuffsAtMost = 2;
// How often a level is composed afresh before the motifs are taken to be at fault.
constexpr int kAttempts = 50;

int Below(Random& random, int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }

template <class T>
const T& Pick(Random& random, std::span<const T> items) {
    return items[Below(random, static_cast<int>(items.size()))];
}

bool IsColourName(std::string_view name) { return Contains(kBasicColours, name) || Contains(kFifthColours, name); }

// "RedBubble_Ice" is red; "BlueRedBubble" is two colours and so none.
std::string ColourOf(std::string_view tile) {
    const std::size_t end = tile.find("Bubble");
    if (end == std::string_view::npos) return {};
    std::string_view colour = tile.substr(0, end);
    if (colour.starts_with("Gem")) colour.remove_prefix(3);
    if (colour.starts_with("Candy")) colour.remove_prefix(5);
    return IsColourName(colour) ? std::string(colour) : std::string();
}

std::string Bubble(std::string_view colour) { return fmt::format("{}Bubble", colour); }

// A bubble of one colour with no cover: neither a token nor one of two colours.
bool IsPlainColour(const std::string& tile) {
    const std::string colour = ColourOf(tile);
    return !colour.empty() && tile == Bubble(colour);
}

// What a gem, candy or goldfish goal counts, whatever colour it turns out.
bool IsToken(std::string_view tile) {
    return tile.starts_with("Gem") || tile.starts_with("Candy") || tile == "RGem" || tile == "RCandy" || tile == "Fish";
}

// A fish never bursts in a match; it counts only when it drops, and the rows that hold the board up never drop.
int LastFishlessRow(const ComposedLevel& level) { return level.plan.goal == GoalKind::Fish ? level.topRow : -1; }

// The cells beside one: the short rows sit half a cell to the right of the long ones.
std::vector<std::pair<int, int>> NeighbourCells(int row, int column) {
    const int shift = row % 2 == 0 ? -1 : 0;
    return {{row, column - 1},         {row, column + 1},
            {row - 1, column + shift}, {row - 1, column + shift + 1},
            {row + 1, column + shift}, {row + 1, column + shift + 1}};
}

// Whether the picture's frame covers the middle of the cell, or a quarter of a bubble there, as the game counts
// it: a bubble there could not be seen well.
bool UnderThePicture(int row, int column) {
    constexpr float kMargin = 0.25F;
    const auto across = [](int r, int c) { return static_cast<float>(c) + (r % 2 == 1 ? 0.5F : 0.0F); };
    const float dx = across(row, column) - across(kPicturePlace[1], kPicturePlace[0]);
    const float dy = static_cast<float>(row - kPicturePlace[1]) * kRowPitch;
    return std::abs(dx) < kFrameHalfWidth + kMargin && std::abs(dy) < kFrameHalfHeight + kMargin;
}

// The cells that a shot can get to on the board as it is laid: it comes up from below and passes only through empty
// cells and soap bubbles, which it flies through and takes the place of. A bubble of any other kind stops it or
// turns it away, so a cell walled in by bubbles is out of its reach.
std::set<std::pair<int, int>> CellsAShotReaches(const ComposedLevel& level) {
    const auto& cells = level.cells;
    const auto open = [&](int row, int column) {
        if (row < 0 || column < 0 || column >= kLongRow - row % 2) return false;
        if (row >= static_cast<int>(cells.size())) return true;
        const std::string& tile = cells[row][column];
        return tile.empty() || tile == "Transparent";
    };
    std::set<std::pair<int, int>> reached;
    std::vector<std::pair<int, int>> waiting;
    // The row below the board is open from side to side.
    const int below = static_cast<int>(cells.size());
    for (int column = 0; column < kLongRow - below % 2; ++column) waiting.emplace_back(below, column);
    while (!waiting.empty()) {
        const auto [row, column] = waiting.back();
        waiting.pop_back();
        if (!open(row, column) || !reached.insert({row, column}).second) continue;
        for (const auto& next : NeighbourCells(row, column))
            if (next.first <= below) waiting.push_back(next);
    }
    return reached;
}

bool IsFlower(const std::string& tile) { return tile == "StickyBubble"; }

// Whether a laid cell beside this one holds a flower.
bool BesideAFlower(const std::vector<std::vector<std::string>>& cells, int row, int column) {
    return std::ranges::any_of(NeighbourCells(row, column), [&](const auto& cell) {
        const auto [r, c] = cell;
        return r >= 0 && r < static_cast<int>(cells.size()) && c >= 0 && c < static_cast<int>(cells[r].size()) &&
               IsFlower(cells[r][c]);
    });
}

int RowsOf(const Motif* motif) { return static_cast<int>(motif->rows.size()); }

// The rows down to its last bubble: a board ends there.
int FilledRowsOf(const Motif* motif) {
    int filled = 0;
    for (int row = 0; row < RowsOf(motif); ++row)
        if (motif->rows[row].find_first_not_of(". ") != std::string::npos) filled = row + 1;
    return filled;
}

std::vector<const Motif*> OfKind(std::span<const Motif> motifs, MotifKind kind) {
    std::vector<const Motif*> found;
    for (const Motif& motif : motifs)
        if (motif.kind == kind) found.push_back(&motif);
    return found;
}

// The motifs from the top of the board down.
std::vector<const Motif*> ChooseMotifs(const LevelPlan& plan, std::span<const Motif> motifs, Random& random) {
    const auto pick = [&](MotifKind kind) {
        const std::vector<const Motif*> candidates = OfKind(motifs, kind);
        return candidates.empty() ? nullptr : Pick<const Motif*>(random, candidates);
    };
    std::vector<const Motif*> chosen;
    const MotifKind head = plan.board == BoardKind::Boss    ? MotifKind::boss
                           : plan.board == BoardKind::Paint ? MotifKind::paint
                                                            : MotifKind::top;
    chosen.push_back(pick(head));
    int rows = RowsOf(chosen.back());
    std::vector<const Motif*> bodies = OfKind(motifs, MotifKind::body);
    std::vector<const Motif*> bases = OfKind(motifs, MotifKind::base);
    if (plan.hard && std::ranges::any_of(bodies, [](const Motif* body) { return !body->weak; }))
        std::erase_if(bodies, [](const Motif* body) { return body->weak; });
    // A board that stays put never brings its hidden rows down: it must fit the screen, base and all. A motif that
    // would not fit is drawn again, so that a board that fits is composed as it always was.
    const int shortestBase = bases.empty() ? 0 : FilledRowsOf(std::ranges::min(bases, {}, FilledRowsOf));
    const auto bodyFits = [&](const Motif* body) {
        return !plan.lockHeight || rows + RowsOf(body) + shortestBase <= kRowsInSight;
    };
    const auto baseFits = [&](const Motif* base) {
        return !plan.lockHeight || rows + FilledRowsOf(base) <= kRowsInSight;
    };
    // The boss's board is its own motif alone. It grows back after the hits, and at the win every bubble on it falls
    // and scores, so a deeper board would make three stars the rule.
    if (plan.board == BoardKind::Boss) return chosen;
    const int wanted = plan.board == BoardKind::Tall       ? 22 + Below(random, 6)
                       : plan.board != BoardKind::Ordinary ? 0
                       // A board that stays put holds what the screen shows.
                       : plan.lockHeight ? 3
                                         : 6 + static_cast<int>(plan.difficulty * 6) + Below(random, 2) * 2;
    while (rows < wanted && std::ranges::any_of(bodies, bodyFits)) {
        const Motif* body = Pick<const Motif*>(random, bodies);
        if ((body == chosen.back() && bodies.size() > 1) || !bodyFits(body)) continue;
        chosen.push_back(body);
        rows += RowsOf(body);
    }
    const Motif* base = nullptr;
    if (std::ranges::any_of(bases, baseFits)) {
        do base = Pick<const Motif*>(random, bases);
        while (!baseFits(base));
    }
    chosen.push_back(base);
    std::erase(chosen, nullptr);
    return chosen;
}

class Composer {
public:
    Composer(const LevelPlan& plan, Random& random) : plan(plan), random(random) {
        level.plan = plan;
        level.topRow = plan.topRow ? 2 : 0;
        level.colours.assign(kBasicColours.begin(), kBasicColours.begin() + std::min(plan.colours, 4));
        if (plan.colours > 4) level.colours.emplace_back(Pick<std::string_view>(random, kFifthColours));
    }

    ComposedLevel Compose(const std::vector<const Motif*>& motifs) {
        for (const Motif* motif : motifs) Lay(*motif);
        FillSlots();
        AddNoise();
        while (!level.cells.empty() && std::ranges::all_of(level.cells.back(), &std::string::empty))
            level.cells.pop_back();
        SetGoals();
        level.shots = FirstGuessOfShots();
        return std::move(level);
    }

private:
    // A glyph waiting for its tile, with the colour that its group took.
    struct Pending {
        char glyph = '.';
        std::string colour;
    };

    void Lay(const Motif& motif) {
        level.motifs.push_back(motif.name);
        std::vector<std::string> order = level.colours;
        std::ranges::shuffle(order, random);
        const bool mirrored = Below(random, 2) == 1;
        for (std::string row : motif.rows) {
            if (mirrored) std::ranges::reverse(row);
            std::vector<Pending> cells;
            for (const char glyph : row) {
                Pending cell{.glyph = glyph};
                const int group = glyph >= '1' && glyph <= '5'   ? glyph - '1'
                                  : glyph >= 'a' && glyph <= 'e' ? glyph - 'a'
                                                                 : -1;
                if (group >= 0) cell.colour = order[group % order.size()];
                cells.push_back(std::move(cell));
            }
            pending.push_back(std::move(cells));
        }
    }

    // The colour of the nearest group in the row, or in the row above.
    std::string NearestColour(int row, int column) const {
        for (int r = row; r >= 0; --r) {
            const auto& cells = pending[r];
            for (int step = 0; step < kLongRow; ++step)
                for (const int c : {column - step, column + step})
                    if (c >= 0 && c < static_cast<int>(cells.size()) && !cells[c].colour.empty())
                        return cells[c].colour;
        }
        return level.colours.front();
    }

    // A feature's first cells take each of its tiles in turn, from the one after those that its last level led with,
    // so that every kind of it keeps coming back; the rest are drawn at random.
    std::string TileFrom(const Feature* feature, int column) {
        if (feature->bySide) return std::string(feature->tiles[column < kLongRow / 2 ? 0 : 1]);
        const auto count = std::ranges::count_if(feature->tiles, [](std::string_view tile) { return !tile.empty(); });
        const int laid = placed[feature->name]++;
        const auto used = plan.uses.find(feature->name);
        const int first = used == plan.uses.end() ? 0 : used->second;
        return std::string(
            feature->tiles[laid < count ? (first + laid) % count : Below(random, static_cast<int>(count))]);
    }

    std::string TwoColours(const std::string& colour) {
        std::vector<std::string_view> others;
        for (const std::string_view other : kBasicColours)
            if (other != colour && Contains(level.colours, other)) others.push_back(other);
        if (!Contains(kBasicColours, colour) || others.empty()) return Bubble(colour);
        std::array<std::string_view, 2> pair{colour, Pick<std::string_view>(random, others)};
        std::ranges::sort(pair);
        return fmt::format("{}{}Bubble", pair[0], pair[1]);
    }

    void FillSlots() {
        const Feature* blocker = plan.FeatureFor(Slot::Blocker);
        const Feature* special = plan.FeatureFor(Slot::Special);
        const Feature* cover = plan.FeatureFor(Slot::Cover);
        const bool twoColours = plan.FeatureFor(Slot::TwoColour) != nullptr;
        level.cells.resize(pending.size());
        for (int row = 0; row < static_cast<int>(pending.size()); ++row) {
            for (int column = 0; column < static_cast<int>(pending[row].size()); ++column) {
                const Pending& cell = pending[row][column];
                const std::string colour = cell.colour.empty() ? NearestColour(row, column) : cell.colour;
                std::string tile;
                switch (cell.glyph) {
                    case '.': break;
                    case '?': tile = "?"; break;
                    case 'x':
                        tile = blocker ? TileFrom(blocker, column) : Bubble(colour);
                        // Flowers side by side hold each other up, and nothing but a blast ever takes them.
                        if (IsFlower(tile) && BesideAFlower(level.cells, row, column)) tile = Bubble(colour);
                        break;
                    case 's': tile = special ? TileFrom(special, column) : Bubble(colour); break;
                    case 'v': tile = twoColours ? TwoColours(colour) : Bubble(colour); break;
                    case 'h': tile = Bubble(colour) + (plan.board == BoardKind::Boss ? "_Hammer" : ""); break;
                    case 'g': tile = row > LastFishlessRow(level) ? Token(colour) : Bubble(colour); break;
                    default:
                        tile = Bubble(colour);
                        if (cell.glyph >= 'a' && cell.glyph <= 'e' && cover)
                            tile += fmt::format("_{}", cover->tiles[0]);
                }
                level.cells[row].push_back(std::move(tile));
            }
        }
        if (const Feature* buff = plan.FeatureFor(Slot::Buff)) AddBuffs(*buff);
        if (plan.goal == GoalKind::Gems || plan.goal == GoalKind::Candy || plan.goal == GoalKind::Fish) {
            while (TokenCount() < kTokensAtLeast + static_cast<int>(plan.difficulty * 4)) {
                // High up, where a match has to reach them, so that no single drop meets the goal.
                const int highest = LastFishlessRow(level) + 1;
                const auto from = static_cast<std::size_t>(highest);
                std::string* cell = RandomCell(
                    [&](const std::string& tile, int row, int column) {
                        return IsPlainColour(tile) &&
                               !(plan.goal == GoalKind::Fish && BesideAFlower(level.cells, row, column));
                    },
                    from, std::max(from + 2, level.cells.size() / 2));
                if (cell == nullptr) break;
                *cell = Token(ColourOf(*cell));
            }
        }
    }

    // Gems and candies come in the four basic colours only. Every third one takes a colour of the board's at random
    // as the level starts, when each of its colours has gems and candies.
    std::string Token(const std::string& wanted) {
        const bool randomColour = ++tokensMade % 3 == 0 && std::ranges::all_of(level.colours, [](const auto& colour) {
            return Contains(kBasicColours, colour);
        });
        const std::string colour =
            Contains(kBasicColours, wanted) ? wanted : std::string(kBasicColours[tokenTurn++ % kBasicColours.size()]);
        switch (plan.goal) {
            case GoalKind::Gems: return randomColour ? "RGem" : "GemBubble" + colour;
            case GoalKind::Candy: return randomColour ? "RCandy" : "CandyBubble" + colour;
            case GoalKind::Fish: return "Fish";
            default: return Bubble(colour);
        }
    }

    int TokenCount() const {
        int count = 0;
        for (const auto& row : level.cells)
            count +=
                static_cast<int>(std::ranges::count_if(row, [](const std::string& tile) { return IsToken(tile); }));
        return count;
    }

    // A random cell whose tile passes, in the rows from `from` up to `to`.
    std::string* RandomCell(const std::function<bool(const std::string&, int, int)>& passes, std::size_t from,
                            std::size_t to) {
        std::vector<std::string*> candidates;
        for (std::size_t row = from; row < std::min(to, level.cells.size()); ++row)
            for (std::size_t column = 0; column < level.cells[row].size(); ++column)
                if (passes(level.cells[row][column], static_cast<int>(row), static_cast<int>(column)))
                    candidates.push_back(&level.cells[row][column]);
        return candidates.empty() ? nullptr : Pick<std::string*>(random, candidates);
    }

    void AddBuffs(const Feature& buff) {
        for (int added = 0; added < kBuffsAtMost; ++added) {
            std::string* cell = RandomCell([](const std::string& tile, int, int) { return IsPlainColour(tile); }, 0,
                                           level.cells.size());
            if (cell == nullptr) return;
            *cell += fmt::format("_{}", buff.tiles[0]);
        }
    }

    // Harder levels have more cells of a random colour, which blur the groups.
    void AddNoise() {
        const float share = 0.03F + 0.12F * plan.difficulty;
        for (auto& row : level.cells)
            for (std::string& tile : row)
                if (IsPlainColour(tile) && Contains(kBasicColours, ColourOf(tile)) &&
                    static_cast<float>(Below(random, 1000)) < share * 1000)
                    tile = "?";
    }

    void SetGoals() {
        switch (plan.goal) {
            case GoalKind::Clear: break;
            case GoalKind::Colour: {
                const auto most = std::ranges::max(
                    level.colours, {}, [&](const std::string& colour) { return FixedCount(level, colour); });
                const int count = FixedCount(level, most);
                const int amount = std::max(1, count * 4 / 5);
                // Where cells of a random colour blur the board, the goal is set on the random kind and names the
                // colour that it counts, which only the bubbles laid in that colour are sure to give.
                if (TileCount(level, "?") > 0)
                    level.goals.push_back({"CollectRandomBubblesGoal", "RColor", amount, most});
                else
                    level.goals.push_back({"CollectBubblesGoal", most, amount});
                break;
            }
            case GoalKind::Gems: level.goals.push_back({"CollectGemsGoal", "", TokenCount()}); break;
            case GoalKind::Candy: level.goals.push_back({"CollectCandyGoal", "", TokenCount()}); break;
            case GoalKind::Fish: level.goals.push_back({"CollectCollectablesGoal", "Fish", TokenCount()}); break;
            case GoalKind::Boss:
                level.goals.push_back({"BeatBossGoal", "", 50 + 10 * static_cast<int>(plan.difficulty * 3)});
                break;
            case GoalKind::Paint: SetPicture(); break;
        }
    }

    // Each picture in turn, its pieces cut down to four fifths of what the board holds for sure: a bubble in a corner
    // that no shot of its colour can reach must not hold the picture up.
    void SetPicture() {
        const Picture& picture = kPictures[(plan.number / 25) % kPictures.size()];
        level.picture = picture.sprite;
        std::map<std::string, int> left;
        for (const std::string_view colour : kBasicColours)
            left[std::string(colour)] = FixedCount(level, colour) * 4 / 5;
        for (const PaintPiece& piece : picture.pieces) {
            if (piece.colour.empty()) break;
            int& available = left[piece.colour];
            const int count = std::clamp(piece.count, 1, std::max(1, available));
            available -= count;
            level.paint.push_back({piece.colour, count});
        }
    }

    int FirstGuessOfShots() const {
        int bubbles = 0;
        for (const auto& row : level.cells)
            bubbles +=
                static_cast<int>(std::ranges::count_if(row, [](const std::string& tile) { return !tile.empty(); }));
        return 10 + bubbles / 4;
    }

    const LevelPlan& plan;
    Random& random;
    ComposedLevel level;
    std::vector<std::vector<Pending>> pending;
    std::size_t tokenTurn = 0;
    // How many cells of each feature are laid so far.
    std::map<std::string_view, int> placed;
    int tokensMade = 0;
};

Random RandomFor(const LevelPlan& plan, unsigned seed, int attempt) {
    std::seed_seq seeds{seed, static_cast<unsigned>(plan.number), static_cast<unsigned>(attempt)};
    return Random(seeds);
}

ComposedLevel ComposeAttempt(const LevelPlan& plan, std::span<const Motif> motifs, unsigned seed, int attempt) {
    Random random = RandomFor(plan, seed, attempt);
    const std::vector<const Motif*> chosen = ChooseMotifs(plan, motifs, random);
    return Composer(plan, random).Compose(chosen);
}

std::string GridKey(const ComposedLevel& level) {
    std::string key;
    for (const auto& row : level.cells) key += fmt::format("{}\n", fmt::join(row, ","));
    return key;
}

// A feature comes back only where the motifs left a cell for it, and one that faces the middle from either side,
// while `bothSides`, only where they left a cell on each half, so that both of its kinds come back (a boss's board, a
// motif alone, may have its cells on one half); the schedule counts it as used either way.
bool ShowsItsFeatures(const ComposedLevel& level, bool bothSides) {
    return std::ranges::all_of(level.plan.features, [&](const Feature* feature) {
        if (!feature->bySide || !bothSides || level.plan.board == BoardKind::Boss) return Shows(level, *feature);
        return TileCount(level, feature->tiles[0]) > 0 && TileCount(level, feature->tiles[1]) > 0;
    });
}

bool LooksAlike(const ComposedLevel& a, const ComposedLevel& b) {
    return a.motifs == b.motifs && a.plan.goal == b.plan.goal && a.plan.features == b.plan.features;
}

}  // namespace

ComposedLevel ComposeLevel(const LevelPlan& plan, std::span<const Motif> motifs, unsigned seed) {
    return ComposeAttempt(plan, motifs, seed, 0);
}

std::vector<ComposedLevel> ComposeCampaign(std::span<const Motif> motifs, unsigned seed) {
    std::vector<ComposedLevel> levels;
    std::set<std::string> grids;
    for (const LevelPlan& plan : PlanCampaign(seed)) {
        for (int attempt = 0;; ++attempt) {
            ComposedLevel level = ComposeAttempt(plan, motifs, seed, attempt);
            const bool alike =
                !levels.empty() && levels.back().plan.number == plan.number - 1 && LooksAlike(levels.back(), level);
            const std::vector<std::string> problems = Problems(level);
            // Late tries take a feature of either side on one half only.
            const bool shows = ShowsItsFeatures(level, attempt < kAttempts / 2);
            if (alike || grids.contains(GridKey(level)) || !problems.empty() || !shows) {
                if (attempt < kAttempts) continue;
                throw engine::DataError(fmt::format("level {}", plan.number),
                                        !problems.empty() ? problems.front()
                                        : shows           ? "every try repeats a board"
                                                          : "no try has a place for each of its features");
            }
            grids.insert(GridKey(level));
            levels.push_back(std::move(level));
            break;
        }
    }
    return levels;
}

int FixedCount(const ComposedLevel& level, std::string_view colour) {
    int count = 0;
    for (const auto& row : level.cells)
        count += static_cast<int>(std::ranges::count_if(row, [&](const std::string& tile) {
            return ColourOf(tile) == colour && !tile.starts_with("Gem") && !tile.starts_with("Candy");
        }));
    return count;
}

bool Shows(const ComposedLevel& level, const Feature& feature) {
    const auto holds = [&](const std::string& tile) {
        switch (feature.slot) {
            case Slot::Cover:
            case Slot::Buff: return tile.ends_with(fmt::format("_{}", feature.tiles[0]));
            case Slot::TwoColour: {
                if (!tile.ends_with("Bubble") || tile.find('_') != std::string::npos) return false;
                const auto within = [&tile](std::string_view colour) { return tile.find(colour) != std::string::npos; };
                return std::ranges::count_if(kBasicColours, within) == 2;
            }
            default: return !tile.empty() && Contains(feature.tiles, std::string_view(tile));
        }
    };
    return std::ranges::any_of(level.cells,
                               [&](const std::vector<std::string>& row) { return std::ranges::any_of(row, holds); });
}

int TileCount(const ComposedLevel& level, std::string_view tile) {
    int count = 0;
    for (const auto& row : level.cells) count += static_cast<int>(std::ranges::count(row, tile));
    return count;
}

std::vector<std::string> Problems(const ComposedLevel& level) {
    std::vector<std::string> problems;
    int tokens = 0;
    for (const auto& row : level.cells)
        tokens += static_cast<int>(std::ranges::count_if(row, [](const std::string& tile) { return IsToken(tile); }));
    for (const Goal& goal : level.goals) {
        const int available = goal.kind == "CollectBubblesGoal"         ? FixedCount(level, goal.type)
                              : goal.kind == "CollectRandomBubblesGoal" ? FixedCount(level, goal.concreteType)
                              : goal.kind == "BeatBossGoal"             ? goal.amount
                                                                        : tokens;
        if (goal.amount < 1 || goal.amount > available)
            problems.push_back(
                fmt::format("{} wants {} where the board holds {} for sure", goal.kind, goal.amount, available));
    }
    for (std::size_t row = 0; row < level.cells.size() && static_cast<int>(row) <= level.topRow; ++row)
        if (Contains(level.cells[row], std::string("Fish")))
            problems.push_back(fmt::format("a fish in row {} hangs from the top and can never drop", row));
    std::map<std::string, int> painted;
    for (const PaintPiece& piece : level.paint) painted[piece.colour] += piece.count;
    for (const auto& [colour, count] : painted)
        if (count > FixedCount(level, colour))
            problems.push_back(fmt::format("the picture wants {} {} where the board holds {}", count, colour,
                                           FixedCount(level, colour)));
    // The cells from `from` to `to` of the top rows, and one fewer to the right in a short row.
    const auto hollowIsEmpty = [&](int rows, int from, int to, int shortFrom) {
        for (int row = 0; row < rows && row < static_cast<int>(level.cells.size()); ++row)
            for (int column = row % 2 == 0 ? from : shortFrom; column <= to - row % 2; ++column)
                if (!level.cells[row][column].empty()) return false;
        return true;
    };
    if (level.plan.board == BoardKind::Boss && !hollowIsEmpty(4, 4, 6, 4))
        problems.emplace_back("the boss's hollow is filled");
    if (level.plan.board == BoardKind::Paint) {
        const std::set<std::pair<int, int>> reachable = CellsAShotReaches(level);
        for (int row = 0; row < static_cast<int>(level.cells.size()); ++row)
            for (int column = 0; column < static_cast<int>(level.cells[row].size()); ++column) {
                if (!UnderThePicture(row, column)) continue;
                if (!level.cells[row][column].empty())
                    problems.push_back(fmt::format("the picture hides the bubble in row {}, column {}", row, column));
                else if (reachable.contains({row, column}))
                    problems.push_back(
                        fmt::format("a shot can reach row {}, column {}, behind the picture", row, column));
            }
    }
    if (level.plan.lockHeight && static_cast<int>(level.cells.size()) > kRowsInSight)
        problems.push_back(fmt::format("a board that stays put has {} rows where the screen shows {}",
                                       level.cells.size(), kRowsInSight));
    for (int row = 0; row < static_cast<int>(level.cells.size()); ++row)
        for (int column = 0; column < static_cast<int>(level.cells[row].size()); ++column)
            if (IsFlower(level.cells[row][column]) && BesideAFlower(level.cells, row, column))
                problems.push_back(
                    fmt::format("a flower in row {} has another beside it, and they hang on for good", row));
    // A fish counts only when it drops, and a flower beside it holds it up.
    for (int row = 0; row < static_cast<int>(level.cells.size()); ++row)
        for (int column = 0; column < static_cast<int>(level.cells[row].size()); ++column)
            if (level.cells[row][column] == "Fish" && BesideAFlower(level.cells, row, column))
                problems.push_back(fmt::format("a fish in row {} hangs on a flower beside it for good", row));
    // A muncher eats the row, or the slant, in front of it, so one that faces the nearer wall finds little to eat.
    for (int row = 0; row < static_cast<int>(level.cells.size()); ++row) {
        const auto& cells = level.cells[row];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            const std::string& tile = cells[column];
            if (!tile.starts_with("PacMan")) continue;
            const int toTheLeft = column;
            const int toTheRight = static_cast<int>(cells.size()) - 1 - column;
            const bool facesLeft = tile.starts_with("PacManLeft");
            if (facesLeft ? toTheLeft < toTheRight : toTheRight < toTheLeft)
                problems.push_back(fmt::format("the {} in row {} faces the nearer wall", tile, row));
        }
    }
    for (std::size_t row = 0; row < level.cells.size(); ++row)
        if (level.cells[row].size() != static_cast<std::size_t>(kLongRow - static_cast<int>(row % 2)))
            problems.push_back(fmt::format("row {} has {} cells", row, level.cells[row].size()));
    return problems;
}

namespace {

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

std::string QuotedList(const std::vector<std::string>& items) {
    std::vector<std::string> quoted;
    for (const std::string& item : items) quoted.push_back(Quoted(item));
    return fmt::format("[{}]", fmt::join(quoted, ", "));
}

// The glyphs of the shipped levels: plain colours by their letter, the rest through the legend.
char GlyphFor(const std::string& tile, std::map<std::string, char>& legend) {
    static const std::map<std::string, char, std::less<>> kPlain{
        {"", '.'}, {"?", '?'}, {"RedBubble", 'R'}, {"BlueBubble", 'B'}, {"GreenBubble", 'G'}, {"YellowBubble", 'Y'}};
    if (const auto plain = kPlain.find(tile); plain != kPlain.end()) return plain->second;
    if (tile == "PurpleBubble") return legend.emplace(tile, 'P').first->second;
    if (tile == "OrangeBubble") return legend.emplace(tile, 'O').first->second;
    if (const auto known = legend.find(tile); known != legend.end()) return known->second;
    constexpr std::string_view kFree = "abcdefhijklmnopqstuvwxz0123456789#*+%&=@$";
    for (const char glyph : kFree)
        if (std::ranges::none_of(legend, [glyph](const auto& entry) { return entry.second == glyph; }))
            return legend.emplace(tile, glyph).first->second;
    throw std::runtime_error("a level with more kinds of tile than glyphs");
}

}  // namespace

std::string LevelText(const ComposedLevel& level) {
    const LevelPlan& plan = level.plan;
    std::map<std::string, char> legend;
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < level.cells.size(); ++row) {
        std::string text = row % 2 == 1 ? " " : "";
        for (const std::string& tile : level.cells[row]) {
            text += GlyphFor(tile, legend);
            text += ' ';
        }
        if (row % 2 == 0) text.pop_back();
        rows.push_back(Quoted(text));
    }

    std::vector<std::string> lines;
    const auto add = [&lines](std::string line) { lines.push_back(std::move(line)); };
    add(fmt::format(R"("Number": {})", plan.number));
    add(fmt::format(R"("NumBubbles": {})", level.shots));
    if (plan.board == BoardKind::Boss)
        add(R"("Type": "Boss", "LevelType": "Boss", "Boss": "Characters/Boss")");
    else if (plan.board == BoardKind::Paint)
        add(fmt::format(
            R"("Type": "PaintColor", "ColorSprite": "{0}", "PaintPositon": [{1}, {2}], "BoxIcon": "{0}-done")",
            level.picture, kPicturePlace[0], kPicturePlace[1]));
    else if (plan.hard)
        add(R"("LevelType": "Difficulties")");
    if (plan.giftBag) add(R"("openGiftBag": true)");
    if (!level.goals.empty()) {
        std::vector<std::string> goals;
        for (const Goal& goal : level.goals) {
            std::string fields = fmt::format(R"("Kind": "{}")", goal.kind);
            if (!goal.type.empty()) fields += fmt::format(R"(, "Type": "{}")", goal.type);
            if (!goal.concreteType.empty()) fields += fmt::format(R"(, "ConcreteType": "{}")", goal.concreteType);
            goals.push_back(fmt::format(R"({{{}, "Amount": {}}})", fields, goal.amount));
        }
        add(fmt::format(R"("Goals": [{}])", fmt::join(goals, ", ")));
    }
    if (!level.paint.empty()) {
        std::vector<std::string> pieces;
        for (const PaintPiece& piece : level.paint)
            pieces.push_back(fmt::format(R"({{"ColorType": "{}", "Count": {}}})", piece.colour, piece.count));
        add(fmt::format(R"("paintColors": [{}])", fmt::join(pieces, ", ")));
    }
    add(fmt::format(R"("AvailableColors": {})", QuotedList(level.colours)));
    add(fmt::format(R"("randomRange": {})", QuotedList(level.colours)));
    if (!legend.empty()) {
        std::vector<std::pair<char, std::string>> byGlyph;
        for (const auto& [tile, glyph] : legend) byGlyph.emplace_back(glyph, tile);
        std::ranges::sort(byGlyph);
        std::vector<std::string> entries;
        for (const auto& [glyph, tile] : byGlyph) entries.push_back(fmt::format(R"("{}": "{}")", glyph, tile));
        add(fmt::format(R"("Legend": {{{}}})", fmt::join(entries, ", ")));
    }
    if (level.topRow > 0) add(fmt::format(R"("TopRow": {})", level.topRow));
    if (plan.lockHeight) add(R"("lockHeight": true)");
    if (plan.board == BoardKind::Boss) {
        std::vector<std::string> weights;
        for (const std::string& colour : level.colours)
            weights.push_back(fmt::format(R"({{"_tile": "{}Bubble", "_weight": 1}})", colour));
        add(fmt::format(R"("_beatBossRefreshBubble": [{}])", fmt::join(weights, ", ")));
    }
    add(fmt::format("\"Tiles\": [\n    {}\n  ]", fmt::join(rows, ",\n    ")));
    return fmt::format("{{\n  {}\n}}\n", fmt::join(lines, ",\n  "));
}

}  // namespace orbwright::levels
