// The pictures that a report draws: a chart of how the bot fared, and a contact sheet of the boards.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orbwright::levels {

struct LevelResult {
    int level = 0;
    bool hard = false;
    // A boss or a picture, whose shots follow its fixed stars rather than its place in the wave.
    bool bossOrPicture = false;
    int budget = 0;
    float winRate = 0;
    // The median of the shots that the wins spent of the budget.
    int medianSpent = 0;
    // The mean of the wins, and the share of the wins that earned no star, one, two and three.
    float stars = 0;
    std::array<float, 4> starShare{};
};

// Win rate, shots used against the budget, and stars, level by level.
std::string ChartSvg(const std::vector<LevelResult>& results);

struct Board {
    int level = 0;
    std::vector<std::string> rows;
    std::map<char, std::string> legend;
};

// Each board drawn small, with its number.
std::string SheetSvg(const std::vector<Board>& boards);

// Reads the grid of a level file. Throws DataError.
Board ReadBoard(int level, const std::filesystem::path& file);

}  // namespace orbwright::levels
