/*
 * Runs a caller's bind function against one of two visitors: one fills the named values from an
 * XML element, the other rewrites references inside values already copied. Bind reports its fields
 * through Visit, and the function pointers in each Field do the typed work, so neither visitor
 * knows a value's type. Reading also gathers the names it was shown, so the check for unknown
 * attributes and elements has to follow bind. Records nest by calling back into ReadElement and
 * RemapFields.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/xml.h"

namespace orbwright::engine {
namespace {

class ElementReader final : public Fields {
public:
    ElementReader(const XmlNode& source, const FieldContext& where) : element(source), context(where) {}

    void RefuseLeftovers() const {
        for (const XmlAttribute& attribute : element.attributes) {
            if (std::ranges::find(attributeNames, attribute.name) != attributeNames.end()) continue;
            throw DataError(attribute.place, fmt::format("<{}> has no attribute \"{}\" (it has: {})", element.tag,
                                                         attribute.name, fmt::join(attributeNames, ", ")));
        }
        for (const XmlNode& child : element.children) {
            if (std::ranges::find(childTags, child.tag) != childTags.end()) continue;
            throw DataError(child.place, fmt::format("unknown element <{}> in <{}>", child.tag, element.tag));
        }
        if (!missing.empty()) throw DataError(element.place, fmt::format("<{}> needs \"{}\"", element.tag, missing));
    }

private:
    void Visit(const Field& field) override {
        if (field.append != nullptr) {
            ReadChildren(field);
        } else {
            ReadAttribute(field);
        }
    }

    void ReadChildren(const Field& field) {
        childTags.emplace_back(field.name);
        // Matches are added in document order after whatever the list already holds; no match
        // leaves it as it was.
        for (const XmlNode& child : element.children) {
            if (child.tag == field.name) field.append(field.value, child, context);
        }
    }

    void ReadAttribute(const Field& field) {
        attributeNames.emplace_back(field.name);
        const XmlAttribute* attribute = element.Find(field.name);
        if (attribute == nullptr || attribute->value.empty()) {
            // Only the first missing name in Bind order is kept. An absent optional value is not
            // touched, so it keeps its default.
            if (field.required && missing.empty()) missing = field.name;
            return;
        }
        try {
            field.parse(field.value, attribute->value, context);
        } catch (const std::exception& error) {
            throw DataError(attribute->place, fmt::format("{}: {}", field.name, error.what()));
        }
    }

    const XmlNode& element;
    const FieldContext& context;
    std::vector<std::string> attributeNames;
    std::vector<std::string> childTags;
    // Reported last, since a misspelt attribute is the likelier cause and the better message.
    std::string missing;
};

class Remapper final : public Fields {
public:
    explicit Remapper(const CopyMap& copies) : map(copies) {}

private:
    // VisitHandler is not overridden, so handlers named by the same Bind are passed over.
    void Visit(const Field& field) override { field.remap(field.value, map); }

    const CopyMap& map;
};

}  // namespace

void ReadElement(const XmlNode& element, const std::function<void(Fields&)>& bind, const FieldContext& context) {
    ElementReader reader(element, context);
    bind(reader);
    reader.RefuseLeftovers();
}

void RemapFields(const std::function<void(Fields&)>& bind, const CopyMap& map) {
    Remapper remapper(map);
    bind(remapper);
}

void Fields::Elements(std::string_view tag, std::vector<const XmlNode*>& elements) {
    using List = std::vector<const XmlNode*>;
    // Captures nothing, so it converts to the plain function pointer that Field holds. Only
    // addresses are stored: the nodes must outlive the list, and a copied list points at the same
    // nodes.
    const auto append = [](void* list, const XmlNode& element, const FieldContext&) {
        static_cast<List*>(list)->push_back(&element);
    };
    Visit({tag, &elements, false, nullptr, append, &Assign<List>, &Remap<List>});
}

Fields::HandlerFunction Fields::Adapt(std::function<void()> call) {
    return [call = std::move(call)](std::string_view /*argument*/) { call(); };
}

}  // namespace orbwright::engine
