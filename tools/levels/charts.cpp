/*
 * Turns measured level results and level files into two SVG texts, built by appending elements to
 * one string and returned to the caller. Boards come from ReadBoard, which reduces a level file to
 * rows of single-character cells and a legend, and SheetSvg draws those cells as circles coloured
 * by Paint. ChartSvg works apart from the boards, from the results alone. In both pictures later
 * elements cover earlier ones, so the order of appending matters.
 */
#include "levels/charts.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/json.h"
#include "levels/manifest.h"

namespace orbwright::levels {

namespace {

constexpr std::string_view kBackground = "#fff8ee";

// The fixed glyphs are settled before the legend is asked, so a legend entry for R, B, G, Y or ?
// has no effect here. Any other glyph goes by the words in its tile name, and white stands for one
// that is unlisted or matches no word.
std::string_view Paint(char glyph, const std::map<char, std::string>& legend) {
    struct Swatch {
        std::string_view word;
        std::string_view colour;
    };
    // The order counts twice: the switch picks the first four by index, and the search below takes
    // the first word found. A tile named BlueRedBubble is drawn red, because Red comes before Blue
    // here.
    static constexpr Swatch kSwatches[] = {{"Red", "#e8453c"},    {"Blue", "#3d7de0"},   {"Green", "#4cb848"},
                                           {"Yellow", "#f4c430"}, {"Purple", "#9b59d0"}, {"Orange", "#f08a24"},
                                           {"Stone", "#8a8178"},  {"Iron", "#4d5560"}};
    switch (glyph) {
        case 'R': return kSwatches[0].colour;
        case 'B': return kSwatches[1].colour;
        case 'G': return kSwatches[2].colour;
        case 'Y': return kSwatches[3].colour;
        case '?': return "#c9c2ba";
        default: break;
    }
    const auto entry = legend.find(glyph);
    if (entry == legend.end()) return "#ffffff";
    for (const Swatch& swatch : kSwatches)
        if (entry->second.find(swatch.word) != std::string::npos) return swatch.colour;
    return "#ffffff";
}

}  // namespace

// Gives the cells as the file spells them, with the dots of empty cells kept, so that a
// character's index in a row is its column.
Board ReadBoard(int level, const std::filesystem::path& file) {
    const engine::Json json = engine::Json::Parse(ReadFile(file), file.string());
    Board board{.level = level};
    for (const engine::Json& row : json["Tiles"].Items()) {
        std::string cells;
        // Spaces only set the glyphs apart and indent the short rows: " R . B" becomes "R.B".
        for (const char glyph : row.As<std::string>())
            if (glyph != ' ') cells += glyph;
        board.rows.push_back(std::move(cells));
    }
    // The legend may be absent, as LevelText leaves it out when no tile needs it. Keys that are
    // not exactly one char long are passed over.
    if (const auto legend = json.Find("Legend"))
        for (const auto& [glyph, tile] : legend->Members())
            if (glyph.size() == 1) board.legend[glyph[0]] = tile.As<std::string>();
    return board;
}

std::string SheetSvg(const std::vector<Board>& boards) {
    constexpr int kPerRow = 25;
    constexpr float kCell = 6;
    // Rows lie about half the square root of three of a cell apart, so that a circle is as far
    // from its neighbours in the next row as from those beside it.
    constexpr float kRowStep = kCell * 0.87F;
    // Deeper boards are cut off here, and an arrow after the number marks them.
    constexpr int kShownRows = 18;
    constexpr float kWidth = kCell * 11 + 10;
    constexpr float kHeight = kRowStep * kShownRows + 24;
    // Rounds up: 25 boards take one line and 26 take two, while an empty list gives a sheet of no
    // height.
    const int lines = (static_cast<int>(boards.size()) + kPerRow - 1) / kPerRow;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif">)"
        "\n<rect width=\"100%\" height=\"100%\" fill=\"{2}\"/>\n",
        kPerRow * kWidth, lines * kHeight, kBackground);
    for (std::size_t index = 0; index < boards.size(); ++index) {
        const Board& board = boards[index];
        const std::size_t column = index % kPerRow;
        const std::size_t line = index / kPerRow;
        const float left = static_cast<float>(column) * kWidth + 5;
        const float top = static_cast<float>(line) * kHeight;
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="10" fill="#5a4a3a">{}{}</text>)"
                           "\n",
                           left, top + 11, board.level, board.rows.size() > kShownRows ? " \u2195" : "");
        for (std::size_t row = 0; row < board.rows.size() && row < kShownRows; ++row) {
            // Odd rows sit half a cell to the right, as the short rows do on the board.
            const float shift = row % 2 == 1 ? kCell / 2 : 0;
            for (std::size_t column = 0; column < board.rows[row].size(); ++column) {
                const char glyph = board.rows[row][column];
                if (glyph == '.') continue;
                svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)",
                                   left + shift + static_cast<float>(column) * kCell + kCell / 2,
                                   top + 16 + static_cast<float>(row) * kRowStep + kCell / 2, kCell * 0.46F,
                                   Paint(glyph, board.legend));
            }
        }
        svg += '\n';
    }
    return svg + "</svg>\n";
}

std::string ChartSvg(const std::vector<LevelResult>& results) {
    constexpr float kStep = 4;
    constexpr float kLeft = 50;
    constexpr float kPanel = 120;
    constexpr float kGap = 30;
    // An empty list is given the width of one level.
    const float width = kLeft + kStep * static_cast<float>(std::max<std::size_t>(results.size(), 1)) + 20;
    // Starting at ten keeps the divisor in shotY above zero, even without results; taking in both
    // spent shots and budgets keeps line and dots inside the panel.
    int mostShots = 10;
    for (const LevelResult& result : results) mostShots = std::max({mostShots, result.medianSpent, result.budget});
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif" font-size="11">)"
        "\n<rect width=\"100%\" height=\"100%\" fill=\"{2}\"/>\n",
        width, 3 * (kPanel + kGap) + 30, kBackground);
    const std::array<std::string_view, 3> titles{
        "win rate (hard levels red)", "shots spent (line) and budget (dots)",
        "stars of the wins: three (gold, from the foot), two, one (pale), none (red); the dashes mark a third"};
    // The panels begin at 30, 180 and 330 and stand on 150, 300 and 450; the loop over the results
    // works out the same tops again, so both must change together.
    for (int panel = 0; panel < 3; ++panel) {
        const float top = kGap + static_cast<float>(panel) * (kPanel + kGap);
        svg += fmt::format(R"(<text x="{}" y="{}" fill="#5a4a3a">{}</text>)"
                           "\n<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#b9a58f\"/>\n",
                           kLeft, top - 8, titles[panel], kLeft, top + kPanel, width - 20, top + kPanel);
    }
    // Columns follow the position in the results, not the level number: a skipped level leaves no
    // gap.
    const auto x = [&](std::size_t index) { return kLeft + static_cast<float>(index) * kStep; };
    // The win rate that an ordinary level must reach, and a hard one.
    const float winTop = kGap;
    // SVG's y grows downwards, hence one minus the rate: 0.9 lies at 30 + 12 = 42.
    for (const float line : {0.5F, 0.2F, 0.9F})
        svg += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#d9c8b4" stroke-dasharray="3 3"/>)"
                           "\n",
                           kLeft, winTop + kPanel * (1 - line), width - 20, winTop + kPanel * (1 - line));
    // Gathers the points of all levels, so that the line is one element, drawn after the loop over
    // the bars and dots.
    std::string shotsLine;
    for (std::size_t index = 0; index < results.size(); ++index) {
        const LevelResult& result = results[index];
        const float height = kPanel * result.winRate;
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{}" height="{:.1f}" fill="{}"/>)", x(index),
                           winTop + kPanel - height, kStep - 1, height, result.hard ? "#c0392b" : "#3d7de0");
        const float shotsTop = kGap * 2 + kPanel;
        // Covers that give shots back can leave a win with more than it started with: it spent none.
        const auto shotY = [&](int shots) {
            return shotsTop + kPanel * (1 - static_cast<float>(std::max(shots, 0)) / mostShots);
        };
        shotsLine += fmt::format("{:.1f},{:.1f} ", x(index) + kStep / 2, shotY(result.medianSpent));
        svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="1.2" fill="#5a4a3a"/>)", x(index) + kStep / 2,
                           shotY(result.budget));
        const float starsTop = kGap * 3 + kPanel * 2;
        // Three stars from the foot of the panel, so that their share reads against the line of a third.
        constexpr std::array<std::string_view, 4> kStarColours{"#e8453c", "#f3e2c0", "#e6a23c", "#f4c430"};
        float below = starsTop + kPanel;
        // The test comes before the decrement, so the body sees 3, 2, 1 and 0 and the unsigned
        // counter is never used after it wraps.
        for (std::size_t stars = kStarColours.size(); stars-- > 0;) {
            const float height = kPanel * result.starShare[stars];
            if (height <= 0) continue;
            // A rect is placed by its upper edge, so the edge moves up first: a share of 0.5 spans
            // 450 to 390, and a following 0.25 reaches 360.
            below -= height;
            svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{}" height="{:.1f}" fill="{}"/>)", x(index), below,
                               kStep - 1, height, kStarColours[stars]);
        }
        svg += '\n';
        if (result.level % 10 == 0)
            svg += fmt::format(R"(<text x="{:.1f}" y="{}" fill="#5a4a3a" text-anchor="middle">{}</text>)"
                               "\n",
                               x(index), 3 * (kPanel + kGap) + 15, result.level);
    }
    svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="#4cb848" stroke-width="1.2"/>)"
                       "\n",
                       shotsLine);
    // Two thirds down the panel, at 410, which the lowest bar reaches when a third of the wins
    // earned three stars. It is drawn last so that the bars do not hide it.
    const float thirdY = kGap * 3 + kPanel * 2 + kPanel * 2 / 3;
    svg += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#5a4a3a" stroke-dasharray="4 3"/>)"
                       "\n",
                       kLeft, thirdY, width - 20, thirdY);
    return svg + "</svg>\n";
}

}  // namespace orbwright::levels
