// What a campaign run shows: a table of its days, a chart of its coins, and a summary for the docs.
#pragma once

#include <string>
#include <vector>

#include "economy/player.h"

namespace orbwright::economy {

struct Run {
    std::uint64_t seed = 1;
    std::vector<Tally> days;
    std::vector<Milestone> milestones;
    std::vector<int> hardLevels;
    std::map<std::string, int> earnedBy;
    std::map<std::string, int> spentBy;
    // The price of one continue, the smallest purchase that matters.
    int continueCost = 100;
};

// Every few days, for the terminal.
std::string DayTable(const Run& run);
// Where the coins came from and went, largest first.
std::string FlowTable(const Run& run);
// Coins against day (and the level reached), with a line where the city, the dragons and the pass cards finish and
// their labels stacked above the chart.
std::string CoinsSvg(const Run& run);
// A milestone's label in the band above the coin chart: its row, counted from the top, and the span that it covers.
struct LabelPlace {
    int row = 0;
    float left = 0;
    float right = 0;
    // Reads leftwards from its line, so that its text ends beside it.
    bool leftwards = false;
};
// Stacks labels of these widths beside their lines at these x, within 0 to width. No two labels of a row overlap, and
// where the rows allow it no line passes through a label in a row below the one where that line starts.
std::vector<LabelPlace> StackLabels(const std::vector<float>& lines, const std::vector<float>& widths, float width);

// The summary table of docs/economy.md: a row every few days and the milestones.
std::string SummaryMarkdown(const Run& run);
// Replaces what stands between the two marks in the text. Throws DataError without them.
std::string WithSummary(const std::string& text, const std::string& summary);

// Problems with the balance: a stretch at no coins that never recovers, or a pile that only grows at the end.
std::vector<std::string> BalanceProblems(const Run& run);

}  // namespace orbwright::economy
