/*
 * Turns hand-drawn text files into motifs that can be stacked into a level's grid. ReadMotifs
 * finds the files and hands the text of each to ParseMotif, which goes through it line by line and
 * sorts settings from grid rows. The first mistake throws, so a caller gets either a whole set of
 * motifs or none.
 */
#include "levels/motifs.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/text_parsing.h"
#include "levels/files.h"

namespace orbwright::levels {

using engine::DataError;

namespace {

constexpr std::string_view kGlyphs = ".?12345abcdexsgvh";

}  // namespace

Motif ParseMotif(std::string_view name, std::string_view text) {
    Motif motif{.name = std::string(name)};
    bool kindSeen = false;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a newline: find then gives npos, which min cuts to the text's
        // size, and the next start lies past the end and stops the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so that comments and blank lines keep the number in
        // an error true to the file.
        ++lineNumber;
        const std::string place = fmt::format("{}:{}", name, lineNumber);
        if (line.starts_with('#')) continue;
        if (engine::Trimmed(line) == "weak") {
            motif.weak = true;
            continue;
        }
        if (line.starts_with("kind")) {
            const std::string_view value = engine::Trimmed(line.substr(4));
            const auto kind = engine::EnumFromName<MotifKind>(value);
            if (!kind) throw DataError(place, fmt::format("\"{}\" is not top, body, base, boss or paint", value));
            motif.kind = *kind;
            kindSeen = true;
            continue;
        }
        std::string cells;
        std::ranges::copy_if(line, std::back_inserter(cells), [](char glyph) { return glyph != ' ' && glyph != '\r'; });
        if (cells.empty()) continue;
        if (const auto bad = cells.find_first_not_of(kGlyphs); bad != std::string::npos)
            throw DataError(place, fmt::format("'{}' is not a motif's glyph", cells[bad]));
        // An even count of rows so far calls for a long row: the first needs 11 cells, the second
        // 11 - 1 = 10.
        const auto expected = static_cast<std::size_t>(kLongRow - static_cast<int>(motif.rows.size() % 2));
        if (cells.size() != expected)
            throw DataError(place, fmt::format("a row of {} cells where {} were expected", cells.size(), expected));
        motif.rows.push_back(std::move(cells));
    }
    if (!kindSeen) throw DataError(std::string(name), "says no kind");
    if (motif.rows.empty() || motif.rows.size() % 2 != 0)
        throw DataError(std::string(name), "needs an even number of rows, so that the next motif starts on a long row");
    return motif;
}

std::vector<Motif> ReadMotifs(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // A directory is listed in no particular order; sorting gives the same motifs in the same
    // order on every run.
    std::ranges::sort(files);
    std::vector<Motif> motifs;
    for (const auto& file : files) motifs.push_back(ParseMotif(file.stem().string(), ReadFile(file)));
    if (motifs.empty()) throw DataError(folder.string(), "holds no motifs");
    return motifs;
}

}  // namespace orbwright::levels
