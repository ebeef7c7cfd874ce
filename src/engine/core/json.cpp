/*
 * Parses text into one shared, unchanging document and hands out Json values that point into it,
 * each with its source and path for error messages. A KeyWatch follows the parse and refuses what
 * the finished document could not show. Find records the keys that it is asked for, and
 * RefuseUnaskedKeys compares the members with that record, so it has to run after the reads and on
 * the same node. The ReadJson overloads check type and range before they convert. JsonText goes
 * the other way and builds text piece by piece.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/asset_files.h"
#include "engine/core/errors.h"

namespace orbwright::engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
constexpr std::size_t kLongestQuotation = 60;

// Bad UTF-8 is replaced because the library would otherwise throw, and this also runs while an
// error message is being built.
std::string DumpOf(const Document& value) { return value.dump(-1, ' ', false, Document::error_handler_t::replace); }

// Whether a key given twice in one object is refused. The document would keep only the last of them, which in a
// file that people edit is a mistake: a merge that left both, say.
enum class RepeatedKeys { Kept, Refused };

// Follows the parse from event to event, for what the document itself no longer shows. Paths are written as Json
// writes them: "PassCards[1].Stages".
class KeyWatch {
public:
    KeyWatch(std::string_view sourceName, RepeatedKeys repeated) : sourceName(sourceName), repeated(repeated) {}

    bool operator()(int depth, Document::parse_event_t event, const Document& parsed) {
        using enum Document::parse_event_t;
        // A DataError is not one of the library's exceptions, so it passes through the catch in
        // ParseDocument unchanged.
        if (depth > kDeepestNesting) throw DataError(sourceName, "values are nested too deeply");
        switch (event) {
            case object_start:
            case array_start:
                // Counted in the enclosing level before the new one is opened, so that paths
                // inside it carry the right index.
                CountItem();
                open.push_back({.isObject = event == object_start});
                break;
            case object_end:
            case array_end: open.pop_back(); break;
            case key: {
                Level& object = open.back();
                object.key = parsed.get<std::string>();
                // The key is stored before this check, so Path() ends with the repeated key
                // itself.
                if (!object.keys.insert(object.key).second && repeated == RepeatedKeys::Refused)
                    throw DataError(fmt::format("{}: {}", sourceName, Path()), "this key is given twice in one object");
                break;
            }
            case value: CountItem(); break;
        }
        // False would make the parser drop the value from the document.
        return true;
    }

private:
    struct Level {
        bool isObject = false;
        std::set<std::string, std::less<>> keys;
        std::string key;
        int items = 0;
    };

    void CountItem() {
        // Only lists count their items; members of an object are placed by their key, and the root
        // has no level around it.
        if (!open.empty() && !open.back().isObject) ++open.back().items;
    }
    std::string Path() const {
        std::string path;
        for (const Level& level : open) {
            if (level.isObject) {
                path += path.empty() ? level.key : "." + level.key;
            } else {
                // `items` already includes the element being read: inside the second one it is 2,
                // which gives "[1]".
                path += fmt::format("[{}]", level.items - 1);
            }
        }
        return path;
    }

    std::string_view sourceName;
    RepeatedKeys repeated;
    std::vector<Level> open;
};

Document ParseDocument(std::string_view text, std::string_view sourceName, RepeatedKeys repeated) {
    try {
        return Document::parse(text, KeyWatch(sourceName, repeated));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
        throw DataError(sourceName, message.substr(message.find(' ') + 1));  // without the library's error id
    }
}

}  // namespace

struct Json::Node {
    // Keeps the whole document alive as long as one value into it exists, since `value` is a plain
    // pointer inside it.
    std::shared_ptr<const Document> document;
    const Document* value = nullptr;
    std::string source;
    std::string path;
    // Copies of a Json share this record. Finding the same member twice makes two nodes, each with
    // a record of its own.
    std::set<std::string, std::less<>> askedKeys;

    static Json Root(Document parsed, std::string_view sourceName) {
        const auto shared = std::make_shared<const Document>(std::move(parsed));
        return Json(std::make_shared<Node>(Node{shared, shared.get(), std::string(sourceName)}));
    }
    Json Below(const Document& child, std::string childPath) const {
        return Json(std::make_shared<Node>(Node{document, &child, source, std::move(childPath)}));
    }
    std::string PathOf(std::string_view key) const {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }
};

Json Json::Parse(std::string_view text, std::string_view sourceName) {
    return Node::Root(ParseDocument(text, sourceName, RepeatedKeys::Kept), sourceName);
}

std::optional<Json> Json::Load(std::string_view path) {
    const auto text = Assets().Read(path);
    return text ? std::optional(Node::Root(ParseDocument(*text, path, RepeatedKeys::Refused), path)) : std::nullopt;
}

Json Json::LoadPatched(std::string_view path) {
    const auto layers = Assets().ReadLayers(path);
    if (layers.empty()) throw DataError(path, "the file is missing");
    Document document = ParseDocument(layers.front(), path, RepeatedKeys::Refused);
    // Patches are applied in order, so a later one wins. By the rules of merge patches a null
    // removes a member, and a list replaces the old list whole.
    for (const std::string& patch : std::span(layers).subspan(1))
        document.merge_patch(ParseDocument(patch, path, RepeatedKeys::Refused));
    return Node::Root(std::move(document), path);
}

bool Json::IsNull() const { return node->value->is_null(); }
bool Json::IsString() const { return node->value->is_string(); }
bool Json::IsObject() const { return node->value->is_object(); }

std::optional<Json> Json::Find(std::string_view key) const {
    if (!IsObject()) FailExpecting("an object");
    // The key is recorded before the outcome is known, so a member that is null counts as asked
    // for and is not refused later as unknown.
    const auto member = node->value->find(*node->askedKeys.emplace(key).first);
    if (member == node->value->end() || member->is_null()) return std::nullopt;
    return node->Below(*member, node->PathOf(key));
}

Json Json::operator[](std::string_view key) const {
    const auto member = Find(key);
    // Fails with the path of the missing key, not of the object: a missing "b" in "a" is reported
    // at "a.b".
    Expect(member.has_value(), key, "a value");
    return *member;
}

std::vector<Json> Json::Items() const {
    if (!node->value->is_array()) FailExpecting("a list");
    std::vector<Json> items;
    // The size before the push is the index of the item, so the first one gets "[0]".
    for (const Document& item : *node->value)
        items.push_back(node->Below(item, fmt::format("{}[{}]", node->path, items.size())));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) FailExpecting("an object");
    std::vector<std::pair<std::string, Json>> members;
    // Walking the members does not mark their keys as asked for. A record that reads this way must
    // also ask for each key by name, or RefuseUnaskedKeys rejects it.
    for (const auto& [key, value] : node->value->items())
        members.emplace_back(key, node->Below(value, node->PathOf(key)));
    return members;
}

void Json::RefuseUnaskedKeys() const {
    for (const auto& [key, member] : Members()) {
        if (!node->askedKeys.contains(key)) member.Fail("unknown key");
    }
}

std::string Json::Dump() const { return DumpOf(*node->value); }

void Json::Fail(std::string_view problem) const {
    throw DataError(node->path.empty() ? node->source : fmt::format("{}: {}", node->source, node->path), problem);
}

void Json::FailExpecting(std::string_view expected) const {
    Fail(fmt::format("expected {}, found {}", expected, Dump().substr(0, kLongestQuotation)));
}

void Json::Expect(bool condition, std::string_view key, std::string_view expected) const {
    if (!condition)
        throw DataError(fmt::format("{}: {}", node->source, node->PathOf(key)), fmt::format("expected {}", expected));
}

void ReadJson(const Json& json, bool& value) {
    if (!json.node->value->is_boolean()) json.FailExpecting("true or false");
    value = json.node->value->get<bool>();
}

void ReadJson(const Json& json, std::int64_t& value) {
    const Document& number = *json.node->value;
    // The library keeps whole numbers above the signed range as unsigned, and converting those
    // would wrap to a negative value. Numbers too large even for that become floating point and
    // fail the integer check, as does 1.0.
    const bool tooLarge = number.is_number_unsigned() && !std::in_range<std::int64_t>(number.get<std::uint64_t>());
    if (!number.is_number_integer() || tooLarge) json.FailExpecting("a whole number");
    value = number.get<std::int64_t>();
}

void ReadJson(const Json& json, int& value) {
    const auto wide = json.As<std::int64_t>();
    // Read wide first, so that 3000000000 is refused instead of turning into -1294967296.
    if (!std::in_range<int>(wide)) json.FailExpecting("a whole number of 32 bits");
    value = static_cast<int>(wide);
}

void ReadJson(const Json& json, double& value) {
    if (!json.node->value->is_number()) json.FailExpecting("a number");
    value = json.node->value->get<double>();
}

void ReadJson(const Json& json, float& value) {
    const auto wide = json.As<double>();
    // Converting a double beyond the range of float is undefined, so 1e39 has to be stopped here.
    if (std::abs(wide) > std::numeric_limits<float>::max()) json.FailExpecting("a smaller number");
    value = static_cast<float>(wide);
}

void ReadJson(const Json& json, std::string& value) {
    if (!json.IsString()) json.FailExpecting("a text");
    value = json.node->value->get<std::string>();
}

void ReadJson(const Json& json, Vec2& value) {
    // The array overload refuses a list that does not have exactly two numbers.
    const auto numbers = json.As<std::array<float, 2>>();
    value = {numbers[0], numbers[1]};
}

// JSON has no way to write infinity or NaN, so both become null.
JsonText::JsonText(float value) : text(std::isfinite(value) ? fmt::format("{}", value) : "null") {}
JsonText::JsonText(double value) : text(std::isfinite(value) ? fmt::format("{}", value) : "null") {}
JsonText::JsonText(std::string_view value) : text(DumpOf(Document(value))) {}

JsonText JsonText::Object(std::initializer_list<std::pair<std::string_view, JsonText>> members) {
    JsonText object;
    // Append inserts before the closing bracket, so the brackets have to be there first.
    object.text = "{}";
    for (const auto& [key, value] : members) object.Add(key, value);
    return object;
}

JsonText& JsonText::Add(std::string_view key, const JsonText& value) {
    // The key goes through JsonText to be quoted and escaped. Repeated keys are not looked for.
    Append(JsonText(key).text + ':' + value.text);
    return *this;
}

void JsonText::Append(std::string_view entry) {
    // Two characters mean empty brackets, so no comma is needed: "[]" becomes "[1]" and then
    // "[1,2]". The text must already be an object or a list.
    const bool isFirst = text.size() == 2;
    text.insert(text.size() - 1, fmt::format("{}{}", isFirst ? "" : ",", entry));
}

}  // namespace orbwright::engine
