#include "economy/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "engine/core/errors.h"

namespace orbwright::economy {
namespace {

constexpr std::string_view kBeginMark = "<!-- summary: written by build/economy -->";
constexpr std::string_view kEndMark = "<!-- end of summary -->";

bool IsFinish(const Milestone& milestone) {
    return milestone.what.starts_with("the whole city") || milestone.what.starts_with("four dragons") ||
           milestone.what.starts_with("pass card") || milestone.what.starts_with("level 350");
}

// About a dozen days, evenly spread, and the last.
std::vector<Tally> Sampled(const std::vector<Tally>& days) {
    constexpr std::size_t kRows = 12;
    const std::size_t step = std::max<std::size_t>(1, days.size() / kRows);
    std::vector<Tally> rows;
    for (std::size_t index = 0; index < days.size(); ++index)
        if (index % step == 0 || index + 1 == days.size()) rows.push_back(days[index]);
    return rows;
}

}  // namespace

std::string DayTable(const Run& run) {
    std::string table = " day  level  coins  earned  spent  books  keys  dragons  buildings  cards\n";
    for (const Tally& day : Sampled(run.days))
        table +=
            fmt::format("{:4}  {:5}  {:5}  {:6}  {:5}  {:5}  {:4}  {:7}  {:9}  {:5}\n", day.day, day.level, day.coins,
                        day.earned, day.spent, day.books, day.keys, day.dragons, day.buildings, day.passCards);
    return table;
}

namespace {

std::vector<std::pair<std::string, int>> Largest(const std::map<std::string, int>& flows) {
    std::vector<std::pair<std::string, int>> sorted(flows.begin(), flows.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

}  // namespace

std::string FlowTable(const Run& run) {
    std::string table;
    for (const auto& [title, flows] : {std::pair{"earned", &run.earnedBy}, std::pair{"spent", &run.spentBy}}) {
        int total = 0;
        for (const auto& [source, coins] : *flows) total += coins;
        table += fmt::format("{} {} coins:\n", title, total);
        for (const auto& [source, coins] : Largest(*flows))
            table += fmt::format("  {:>6}  {:3.0f}%  {}\n", coins, 100.0 * coins / std::max(1, total), source);
    }
    return table;
}

namespace {

// From a line to its label's text, and the least room between two labels or a label and a line that passes it.
constexpr float kLabelGap = 4;
constexpr float kLabelRoom = 8;

bool Apart(float left, float right, float otherLeft, float otherRight) {
    return right + kLabelRoom <= otherLeft || otherRight + kLabelRoom <= left;
}

bool Passes(float line, const LabelPlace& label) {
    return line >= label.left - kLabelRoom && line <= label.right + kLabelRoom;
}

// A place for a label: beside the labels of a row, or in a row of its own pushed in above that row.
struct Seat {
    LabelPlace label;
    bool ownRow = false;
};

// How many lines would cross the label there, or cross through others because of it: a line from a row above that
// passes through it, or its own line passing through a label below. None if a label of its row is in its way.
std::optional<int> Crossings(const Seat& seat, float line, const std::vector<LabelPlace>& placed,
                             const std::vector<float>& lines) {
    const LabelPlace& label = seat.label;
    int crossings = 0;
    for (std::size_t other = 0; other < placed.size(); ++other) {
        const LabelPlace& there = placed[other];
        const int row = there.row + (seat.ownRow && there.row >= label.row ? 1 : 0);
        if (row == label.row && !Apart(label.left, label.right, there.left, there.right)) return std::nullopt;
        // Milestones of one day share their line.
        if (std::abs(lines[other] - line) < 1) continue;
        if (row < label.row && Passes(lines[other], label)) ++crossings;
        if (row > label.row && Passes(line, there)) ++crossings;
    }
    return crossings;
}

// The seat with the fewest crossings, then the one that makes the stack least tall, then the highest: a label whose
// line would pass through those below it goes in above them.
Seat BestSeat(const std::vector<LabelPlace>& sides, float line, const std::vector<LabelPlace>& placed,
              const std::vector<float>& lines) {
    int rows = 0;
    for (const LabelPlace& label : placed) rows = std::max(rows, label.row + 1);
    std::optional<Seat> best;
    std::tuple<int, bool, int> least;
    for (const LabelPlace& side : sides) {
        for (int row = 0; row <= rows; ++row) {
            for (const bool ownRow : {false, true}) {
                Seat seat{side, ownRow};
                seat.label.row = row;
                const std::optional<int> crossings = Crossings(seat, line, placed, lines);
                if (!crossings) continue;
                const std::tuple cost{*crossings, ownRow || row == rows, row};
                if (!best || cost < least) std::tie(best, least) = std::pair{seat, cost};
            }
        }
    }
    // A row of its own at the bottom is never in another label's way.
    return *best;
}

}  // namespace

std::vector<LabelPlace> StackLabels(const std::vector<float>& lines, const std::vector<float>& widths, float width) {
    std::vector<LabelPlace> placed;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float line = lines[index];
        // Each side, the one towards the middle first; a side that would run off the chart only if both do.
        std::vector<LabelPlace> sides;
        for (const bool leftwards : {line > width / 2, line <= width / 2}) {
            const float left = leftwards ? line - kLabelGap - widths[index] : line + kLabelGap;
            sides.push_back({.left = left, .right = left + widths[index], .leftwards = leftwards});
        }
        const auto inside = [&](const LabelPlace& side) { return side.left >= 0 && side.right <= width; };
        if (std::ranges::any_of(sides, inside)) std::erase_if(sides, std::not_fn(inside));

        const Seat seat = BestSeat(sides, line, placed, lines);
        if (seat.ownRow)
            for (LabelPlace& label : placed)
                if (label.row >= seat.label.row) ++label.row;
        placed.push_back(seat.label);
    }
    return placed;
}

std::string CoinsSvg(const Run& run) {
    constexpr float kWidth = 960;
    constexpr float kLeft = 70;
    constexpr float kRight = 30;
    constexpr float kBottom = 50;
    constexpr float kPlotHeight = 320;
    // The title, then the milestones' labels in rows, then the levels along the top of the plot.
    constexpr float kBandTop = 28;
    constexpr float kRowHeight = 15;
    constexpr float kLevelsHeight = 22;
    // A little wider than a letter of the common sans-serif faces at this size, so that a label's span holds its text.
    constexpr float kLetterWidth = 6.2F;
    const int days = std::max<int>(1, static_cast<int>(run.days.size()));
    const auto x = [&](int day) { return kLeft + (kWidth - kLeft - kRight) * static_cast<float>(day) / days; };

    std::vector<std::string> texts;
    std::vector<float> lines;
    std::vector<float> widths;
    for (const Milestone& milestone : run.milestones) {
        if (!IsFinish(milestone)) continue;
        texts.push_back(fmt::format("{} (level {})", milestone.what, milestone.level));
        lines.push_back(x(milestone.day));
        widths.push_back(kLetterWidth * static_cast<float>(texts.back().size()));
    }
    const std::vector<LabelPlace> labels = StackLabels(lines, widths, kWidth);
    int rows = 0;
    for (const LabelPlace& label : labels) rows = std::max(rows, label.row + 1);
    const float bandBottom = kBandTop + kRowHeight * static_cast<float>(rows);
    const float top = bandBottom + kLevelsHeight;
    const float height = top + kPlotHeight + kBottom;

    int most = 500;
    for (const Tally& day : run.days) most = std::max(most, day.coins);
    most = (most + 499) / 500 * 500;
    const auto y = [&](int coins) {
        return top + kPlotHeight - kPlotHeight * static_cast<float>(coins) / static_cast<float>(most);
    };
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif" font-size="12">)"
        "\n<rect width=\"100%\" height=\"100%\" fill=\"#fff8ee\"/>\n"
        R"(<text x="{2}" y="20" font-size="15" fill="#5a4a3a">Coins at the end of each day (seed {3}); the level reached along the top</text>)"
        "\n",
        kWidth, height, kLeft, run.seed);
    for (int coins = 0; coins <= most; coins += most / 5) {
        svg += fmt::format(R"(<line x1="{}" x2="{}" y1="{:.1f}" y2="{:.1f}" stroke="#e6dccb"/>)"
                           R"(<text x="{}" y="{:.1f}" text-anchor="end" fill="#7a6a5a">{}</text>)"
                           "\n",
                           kLeft, kWidth - kRight, y(coins), y(coins), kLeft - 6, y(coins) + 4, coins);
    }
    const int step = std::max(1, days / 12);
    for (int index = 0; index < days; index += step) {
        const Tally& day = run.days[static_cast<std::size_t>(index)];
        svg += fmt::format(R"(<text x="{0:.1f}" y="{1}" text-anchor="middle" fill="#7a6a5a">{2}</text>)"
                           R"(<text x="{0:.1f}" y="{3}" text-anchor="middle" fill="#3d7de0">{4}</text>)"
                           "\n",
                           x(day.day), top + kPlotHeight + 18, day.day, top - 8, day.level);
    }
    svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle" fill="#7a6a5a">day</text>)"
                       "\n",
                       (kWidth + kLeft) / 2, height - 10);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const LabelPlace& label = labels[index];
        const float at = lines[index];
        const float baseline = kBandTop + kRowHeight * static_cast<float>(label.row) + 12;
        // The line leaves off across the levels along the top, so that it strikes through none of them.
        constexpr auto kDashed =
            R"(<line x1="{0:.1f}" x2="{0:.1f}" y1="{1}" y2="{2}" stroke="#9b59d0" stroke-dasharray="4 3"/>)";
        if (baseline + 4 < bandBottom) svg += fmt::format(kDashed, at, baseline + 4, bandBottom);
        svg += fmt::format(kDashed, at, top, top + kPlotHeight);
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="{}" fill="#9b59d0">{}</text>)"
                           "\n",
                           label.leftwards ? at - kLabelGap : at + kLabelGap, baseline,
                           label.leftwards ? "end" : "start", texts[index]);
    }
    std::string points;
    for (const Tally& day : run.days) points += fmt::format("{:.1f},{:.1f} ", x(day.day), y(day.coins));
    svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="#f08a24" stroke-width="2.5"/>)"
                       "\n</svg>\n",
                       points);
    return svg;
}

std::string SummaryMarkdown(const Run& run) {
    // Only a run whose hub still answered after the last level, with no fault counted, gets this far.
    std::string text = fmt::format(
        "Seed {}: {} days to win level 350. After it the map, its Play button and the city still answered, and the "
        "game counted no fault.\n\n",
        run.seed, run.days.size());
    text += "| day | level | coins | earned | spent | books | keys | dragons | buildings | cards |\n";
    text += "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const Tally& day : Sampled(run.days))
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", day.day, day.level, day.coins,
                            day.earned, day.spent, day.books, day.keys, day.dragons, day.buildings, day.passCards);
    for (const auto& [title, flows] : {std::pair{"Earned", &run.earnedBy}, std::pair{"Spent", &run.spentBy}}) {
        int total = 0;
        for (const auto& [source, coins] : *flows) total += coins;
        text += fmt::format("\n| {} | coins | share |\n|---|---:|---:|\n", title);
        for (const auto& [source, coins] : Largest(*flows))
            text += fmt::format("| {} | {} | {:.0f}% |\n", source, coins, 100.0 * coins / std::max(1, total));
        text += fmt::format("| all | {} | |\n", total);
    }
    text += "\n| day | level | on the way |\n|---:|---:|---|\n";
    for (const Milestone& milestone : run.milestones)
        text += fmt::format("| {} | {} | {} |\n", milestone.day, milestone.level, milestone.what);
    if (!run.hardLevels.empty()) {
        text += "\nLevels lost ten times in a row or more before the player won them:";
        for (const int level : run.hardLevels) text += fmt::format(" {}", level);
        text += ".\n";
    }
    return text;
}

std::string WithSummary(const std::string& text, const std::string& summary) {
    const std::size_t begin = text.find(kBeginMark);
    const std::size_t end = text.find(kEndMark);
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        throw DataError("docs/economy.md", fmt::format("expected the marks \"{}\" and \"{}\"", kBeginMark, kEndMark));
    return text.substr(0, begin + kBeginMark.size()) + "\n" + summary + text.substr(end);
}

std::vector<std::string> BalanceProblems(const Run& run) {
    std::vector<std::string> problems;
    if (run.days.empty()) return problems;
    const int continueCost = run.continueCost;
    // Dry for good: the last week below the price of one continue.
    constexpr std::size_t kWeek = 7;
    if (run.days.size() > kWeek &&
        std::all_of(run.days.end() - kWeek, run.days.end(), [&](const Tally& day) { return day.coins < continueCost; }))
        problems.push_back(fmt::format("the coins stay below {} for the last week", continueCost));
    // A pile that nothing spends: the last third of the campaign spends less than a quarter of what it earns while
    // the balance ends far above every price.
    const std::size_t third = run.days.size() * 2 / 3;
    int earned = 0;
    int spent = 0;
    for (std::size_t index = third; index < run.days.size(); ++index) {
        earned += run.days[index].earned;
        spent += run.days[index].spent;
    }
    constexpr int kPileInContinues = 30;
    if (run.days.back().coins > kPileInContinues * continueCost && spent * 4 < earned)
        problems.push_back(fmt::format("the last third earns {} and spends only {}, leaving {}", earned, spent,
                                       run.days.back().coins));
    return problems;
}

}  // namespace orbwright::economy
