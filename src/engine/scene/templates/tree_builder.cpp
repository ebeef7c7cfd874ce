/*
 * Builds trees of objects in two passes, because a field may refer to an object or component that
 * a single pass would not have made yet. From a blueprint, it makes all objects with their
 * components and then reads the component fields. From an existing tree, it copies objects and
 * field values and then turns the references inside the tree towards the copies. Either way the
 * caller owns a tree that is not in the scene yet, until Plant hangs it there and refreshes its
 * active state.
 */
#include "engine/scene/templates/tree_builder.h"

#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template_library.h"

namespace orbwright::engine {
namespace {

// An entry that gives one point gets a max equal to its min, which pins to that point; only the
// stretch entries span a range.
struct NamedAnchors {
    std::string_view name;
    Vec2 min;
    Vec2 max = min;
};

constexpr auto kNamedAnchors = std::to_array<NamedAnchors>({
    {"center", {0.5F, 0.5F}},
    {"top", {0.5F, 1}},
    {"bottom", {0.5F, 0}},
    {"left", {0, 0.5F}},
    {"right", {1, 0.5F}},
    {"top-left", {0, 1}},
    {"top-right", {1, 1}},
    {"bottom-left", {0, 0}},
    {"bottom-right", {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5F}, {1, 0.5F}},
    {"stretch-y", {0.5F, 0}, {0.5F, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
});

// An anchor or a pivot, by name or as fractions.
struct Fractions {
    Anchors value;
};

// Tries the exact names first, then numbers. One, three or more than four numbers are refused with
// the same message as a piece that is no number.
void ParseField(std::string_view text, Fractions& fractions, const FieldContext& /*context*/) {
    if (const auto named = std::ranges::find(kNamedAnchors, text, &NamedAnchors::name); named != kNamedAnchors.end()) {
        fractions.value = {named->min, named->max};
        return;
    }
    constexpr std::string_view kForms = "a name such as top-left or stretch, x,y or minX,minY,maxX,maxY";
    std::vector<float> numbers;
    for (const std::string_view piece : Split(text, ",")) {
        const auto number = ParseFloat(piece);
        if (!number) ThrowExpected(kForms, text);
        numbers.push_back(*number);
    }
    if (numbers.size() != 2 && numbers.size() != 4) ThrowExpected(kForms, text);
    // Indexing from the back serves both forms: 0.5,1 has its last two numbers at 0 and 1, so max
    // repeats min, while 0,0,1,0.5 gives min 0,0 and max 1,0.5.
    fractions.value = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

// Runs a component's Bind just to note its fields in the order in which they are visited.
// CopyObjects needs that order to pair the fields of two components.
class FieldList final : public Fields {
public:
    explicit FieldList(Component& component) { component.Bind(*this); }

    std::vector<Field> all;

private:
    void Visit(const Field& field) override { all.push_back(field); }
};

}  // namespace

class TreeBuilder::Copies final : public CopyMap {
public:
    // What has no copy maps to itself, so a reference that leads out of the copied tree keeps its
    // target.
    Object* Map(Object* original) const override { return Lookup(objects, original); }
    Component* Map(Component* original) const override { return Lookup(components, original); }

    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

private:
    template <class T>
    static T* Lookup(const std::unordered_map<const T*, T*>& copies, T* original) {
        const auto copy = copies.find(original);
        return copy != copies.end() ? copy->second : original;
    }
};

std::unique_ptr<Object> TreeBuilder::Build(const Blueprint& blueprint) {
    // Fields are read once all objects exist, since they refer to each other.
    Unread unread;
    std::unique_ptr<Object> tree = BuildObjects(blueprint, unread);
    for (const auto& [component, element] : unread) {
        const auto bind = [component](Fields& fields) {
            // Read here for each component, so that no Bind has to name it. CopyObjects copies it
            // by hand for the same reason.
            fields.Optional("enabled", component->enabled);
            component->Bind(fields);
        };
        ReadElement(*element, bind, {component->object});
    }
    // A loop of its own, so that a check may look at other components, whose fields have all been
    // read by now. The error is thrown again with the element's place, which Validate does not
    // know.
    for (const auto& [component, element] : unread) {
        try {
            component->Validate();
        } catch (const std::exception& error) {
            throw DataError(element->place, error.what());
        }
    }
    return tree;
}

// Notes each component with its element for Build to read later. The notes are plain pointers into
// the blueprint, which must stay unchanged until Build returns.
std::unique_ptr<Object> TreeBuilder::BuildObjects(const Blueprint& blueprint, Unread& unread) {
    std::unique_ptr<Object> object(new Object(""));
    ReadObject(blueprint.object, *object);
    for (const Blueprint::Part& part : blueprint.components)
        unread.emplace_back(&object->Attach(part.factory), &part.element);
    for (const Blueprint& child : blueprint.children) object->Adopt(BuildObjects(child, unread));
    return object;
}

void TreeBuilder::ReadObject(const XmlNode& element, Object& object) {
    Fractions anchor;
    Fractions pivot;
    ReadElement(element, [&](Fields& fields) {
        fields.Optional("name", object.name);
        fields.Optional("at", object.place.offset);
        fields.Optional("size", object.place.sizeDelta);
        fields.Optional("anchor", anchor);
        fields.Optional("pivot", pivot);
        fields.Optional("scale", object.place.scale);
        fields.Optional("rotation", object.place.rotation);
        fields.Optional("alpha", object.alpha);
        fields.Optional("active", object.activeSelf);
        fields.Optional("tag", object.tag);
        fields.Optional("keep", object.kept);
    });
    object.place.anchors = anchor.value;
    // A pivot is a single point, so only min counts: top-left gives 0,1.
    object.place.pivot = pivot.value.min;
}

std::unique_ptr<Object> TreeBuilder::Copy(const Object& original) {
    Copies copies;
    std::unique_ptr<Object> tree = CopyObjects(original, copies);
    // Waits for the whole tree, since a field may point to a child or sibling that is copied after
    // its own component. Search::All takes in the inactive objects too.
    for (Component* component : tree->CollectComponents(Search::All)) {
        RemapFields([component](Fields& fields) { component->Bind(fields); }, copies);
    }
    return tree;
}

std::unique_ptr<Object> TreeBuilder::CopyObjects(const Object& original, Copies& copies) {
    std::unique_ptr<Object> object(new Object(original.name));
    object->tag = original.tag;
    object->place = original.place;
    object->alpha = original.alpha;
    object->activeSelf = original.activeSelf;
    copies.objects[&original] = object.get();
    for (const auto& source : original.components) {
        Component& copy = object->Attach(source->factory);
        copy.enabled = source->enabled;
        copies.components[source.get()] = &copy;
        const FieldList from(*source);
        const FieldList to(copy);
        // Fields are paired by position alone, so Bind must visit the same fields in the same
        // order whatever state the component is in. Only a difference in their number is noticed
        // here.
        if (from.all.size() != to.all.size()) throw Fault(source->Describe() + " does not always bind the same fields");
        for (std::size_t i = 0; i < to.all.size(); ++i) to.all[i].assign(to.all[i].value, from.all[i].value);
    }
    for (const auto& child : original.children) object->Adopt(CopyObjects(*child, copies));
    return object;
}

// An empty parent means the scene's root. The tree is adopted before its active state is
// refreshed, so hooks already see it in its final position.
Ref<Object> TreeBuilder::Plant(std::unique_ptr<Object> tree, const Ref<Object>& parent) {
    Object& object = (parent ? *parent : SceneRoot()).Adopt(std::move(tree));
    object.RefreshActive();
    return object;
}

// With an empty newParent the copy goes to the scene's root, not beside the original.
Ref<Object> Object::Clone(const Ref<Object>& newParent) const {
    return TreeBuilder::Plant(TreeBuilder::Copy(*this), newParent);
}

Ref<Object> Instantiate(std::string_view templateName, const Ref<Object>& parent) {
    return TreeBuilder::Plant(TreeBuilder::Build(Shared<TemplateLibrary>().Template(templateName)), parent);
}

Ref<Object> InstantiateInactive(std::string_view templateName, const Ref<Object>& parent) {
    auto tree = TreeBuilder::Build(Shared<TemplateLibrary>().Template(templateName));
    // Switched off before it is planted, so that the refresh in Plant already finds it inactive.
    tree->SetActive(false);
    return TreeBuilder::Plant(std::move(tree), parent);
}

bool TemplateExists(std::string_view templateName) { return Shared<TemplateLibrary>().HasTemplate(templateName); }

}  // namespace orbwright::engine
