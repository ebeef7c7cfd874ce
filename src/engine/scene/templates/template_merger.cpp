/*
 * Merges the XML of one template with the blueprints of whatever it extends or includes. Run
 * copies the base, gives parameter names keys that are unique to their template, and lays the
 * elements over the copy. Apply does that for one object and calls itself through Include,
 * Override and Edit for the objects below. Slots mark where the children of an extending element
 * go. Values are not filled in here, so a template that extends this one can still change them.
 */
#include "engine/scene/templates/template_merger.h"

#include <fmt/core.h>

#include <array>
#include <set>

#include "engine/core/errors.h"
#include "engine/core/text_parsing.h"
#include "engine/scene/component_registry.h"

namespace orbwright::engine {
namespace {

using Parameter = Blueprint::Parameter;

// These names are tested before parameters, so a parameter with one of them cannot be set by an
// attribute.
constexpr auto kObjectAttributes = std::to_array<std::string_view>(
    {"name", "at", "size", "anchor", "pivot", "scale", "rotation", "alpha", "active", "tag", "keep"});

void SetAttribute(XmlNode& node, const XmlAttribute& attribute) {
    // Removing the old one first keeps each name at most once in the node.
    std::erase_if(node.attributes, [&](const XmlAttribute& old) { return old.name == attribute.name; });
    node.attributes.push_back(attribute);
}

// The latest declaration hides the earlier ones.
Parameter* FindParameter(std::vector<Parameter>& parameters, std::string_view name) {
    const auto match = std::ranges::find(parameters.rbegin(), parameters.rend(), name, &Parameter::name);
    return match != parameters.rend() ? &*match : nullptr;
}

// A blueprint's place among its siblings.
struct Position {
    // Both are needed to insert beside the match or erase it. Any change to the siblings makes the
    // iterator invalid, so search again after one.
    std::vector<Blueprint>* siblings = nullptr;
    std::vector<Blueprint>::iterator at;

    explicit operator bool() const { return siblings != nullptr; }
};

// Breadth first, so the shallowest match wins.
Position FindBelow(Blueprint& top, const std::function<bool(const Blueprint&)>& matches) {
    // The queue grows during the loop, hence the index instead of an iterator. The top itself is
    // never tested, only what is below it.
    std::vector<Blueprint*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        auto& children = queue[i]->children;
        if (const auto match = std::ranges::find_if(children, matches); match != children.end())
            return {&children, match};
        for (Blueprint& child : children) queue.push_back(&child);
    }
    return {};
}

Position FindByPath(Blueprint& top, std::string_view path) {
    Position found;
    // Each name may lie at any depth below the one before. There is no going back: if the
    // shallowest "Canvas" has no "Top" below it, "Canvas/Top" is not found, even if another
    // "Canvas" has one.
    for (const std::string_view name : Split(path, "/")) {
        found =
            FindBelow(found ? *found.at : top, [name](const Blueprint& b) { return b.object.Value("name") == name; });
        if (!found) break;
    }
    return found;
}

// Serves one template. It keeps references to the name, registry and lookup, so they must outlive
// it.
class Merger {
public:
    Merger(const std::string& name, const ComponentRegistry& registry, const BaseLookup& lookup)
        : templateName(name), components(registry), findBase(lookup) {}

    Blueprint Run(XmlNode root) {
        // The root may also be a component's tag, the short form for an object with that
        // component.
        if (root.tag != "Object" && root.tag != "Scene" && components.Find(root.tag) == nullptr) ThrowUnknown(root);
        Blueprint blueprint = StartFromBase(root);
        // Also takes the declarations out of the root, so that Apply does not meet them as unknown
        // elements.
        std::vector<Parameter> declared = TakeDeclarations(root);
        visible = blueprint.parameters;
        // The template's own parameters go after the base's, because FindParameter searches from
        // the end and must prefer them.
        visible.insert(visible.end(), declared.begin(), declared.end());
        for (Parameter& own : declared) {
            // A default may name any visible parameter, so it needs keys too. The copies in
            // visible keep the short names, but only their keys are read.
            if (own.value) Qualify(*own.value, root.place);
        }
        QualifyParameterNames(root);

        // Declaring one of the base's parameters again gives it a new default.
        for (const Parameter& own : declared) {
            if (Parameter* inherited = FindParameter(blueprint.parameters, own.name))
                inherited->value = "${" + own.key + "}";
        }
        Apply(root, blueprint);
        // Added only after Apply, so that attributes on the root set the base's parameters and not
        // the ones declared here.
        blueprint.parameters.insert(blueprint.parameters.end(), declared.begin(), declared.end());
        // A template with a slot of its own closes those of its base. Without one, the base's slot
        // stays open for templates that extend this one. This must follow Apply, which still puts
        // children into the base's slot.
        if (FindBelow(blueprint, [this](const Blueprint& b) { return b.slotOf == templateName; }))
            DropInheritedSlots(blueprint);
        return blueprint;
    }

private:
    [[noreturn]] static void ThrowUnknown(const XmlNode& element) {
        throw DataError(element.place, fmt::format("unknown element <{}>", element.tag));
    }

    Blueprint StartFromBase(const XmlNode& element) const {
        const XmlAttribute* extends = element.Find("extends");
        Blueprint blueprint = extends != nullptr ? findBase(*extends, element.tag) : Blueprint{};
        // Errors found later, such as a parameter without a value, then point at the element that
        // uses the base.
        blueprint.object.place = element.place;
        return blueprint;
    }

    std::vector<Parameter> TakeDeclarations(XmlNode& root) const {
        std::vector<Parameter> declared;
        for (const XmlNode& element : root.children) {
            if (element.tag != "Param") continue;
            const std::string name(element.Value("name"));
            const XmlAttribute* fallback = element.Find("default");
            // Counting the attributes also rejects a misspelled or extra one.
            if (name.empty() || element.attributes.size() != (fallback != nullptr ? 2 : 1)) {
                throw DataError(element.place, "<Param> takes a name and, optionally, a default");
            }
            // Without a default the value stays empty, and an extending or including element must
            // supply it before the parameters are filled in.
            declared.push_back(
                {name, templateName + ' ' + name, fallback != nullptr ? std::optional(fallback->value) : std::nullopt});
        }
        std::erase_if(root.children, [](const XmlNode& element) { return element.tag == "Param"; });
        return declared;
    }

    void Qualify(std::string& value, std::string_view place) {
        // In "templates/Red", "${color}" becomes "${templates/Red color}". The search goes on
        // behind the opening, so a name just replaced is not looked up again.
        for (auto open = value.find("${"); open != std::string::npos; open = value.find("${", open + 2)) {
            const auto close = value.find('}', open);
            const std::string name = value.substr(open + 2, close - open - 2);
            // An opening without a closing brace is reported as an unknown parameter.
            const Parameter* parameter = close != std::string::npos ? FindParameter(visible, name) : nullptr;
            if (parameter == nullptr) throw DataError(place, fmt::format("unknown parameter \"{}\"", name));
            value.replace(open + 2, name.size(), parameter->key);
        }
    }

    void QualifyParameterNames(XmlNode& element) {
        for (XmlAttribute& attribute : element.attributes) Qualify(attribute.value, attribute.place);
        for (XmlNode& child : element.children) QualifyParameterNames(child);
    }

    bool IsInheritedSlot(const Blueprint& blueprint) const {
        // The template's own markers do not count, since they must remain for whoever extends it.
        return !blueprint.slotOf.empty() && blueprint.slotOf != templateName;
    }

    Position FindInheritedSlot(Blueprint& top) const {
        return FindBelow(top, [this](const Blueprint& blueprint) { return IsInheritedSlot(blueprint); });
    }

    void DropInheritedSlots(Blueprint& top) const {
        while (const Position slot = FindInheritedSlot(top)) slot.siblings->erase(slot.at);
    }

    // Lays an element that stands for an object over what that object has so far.
    void Apply(const XmlNode& element, Blueprint& blueprint) {
        // Noted before anything is added, so only what came from the base is overridden. Two equal
        // component elements in one template thus give two components, not one merged.
        const std::size_t inheritedComponents = blueprint.components.size();
        std::set<std::string, std::less<>> inheritedChildren;
        for (const Blueprint& child : blueprint.children) inheritedChildren.emplace(child.object.Value("name"));

        XmlNode own = ApplyAttributes(element, blueprint);
        // In the short form, the attributes left over and the record children belong to the
        // component. For other elements, a leftover attribute is an error.
        if (components.Find(element.tag) != nullptr) {
            std::ranges::copy_if(element.children, std::back_inserter(own.children),
                                 [this](const XmlNode& child) { return IsRecord(child); });
            MergeComponent(own, blueprint, inheritedComponents);
        } else if (!own.attributes.empty()) {
            const XmlAttribute& unknown = own.attributes.front();
            throw DataError(unknown.place,
                            fmt::format("\"{}\" is neither an object's attribute nor a parameter", unknown.name));
        }

        for (const XmlNode& child : element.children) {
            // Records of a component were copied above; under any other element they have no
            // meaning.
            if (IsRecord(child)) {
                if (components.Find(element.tag) == nullptr) ThrowUnknown(child);
            } else if (child.tag == "Edit") {
                Edit(child, blueprint);
            } else if (child.tag == "Slot") {
                AddChild({.slotOf = templateName}, element, blueprint);
            } else if (child.tag != "Object" && child.Find("name") == nullptr) {
                MergeComponent(child, blueprint, inheritedComponents);
            } else if (!child.Value("name").empty() && inheritedChildren.contains(child.Value("name"))) {
                Override(child, *FindByPath(blueprint, child.Value("name")).at);
            } else {
                AddChild(Include(child), element, blueprint);
            }
        }
    }

    // Returns the attributes that are left for the component of a short form.
    static XmlNode ApplyAttributes(const XmlNode& element, Blueprint& blueprint) {
        XmlNode rest{element.tag, element.place};
        for (const XmlAttribute& attribute : element.attributes) {
            // These two are used by StartFromBase and Edit.
            if (attribute.name == "extends" || (element.tag == "Edit" && attribute.name == "target")) continue;
            if (std::ranges::find(kObjectAttributes, attribute.name) != kObjectAttributes.end()) {
                SetAttribute(blueprint.object, attribute);
            } else if (Parameter* parameter = FindParameter(blueprint.parameters, attribute.name)) {
                // The value may itself hold a parameter of the template being merged. It already
                // carries its key, so it is found later in an outer scope.
                parameter->value = attribute.value;
            } else {
                rest.attributes.push_back(attribute);
            }
        }
        return rest;
    }

    // A record is an element with no meaning of its own, read as data of the component around it.
    bool IsRecord(const XmlNode& element) const {
        return element.tag != "Object" && element.tag != "Edit" && element.tag != "Slot" &&
               components.Find(element.tag) == nullptr;
    }

    void MergeComponent(const XmlNode& element, Blueprint& blueprint, std::size_t inheritedComponents) const {
        // Only the base's parts can be merged into, and the first with the same tag takes it all:
        // attributes replace those of the same name, and children are added after the inherited
        // ones.
        for (Blueprint::Part& part : std::span(blueprint.components).first(inheritedComponents)) {
            if (part.element.tag != element.tag) continue;
            for (const XmlAttribute& attribute : element.attributes) SetAttribute(part.element, attribute);
            std::ranges::copy(element.children, std::back_inserter(part.element.children));
            return;
        }
        blueprint.components.push_back({components.Find(element.tag), element});
    }

    Blueprint Include(const XmlNode& element) {
        Blueprint included = StartFromBase(element);
        Apply(element, included);
        // Once the element's children are in, nothing else can fill the slots of the included
        // template. A slot of the current template inside it is kept.
        DropInheritedSlots(included);
        return included;
    }

    void Override(const XmlNode& element, Blueprint& existing) {
        // The object started from its base long ago, and a second base could not be laid beneath
        // it.
        if (element.Find("extends") != nullptr) {
            throw DataError(element.place, "the base already has this object, so it cannot extend another template");
        }
        Apply(element, existing);
    }

    void Edit(const XmlNode& element, Blueprint& top) {
        // Searches the object as merged so far, so an edit also reaches children added by earlier
        // elements.
        const Position target = FindByPath(top, element.Value("target"));
        if (!target) throw DataError(element.place, fmt::format("there is no \"{}\" to edit", element.Value("target")));
        if (element.Value("remove") == "true") {
            // Takes everything below the target with it.
            target.siblings->erase(target.at);
        } else {
            Override(element, *target.at);
        }
    }

    void AddChild(Blueprint child, const XmlNode& parentElement, Blueprint& parent) const {
        // Only an element that extends something fills a slot; otherwise the child goes to the
        // end.
        if (const Position slot = parentElement.Find("extends") != nullptr ? FindInheritedSlot(parent) : Position{}) {
            // Inserted before the marker, which stays for the next child, so A and then B end up
            // as A, B, marker.
            slot.siblings->insert(slot.at, std::move(child));
        } else {
            parent.children.push_back(std::move(child));
        }
    }

    const std::string& templateName;
    const ComponentRegistry& components;
    const BaseLookup& findBase;
    // What a ${name} in this template may mean.
    std::vector<Parameter> visible;
};

}  // namespace

// The root is taken by value because the merge removes its declarations and rewrites its parameter
// names, while the library keeps the parsed file.
Blueprint MergeTemplate(XmlNode root, const std::string& templateName, const ComponentRegistry& components,
                        const BaseLookup& findBase) {
    return Merger(templateName, components, findBase).Run(std::move(root));
}

}  // namespace orbwright::engine
