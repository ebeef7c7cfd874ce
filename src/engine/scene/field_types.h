// How the text of an attribute becomes a value, and how a value follows its object into a copy. To make another type
// bindable, overload ParseField for it in its own namespace.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

class WiredSignal;

// The object whose component is being read; null for data that belongs to no object.
struct FieldContext {
    Object* object = nullptr;

    // "#Name", "#Name/Child", or "#." for the object itself. Looks below the object first, then below each ancestor.
    Object& Resolve(std::string_view reference) const;
};

// Refuses an attribute's text; the reader adds the file, the line and the attribute's name.
[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view found);

// The name of a template, checked when it is read.
struct TemplateName {
    std::string name;
};

void ParseField(std::string_view text, bool& value, const FieldContext&);
void ParseField(std::string_view text, int& value, const FieldContext&);
void ParseField(std::string_view text, float& value, const FieldContext&);
void ParseField(std::string_view text, std::string& value, const FieldContext&);
// "x,y", or one number for both.
void ParseField(std::string_view text, Vec2& value, const FieldContext&);
// "x,y" or "x,y,z".
void ParseField(std::string_view text, Vec3& value, const FieldContext&);
// "#RRGGBB" or "#RRGGBBAA".
void ParseField(std::string_view text, Color& value, const FieldContext&);
void ParseField(std::string_view text, TemplateName& value, const FieldContext&);
// "Handler", "Handler(argument)" or "#Object.Handler"; several are separated by spaces.
void ParseField(std::string_view text, WiredSignal& value, const FieldContext& context);

template <NamedEnum E>
void ParseField(std::string_view text, E& value, const FieldContext&) {
    const auto named = EnumFromName<E>(text);
    if (!named) ThrowExpected(OneOf(NamesOf(value).names), text);
    value = *named;
}

template <class T>
void ParseField(std::string_view text, Ref<T>& value, const FieldContext& context) {
    Object& target = context.Resolve(text);
    if constexpr (std::same_as<T, Object>) {
        value = target;
    } else {
        value = target.Get<T>();
        if (!value) ThrowExpected("an object with the component that this field holds", text);
    }
}

template <class T>
void ParseField(std::string_view text, std::optional<T>& value, const FieldContext& context) {
    ParseField(text, value.emplace(), context);
}

// Items are separated by spaces, or by "|" when there is one. "-" leaves an item at its default.
std::vector<std::string_view> SplitListField(std::string_view text);

template <class T>
void ParseField(std::string_view text, std::vector<T>& value, const FieldContext& context) {
    value.clear();
    for (const std::string_view piece : SplitListField(text)) {
        T item{};
        if (piece != "-") ParseField(piece, item, context);
        value.push_back(std::move(item));
    }
}

template <class T, std::size_t N>
void ParseField(std::string_view text, std::array<T, N>& value, const FieldContext& context) {
    std::vector<T> items;
    ParseField(text, items, context);
    if (items.size() != N) ThrowExpected(std::to_string(N) + " items", text);
    std::ranges::move(items, value.begin());
}

// From the parts of an original to the parts of its copy. What lies outside the original maps to itself.
class CopyMap {
public:
    virtual ~CopyMap() = default;
    virtual Object* Map(Object* original) const = 0;
    virtual Component* Map(Component* original) const = 0;
};

template <class T>
void RemapField(T& /*value*/, const CopyMap& /*map*/) {}

void RemapField(WiredSignal& value, const CopyMap& map);

template <class T>
void RemapField(Ref<T>& value, const CopyMap& map) {
    value = static_cast<T*>(map.Map(value.Get()));
}

template <class T>
void RemapField(std::optional<T>& value, const CopyMap& map) {
    if (value) RemapField(*value, map);
}

template <class T>
void RemapField(std::vector<T>& value, const CopyMap& map) {
    if constexpr (!std::is_arithmetic_v<T>) {
        for (T& item : value) RemapField(item, map);
    }
}

template <class T, std::size_t N>
void RemapField(std::array<T, N>& value, const CopyMap& map) {
    for (T& item : value) RemapField(item, map);
}

}  // namespace orbwright::engine
