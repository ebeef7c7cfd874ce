/*
 * Finds templates and scenes by name and turns them into blueprints in three kept stages: the
 * parsed file, the merged blueprint and the finished one. Merging calls back into Merged for each
 * base, so one request can pull in a whole chain of files. Merged blueprints keep their parameters
 * and slots for templates that extend them; finished ones have them filled in.
 */
#include "engine/scene/templates/template_library.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates/template_merger.h"

namespace orbwright::engine {
namespace {

constexpr std::string_view kExtension = ".xml";

std::string Key(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

// "Effects/Bursts" of "Effects/Bursts:Red".
std::string_view FileOf(std::string_view name) { return name.substr(0, name.find(':')); }

}  // namespace

bool TemplateLibrary::HasRequiredParameters(std::string_view name) {
    // Asks for the merged form, because finishing throws for a parameter without a value and
    // clears the list.
    return std::ranges::any_of(Merged(kTemplates, name, kTemplates).parameters,
                               [](const Blueprint::Parameter& parameter) { return !parameter.value; });
}

std::vector<std::string> TemplateLibrary::TemplateNames() {
    std::vector<std::string> names;
    for (const std::string& path : Assets().List(kTemplates)) {
        if (!path.ends_with(kExtension)) continue;
        const std::string name = path.substr(0, path.size() - kExtension.size());
        // A file with the root "Templates" holds several templates, listed as "file:member";
        // another file is one template, named by its path without the extension.
        const XmlNode& root = *File(Key(kTemplates, path));
        if (root.tag != "Templates") {
            names.push_back(name);
            continue;
        }
        for (const XmlNode& member : root.children) names.push_back(fmt::format("{}:{}", name, member.Value("name")));
    }
    return names;
}

const XmlNode* TemplateLibrary::File(const std::string& path) {
    if (const auto known = files.find(path); known != files.end()) return &known->second;
    const auto text = Assets().Read(path);
    // The pointer stays valid as more files are added, since a std::map does not move its
    // elements. A missing file is not remembered and is looked for again next time.
    return text ? &files.emplace(path, ParseXml(*text, path)).first->second : nullptr;
}

const XmlNode* TemplateLibrary::Source(std::string_view folder, std::string_view name) {
    const std::string_view fileName = FileOf(name);
    // "Effects/Bursts:Red" reads Effects/Bursts.xml and then looks for the member "Red".
    const XmlNode* root = File(Key(folder, fileName).append(kExtension));
    // A name without a colon must return here: the substr below would start past its end and
    // throw.
    if (root == nullptr || fileName == name) return root;
    const auto member = std::ranges::find(root->children, name.substr(fileName.size() + 1),
                                          [](const XmlNode& child) { return child.Value("name"); });
    return root->tag == "Templates" && member != root->children.end() ? &*member : nullptr;
}

// askedAt serves only the error messages: it is the place that named the template.
const Blueprint& TemplateLibrary::Merged(std::string_view folder, std::string_view name, std::string_view askedAt) {
    const std::string key = Key(folder, name);
    if (const auto known = merged.find(key); known != merged.end()) return known->second;
    const XmlNode* source = Source(folder, name);
    if (source == nullptr) throw DataError(askedAt, fmt::format("there is no \"{}\" among the {}", name, folder));
    // Both sides must agree, so a scene cannot be used as a template, nor a template as a scene.
    if ((source->tag == "Scene") != (folder == kScenes)) {
        throw DataError(source->place, "<Scene> is the root of every scene, and of nothing else");
    }
    // Holds the merges now under way. If A extends B and B extends A, the second request for A
    // finds its key here and throws instead of recursing forever.
    if (!beingMerged.insert(key).second) throw DataError(askedAt, fmt::format("\"{}\" contains itself", name));

    const auto findBase = [&](const XmlAttribute& extends, std::string_view tag) -> const Blueprint& {
        // A leading colon means the same file: ":Red" inside "Effects/Bursts:Blue" is
        // "Effects/Bursts:Red".
        const std::string base =
            extends.value.starts_with(':') ? std::string(FileOf(name)) + extends.value : extends.value;
        return Merged(tag == "Scene" ? kScenes : kTemplates, base, extends.place);
    };
    try {
        Blueprint blueprint = MergeTemplate(*source, key, Runtime::Current().components, findBase);
        beingMerged.erase(key);
        return merged.emplace(key, std::move(blueprint)).first->second;
    } catch (const DataError&) {
        // Without this, a second request after a failure would report that the template contains
        // itself and hide the real error.
        beingMerged.erase(key);
        throw;
    }
}

const Blueprint& TemplateLibrary::Finished(std::string_view folder, std::string_view name) {
    const std::string key = Key(folder, name);
    if (const auto known = finished.find(key); known != finished.end()) return known->second;
    // A copy, because the merged blueprint must keep its parameters and slots for others to
    // extend.
    Blueprint blueprint = Merged(folder, name, key);
    FillInParameters(blueprint);
    return finished.emplace(key, std::move(blueprint)).first->second;
}

}  // namespace orbwright::engine
