// Strict reading of numbers and lists out of text: anything left over makes the result empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orbwright::engine {

std::string_view Trimmed(std::string_view text);
// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace orbwright::engine
