/*
 * Looks a name up by its position in a list, first as written and then with capitals and dashes
 * folded away.
 */
#include "engine/core/enum_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace orbwright::engine {
namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    for (const char letter : name) {
        // std::tolower is undefined for negative values, which a plain char may hold.
        if (letter != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return folded;
}

}  // namespace

std::optional<std::size_t> FindName(std::span<const std::string_view> names, std::string_view wanted) {
    auto match = std::ranges::find(names, wanted);
    // An exact match goes first; otherwise the first name that folds alike wins.
    if (match == names.end()) match = std::ranges::find(names, Folded(wanted), Folded);
    if (match == names.end()) return std::nullopt;
    return static_cast<std::size_t>(match - names.begin());
}

std::string OneOf(std::span<const std::string_view> names) { return fmt::format("one of {}", fmt::join(names, ", ")); }

}  // namespace orbwright::engine
