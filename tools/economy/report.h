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
// Coins against day (and the level reached), with a mark where the city, the dragons and the pass cards finish.
std::string CoinsSvg(const Run& run);
// The summary table of docs/economy.md: a row every few days and the milestones.
std::string SummaryMarkdown(const Run& run);
// Replaces what stands between the two marks in the text. Throws DataError without them.
std::string WithSummary(const std::string& text, const std::string& summary);

// Problems with the balance: a stretch at no coins that never recovers, or a pile that only grows at the end.
std::vector<std::string> BalanceProblems(const Run& run);

}  // namespace orbwright::economy
