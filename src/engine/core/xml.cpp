/*
 * Copies the text, lets pugixml parse the copy in place, then walks the result into XmlNode values
 * that own their strings. Line ends are noted before parsing, because the parser writes into the
 * buffer; afterwards an offset is enough to find a line. Bad syntax, a second root, a repeated
 * attribute and too deep nesting all end in a DataError with a place.
 */
#include "engine/core/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/errors.h"
#include "engine/core/text_parsing.h"

namespace orbwright::engine {
namespace {

constexpr int kDeepestNesting = 100;

// The document is parsed in place, so where a name points in the buffer tells its line.
class Converter {
public:
    Converter(std::string_view text, std::string_view name) : buffer(text), fileName(name) {
        for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    XmlNode Run() {
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw DataError(Place(result.offset), result.description());
        const pugi::xml_node root = document.document_element();
        // The default parse options drop comments and declarations, so what follows the root is a
        // second element.
        if (const auto extra = root.next_sibling())
            throw DataError(Place(extra.offset_debug()), "expected one root element");
        return Convert(root, 0);
    }

private:
    std::string Place(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", fileName, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }
    std::string Place(const char* inBuffer) const { return Place(inBuffer - buffer.data()); }

    static void AddAttribute(XmlNode& node, XmlAttribute attribute) {
        if (node.Find(attribute.name) != nullptr) {
            throw DataError(attribute.place, fmt::format("\"{}\" is given twice", attribute.name));
        }
        node.attributes.push_back(std::move(attribute));
    }

    XmlNode Convert(pugi::xml_node element, int depth) const {
        XmlNode node{element.name(), Place(element.name())};
        // The root has depth 0, so 101 levels pass and the next one throws, which bounds this
        // recursion.
        if (depth > kDeepestNesting) throw DataError(node.place, "elements are nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            AddAttribute(node, {attribute.name(), attribute.value(), Place(attribute.name())});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Convert(child, depth + 1));
            } else {
                // Text has no name to locate, so it takes the element's place. Text split in two
                // by a child element fails as a duplicate, as does text beside a written "text"
                // attribute.
                AddAttribute(node, {"text", std::string(Trimmed(child.value())), node.place});
            }
        }
        return node;
    }

    std::string buffer;
    std::string_view fileName;
    std::vector<std::ptrdiff_t> lineEnds;
};

}  // namespace

const XmlAttribute* XmlNode::Find(std::string_view name) const {
    const auto match = std::ranges::find(attributes, name, &XmlAttribute::name);
    return match != attributes.end() ? &*match : nullptr;
}

std::string_view XmlNode::Value(std::string_view name) const {
    const XmlAttribute* attribute = Find(name);
    // An attribute with an empty value looks the same here as an absent one; Find tells them
    // apart.
    return attribute != nullptr ? attribute->value : std::string_view();
}

XmlNode ParseXml(std::string_view text, std::string_view fileName) { return Converter(text, fileName).Run(); }

}  // namespace orbwright::engine
