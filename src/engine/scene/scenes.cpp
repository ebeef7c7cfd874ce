/*
 * Changes the scene and searches it. At most one load is pending; a new request replaces it, and
 * Advance carries it forward once per frame. A plain load is built when asked for and put in place
 * by the next Advance, while a load in steps takes three. The searches walk the object tree and
 * pass over inactive objects with all that is below them.
 */
#include "engine/scene/scenes.h"

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/scene/templates/template_library.h"
#include "engine/scene/templates/tree_builder.h"
#include "engine/scene/world.h"

namespace orbwright::engine {
namespace {

// A load in steps takes a frame each to read the files, to build the objects and to put them in place.
constexpr float kProgressWhenRead = 0.45F;
constexpr float kProgressWhenBuilt = 0.9F;

// Depth first through the active objects, until `visit` returns true.
template <class Visit>
bool VisitActive(const Object& parent, const Visit& visit) {
    // The walk tests an object before its children and stops at the first true, so the order of
    // children decides which match is found.
    return std::ranges::any_of(parent.ChildView(), [&](const auto& child) {
        return child->IsActive() && (visit(*child) || VisitActive(*child, visit));
    });
}

}  // namespace

struct SceneLoader::Pending {
    std::string name;
    // Shared with whoever asked for the load, so it can still be read after the load is gone.
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::unique_ptr<Object> built;

    void Build() {
        built = TreeBuilder::Build(Shared<TemplateLibrary>().Scene(name));
        status->progress = kProgressWhenBuilt;
    }
    // Runs however the load ends, whether it was put in place, replaced or could not be built, so
    // nobody waits for it forever.
    ~Pending() { *status = {1, true}; }
};

SceneLoader::SceneLoader() = default;
SceneLoader::~SceneLoader() = default;

void SceneLoader::Load(std::string_view name) { Begin(name, false); }

std::shared_ptr<const SceneLoad> SceneLoader::LoadInSteps(std::string_view name) {
    Begin(name, true);
    return pending->status;
}

void SceneLoader::Begin(std::string_view name, bool inSteps) {
    // Called for its exception: a missing or malformed scene throws here, to the caller, and
    // leaves an earlier pending load alone. The library keeps the result for Build.
    Shared<TemplateLibrary>().Scene(name);
    auto next = std::make_unique<Pending>(std::string(name));
    // Built before it replaces the pending load, so a failure here also leaves that one in place.
    if (!inSteps) next->Build();
    pending = std::move(next);
}

bool SceneLoader::Advance() {
    if (!pending) return false;
    // For a load in steps, the first call only moves progress from 0 to 0.45, the second builds
    // and reaches 0.9, and the third changes the scene. A plain load arrives here built, at 0.9,
    // and passes both checks.
    if (pending->status->progress < kProgressWhenRead) {
        pending->status->progress = kProgressWhenRead;
        return false;
    }
    if (!pending->built) {
        // If the build fails the load is dropped and the current scene stays.
        if (!Contain([this] { return pending->name; }, [this] { pending->Build(); })) pending.reset();
        return false;
    }
    // A hook of either scene may ask for the next load.
    const std::unique_ptr<Pending> load = std::move(pending);
    auto& world = Shared<World>();
    world.DestroyScene();
    activeName = load->name;
    world.AdoptScene(*load->built);
    Contain([this] { return "a listener to the load of " + activeName; }, [this] { onLoaded.Emit(activeName); });
    return true;
}

SceneLoader& Scenes() { return Shared<SceneLoader>(); }

Object& SceneRoot() { return Shared<World>().Root(); }

Ref<Object> FindObject(std::string_view name) {
    const auto slash = name.find('/');
    Ref<Object> found;
    VisitActive(SceneRoot(), [&](Object& object) {
        if (object.Name() != name.substr(0, slash)) return false;
        // For "Canvas/Top" the rest of the path is looked up from each active "Canvas" in turn.
        // One without an active "Top" does not end the search.
        const Ref<Object> match = slash == std::string_view::npos ? object : object.Find(name.substr(slash + 1));
        if (match && match->IsActive()) found = match;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Object>> FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    VisitActive(SceneRoot(), [&](Object& object) {
        if (object.Tag() == tag) tagged.emplace_back(object);
        // Never true, so the walk covers all active objects.
        return false;
    });
    return tagged;
}

}  // namespace orbwright::engine
