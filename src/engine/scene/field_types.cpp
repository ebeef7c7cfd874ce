/*
 * Parses the text of template fields into typed values and resolves references to other objects.
 * The parsers either set the value or throw through ThrowExpected, leaving the value untouched on
 * failure. References are looked up by FieldContext::Resolve, which searches ever larger parts of
 * the tree around the object.
 */
#include "engine/scene/field_types.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace orbwright::engine {
namespace {

// Every piece must be a number and their count must lie within the limits. An error quotes the
// whole text and not just the bad piece.
std::vector<float> ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most, std::string_view form) {
    std::vector<float> numbers;
    for (const std::string_view piece : Split(text, ",")) {
        const auto number = ParseFloat(piece);
        if (!number) ThrowExpected(form, text);
        numbers.push_back(*number);
    }
    if (numbers.size() < fewest || numbers.size() > most) ThrowExpected(form, text);
    return numbers;
}

// Where the path ends if it starts at this object; else null.
Object* Follow(Object& object, std::string_view path) {
    const auto slash = path.find('/');
    // For "Panel/Title" this compares "Panel" with the object's name and leaves "Title" to the
    // object's own Find.
    if (object.Name() != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1)).Get();
}

// The shallowest match below `top`, or else `top` itself: an included template's parts come before the name it was
// given.
Object* FindNearest(Object& top, std::string_view path) {
    // Goes down one generation at a time. A generation is searched to its end even after a match,
    // because a second match at the same depth is ambiguous and throws. Deeper matches are not
    // looked at.
    for (std::vector<Object*> generation{&top}; !generation.empty();) {
        Object* found = nullptr;
        std::vector<Object*> next;
        for (Object* object : generation) {
            for (const auto& child : object->ChildView()) next.push_back(child.get());
            // `top` is left for the last line, after all its descendants.
            Object* match = object != &top ? Follow(*object, path) : nullptr;
            if (match == nullptr) continue;
            if (found != nullptr) {
                throw std::invalid_argument(
                    fmt::format("\"#{}\" could be {} or {}", path, found->Path(), match->Path()));
            }
            found = match;
        }
        if (found != nullptr) return found;
        generation = std::move(next);
    }
    return Follow(top, path);
}

}  // namespace

// Looks below the object, then at the object itself, then does the same from its parent and on up
// to the root. The nearest match therefore hides others of that name further out. An ambiguous
// name throws at once instead of trying the next parent.
Object& FieldContext::Resolve(std::string_view reference) const {
    if (object == nullptr || !reference.starts_with('#')) ThrowExpected("a reference such as #Name", reference);
    if (reference == "#.") return *object;
    for (Object* from = object; from != nullptr; from = from->parent) {
        if (Object* found = FindNearest(*from, reference.substr(1))) return *found;
    }
    ThrowExpected("the name of an object in the template", reference);
}

// The exception says nothing of where the text came from; a caller that knows the place must add
// it, as ReadColor does for text styles.
void ThrowExpected(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(fmt::format("expected {}, found \"{}\"", expected, found));
}

std::vector<std::string_view> SplitListField(std::string_view text) {
    // One bar anywhere makes bars the separators for the whole list.
    return text.find('|') != std::string_view::npos ? Split(text, "|") : Split(text);
}

void ParseField(std::string_view text, bool& value, const FieldContext&) {
    // Only these two exact words are accepted, so "True" and "1" are refused.
    if (text != "true" && text != "false") ThrowExpected("true or false", text);
    value = text == "true";
}

void ParseField(std::string_view text, int& value, const FieldContext&) {
    const auto number = ParseInt(text);
    if (!number) ThrowExpected("a whole number", text);
    value = *number;
}

void ParseField(std::string_view text, float& value, const FieldContext&) {
    value = ParseNumbers(text, 1, 1, "a number")[0];
}

void ParseField(std::string_view text, std::string& value, const FieldContext&) { value = text; }

void ParseField(std::string_view text, Vec2& value, const FieldContext&) {
    const auto numbers = ParseNumbers(text, 1, 2, "x,y or one number");
    // With one number, front and back are the same element, so "2" gives (2, 2).
    value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Vec3& value, const FieldContext&) {
    auto numbers = ParseNumbers(text, 2, 3, "x,y or x,y,z");
    // A missing z becomes 0.
    numbers.resize(3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ParseField(std::string_view text, Color& value, const FieldContext&) {
    constexpr std::string_view kOpaque = "#RRGGBB";
    constexpr std::string_view kWithAlpha = "#RRGGBBAA";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length check leaves at most eight hex digits, which fit in 32 bits. It also comes before
    // the conversion, which skips the first character and so needs one to be there.
    const bool shaped = text.starts_with('#') && (text.size() == kOpaque.size() || text.size() == kWithAlpha.size());
    // Parsing has to reach the end, or a stray character such as in "#12G456" would pass
    // unnoticed.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        ThrowExpected("#RRGGBB or #RRGGBBAA", text);
    // The last two of eight digits are the alpha: "#FF000080" gives the colour FF0000 and 128 /
    // 255, about 0.5.
    value =
        text.size() == kOpaque.size() ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

void ParseField(std::string_view text, TemplateName& value, const FieldContext&) {
    // The name is checked here, so an unknown template is refused when the field is parsed.
    if (!TemplateExists(text)) ThrowExpected("the name of a template", text);
    value.name = text;
}

}  // namespace orbwright::engine
