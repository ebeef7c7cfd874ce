// Lets data files name the values of an enumeration. Beside the enumeration, in its namespace, write
//     NAME_ENUM(Blend, Normal, Additive)
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_parsing.h"

namespace orbwright::engine {

template <class E>
struct EnumTable {
    std::vector<std::string_view> names;
    std::vector<E> values;
};

#define NAME_ENUM(Enum, ...)                                                                                    \
    inline const ::orbwright::engine::EnumTable<Enum>& NamesOf(Enum) {                                          \
        using enum Enum;                                                                                        \
        static const ::orbwright::engine::EnumTable<Enum> kTable{::orbwright::engine::Split(#__VA_ARGS__, ","), \
                                                                 {__VA_ARGS__}};                                \
        return kTable;                                                                                          \
    }

template <class E>
concept NamedEnum = requires(E value) { NamesOf(value); };

// Capitals and dashes do not matter: "top-left" finds TopLeft.
std::optional<std::size_t> FindName(std::span<const std::string_view> names, std::string_view wanted);
// "one of A, B, C", for error messages.
std::string OneOf(std::span<const std::string_view> names);

template <NamedEnum E>
std::span<const E> EnumValues() {
    return NamesOf(E{}).values;
}

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto& table = NamesOf(value);
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[i];
    }
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& table = NamesOf(E{});
    const auto index = FindName(table.names, name);
    return index ? std::optional(table.values[*index]) : std::nullopt;
}

}  // namespace orbwright::engine
