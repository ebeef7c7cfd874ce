/*
 * Swaps scenes behind an animated cover. LoadLevel makes a Transition, which moves itself under a
 * kept canvas and runs the fade there: cover, load, uncover, destroy the canvas. The two waits add
 * up to 0.9 seconds, besides the load itself.
 */
#include "framework/scenes/transition.h"

#include "engine/engine.h"
#include "engine/motion/rig.h"
#include "framework/scenes/scene_names.h"
#include "map/map_pool.h"

namespace orbwright {
namespace {

constexpr float kCoverSeconds = 0.533F;
constexpr float kUncoverSeconds = 0.367F;

}  // namespace

void Transition::LoadLevel(std::string_view level, float /*duration*/, Color /*fadeColor*/) {
    Object::Create("Transition")->Add<Transition>()->StartFade(level);
}

bool Transition::IsRunning() { return static_cast<bool>(FindComponent<Transition>()); }

void Transition::StartFade(std::string_view level) {
    canvasObject = Instantiate("Prefab/TransitionCanvas");
    canvasObject->KeepAcrossScenes();
    // Under the kept canvas this object survives the scene change too, so its routine can go on to
    // uncover the screen. Destroying the canvas later removes it as well, and IsRunning() no
    // longer finds it.
    Self().SetParent(canvasObject);
    Start(Fade(std::string(level)));
}

Routine Transition::Fade(std::string level) {
    const Ref<Rig> cover = Instantiate("Prefab/FadeBg", canvasObject)->Get<Rig>();
    cover->PlayOnce("appear");
    co_await Seconds(kCoverSeconds);
    // Decided after the cover has closed, just before loading, so that it goes by the map as it is
    // then. Only a request for the plain hub is redirected.
    if (level == kHubScene && MapPool::Instance() && MapPool::Instance()->GetMap()) level = kHubWithKeptMapScene;
    // A scene that cannot be loaded must not leave the screen covered.
    Contain([this] { return Describe(); }, [&level] { Scenes().Load(level); });
    cover->PlayOnce("disappear");
    co_await Seconds(kUncoverSeconds);
    canvasObject->Destroy();
}

void ScreenTransition::Bind(Fields& fields) {
    fields.Optional("Scene", Scene);
    fields.Handler("PerformTransition", [this] { PerformTransition(); });
}

}  // namespace orbwright
