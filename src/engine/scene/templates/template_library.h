// Reads each template and scene once and keeps its blueprint. Everything here throws DataError.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/templates/blueprint.h"

namespace orbwright::engine {

class TemplateLibrary {
public:
    const Blueprint& Template(std::string_view name) { return Finished(kTemplates, name); }
    const Blueprint& Scene(std::string_view name) { return Finished(kScenes, name); }

    bool HasTemplate(std::string_view name) { return Source(kTemplates, name) != nullptr; }
    // Such a template can only be extended, not instantiated.
    bool HasRequiredParameters(std::string_view name);
    std::vector<std::string> TemplateNames();

private:
    static constexpr std::string_view kTemplates = "templates";
    static constexpr std::string_view kScenes = "scenes";

    const XmlNode* File(const std::string& path);
    const XmlNode* Source(std::string_view folder, std::string_view name);
    const Blueprint& Merged(std::string_view folder, std::string_view name, std::string_view askedAt);
    const Blueprint& Finished(std::string_view folder, std::string_view name);

    std::map<std::string, XmlNode> files;
    std::map<std::string, Blueprint> merged;
    std::map<std::string, Blueprint> finished;
    std::set<std::string> beingMerged;
};

}  // namespace orbwright::engine
