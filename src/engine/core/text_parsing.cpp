/*
 * Cuts text into trimmed views and reads numbers out of text; the views point into the caller's
 * text, which must outlive them.
 */
#include "engine/core/text_parsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orbwright::engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" fails on stop != end, while
    // blank or out-of-range text sets the error. For floats it accepts "inf" and "nan", which the
    // finite test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto end = std::min(text.find_first_of(separators), text.size());
        if (const auto piece = Trimmed(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // The separator goes too; the clamp is for the last piece, which may have none after it.
        // "a, ,b" split at commas gives "a" and "b".
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace orbwright::engine
