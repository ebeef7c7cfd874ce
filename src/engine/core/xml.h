// An XML document as plain values that remember where they stood, so that every error can name its file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbwright::engine {

struct XmlAttribute {
    std::string name;
    std::string value;
    std::string place;  // "templates/Ui/Button.xml:12"
};

struct XmlNode {
    std::string tag;
    std::string place;
    // An element's inner text is its attribute "text".
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;

    const XmlAttribute* Find(std::string_view name) const;
    // Empty when absent.
    std::string_view Value(std::string_view name) const;
};

// Returns the root element. Throws DataError.
XmlNode ParseXml(std::string_view text, std::string_view fileName);

}  // namespace orbwright::engine
