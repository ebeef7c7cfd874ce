// Reading and writing JSON. Each value knows its place, so bad data is refused with the file, the key and what was
// expected. A record becomes readable by having a member `void Read(const Json&)`; keys that it does not ask for are
// refused.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"

namespace orbwright::engine {

class Json {
public:
    // Everything in this class throws DataError.
    static Json Parse(std::string_view text, std::string_view sourceName);
    // The topmost asset with this path, if there is one. Assets are written by hand, and one that gives a key twice
    // in an object is refused.
    static std::optional<Json> Load(std::string_view path);
    // The shipped asset, with the versions in the other asset folders applied to it as merge patches.
    static Json LoadPatched(std::string_view path);

    bool IsNull() const;
    bool IsString() const;
    bool IsObject() const;

    // A member that is null counts as absent.
    std::optional<Json> Find(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;
    void RefuseUnaskedKeys() const;

    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    // An absent key leaves the value as it is.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (const auto member = Find(key)) ReadJson(*member, value);
    }

    std::string Dump() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    // "expected ..., found ..."
    [[noreturn]] void FailExpecting(std::string_view expected) const;
    // Fails at that key, present or not, unless the condition holds.
    void Expect(bool condition, std::string_view key, std::string_view expected) const;

private:
    struct Node;
    friend void ReadJson(const Json& json, bool& value);
    friend void ReadJson(const Json& json, std::int64_t& value);
    friend void ReadJson(const Json& json, double& value);
    friend void ReadJson(const Json& json, std::string& value);

    explicit Json(std::shared_ptr<Node> of) : node(std::move(of)) {}

    std::shared_ptr<Node> node;
};

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
// [x, y]
void ReadJson(const Json& json, Vec2& value);

template <NamedEnum E>
void ReadJson(const Json& json, E& value) {
    const auto named = json.IsString() ? EnumFromName<E>(json.As<std::string>()) : std::nullopt;
    if (!named) json.FailExpecting(OneOf(NamesOf(value).names));
    value = *named;
}

template <class T>
    requires requires(T record, const Json& json) { record.Read(json); }
void ReadJson(const Json& json, T& record) {
    record.Read(json);
    json.RefuseUnaskedKeys();
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
    value = json.As<T>();
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& list) {
    list.clear();
    for (const Json& item : json.Items()) list.push_back(item.As<T>());
}

template <class T, std::size_t N>
void ReadJson(const Json& json, std::array<T, N>& list) {
    auto items = json.As<std::vector<T>>();
    if (items.size() != N) json.FailExpecting("a list of " + std::to_string(N));
    std::ranges::move(items, list.begin());
}

// One value as compact JSON text. Bytes that are not UTF-8 are replaced.
class JsonText {
public:
    JsonText() = default;
    JsonText(bool value) : text(value ? "true" : "false") {}
    JsonText(int value) : text(std::to_string(value)) {}
    JsonText(std::int64_t value) : text(std::to_string(value)) {}
    JsonText(float value);
    JsonText(double value);
    JsonText(std::string_view value);
    JsonText(const std::string& value) : JsonText(std::string_view(value)) {}
    JsonText(const char* value) : JsonText(std::string_view(value)) {}

    template <class T>
    JsonText(const std::vector<T>& items) : text("[]") {
        for (const T& item : items) Append(JsonText(item).text);
    }

    static JsonText Object(std::initializer_list<std::pair<std::string_view, JsonText>> members = {});
    // Adds a member at the end of an object.
    JsonText& Add(std::string_view key, const JsonText& value);

    const std::string& Dump() const { return text; }

private:
    void Append(std::string_view entry);

    std::string text = "null";
};

}  // namespace orbwright::engine
