/*
 * Covers a scene change with a loading screen and keeps that screen's owner alive across scenes. A
 * request to Globals passes to LoadingUI, which resets the bar and starts a routine that loads,
 * fills the bar, runs the callback, hides the screen and then tells its listeners. Globals
 * registers itself in its slot on creation, so Instance() is empty before that.
 */
#include "framework/scenes/globals.h"

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "framework/singletons.h"
#include "framework/widgets/progress_bars.h"

namespace orbwright {
namespace {

// The bar never shows less.
constexpr float kHeadStart = 0.1F;
constexpr float kPauseSeconds = 0.5F;

}  // namespace

void LoadingUI::Bind(Fields& fields) {
    fields.Required("m_bg", m_bg);
    fields.Required("m_imageBG", m_imageBG);
    fields.Optional("m_sprites", m_sprites);
    fields.Required("m_progressBarAnimation", m_progressBarAnimation);
}

void LoadingUI::LoadScene(std::string_view sceneName, bool showRandomBg, bool showProgress, Callback<> callback) {
    m_callback = std::move(callback);
    Self().SetActive(true);
    // Reset on each load, since the bar still stands at 1 after the one before.
    m_progressBarAnimation->SetValue(kHeadStart);
    m_progressBarAnimation->Self().SetActive(showProgress);
    if (showRandomBg) ShowRandomBg();
    // An earlier load that is still waiting would uncover this one.
    StopRoutines();
    // The routine gets its own copy of the name, because it goes on after this call returns, when
    // the caller's text may be gone.
    Start(Load(std::string(sceneName)));
}

void LoadingUI::ShowRandomBg() {
    m_bg->SetActive(true);
    m_imageBG->Self().SetActive(true);
    if (!m_sprites.empty()) m_imageBG->sprite = DecorRandom().Pick(m_sprites);
}

Routine LoadingUI::Load(std::string sceneName) {
    // Reloading the active scene reports no progress: the bar stays at the head start for half a
    // second and then jumps to 1.
    if (Scenes().ActiveName() == sceneName) {
        Scenes().Load(sceneName);
        co_await Seconds(kPauseSeconds);
    } else {
        for (const auto load = Scenes().LoadInSteps(sceneName); !load->done; co_await NextFrame()) {
            // The head start is added rather than used as a minimum, so a progress of 0.4 shows as
            // 0.5.
            m_progressBarAnimation->SetValue(load->progress + kHeadStart);
        }
    }
    m_progressBarAnimation->SetValue(1);
    co_await Seconds(kPauseSeconds);
    // The callback still runs behind the cover, whereas listeners to the signal find the screen
    // already hidden.
    m_callback.CallOnce();
    Self().SetActive(false);
    onSceneLoadedEvent.Emit(sceneName);
}

void Globals::Bind(Fields& fields) { fields.Required("loadingUI", loadingUI); }

Ref<Globals> Globals::Instance() { return InstanceSlot<Globals>(); }

void Globals::OnCreate() {
    // A scene that brings another Globals does not replace the kept one: the newcomer destroys
    // itself, and references to the first stay good.
    if (Instance()) return Self().Destroy();
    InstanceSlot<Globals>() = this;
    Self().KeepAcrossScenes();
}

void Globals::LoadScene(std::string_view sceneName, bool showRandomBg, bool showProgress, Callback<> callback) const {
    loadingUI->LoadScene(sceneName, showRandomBg, showProgress, std::move(callback));
}

void SetFps::Bind(Fields& fields) { fields.Optional("Fps", Fps); }

void SetFps::OnStart() { Device().targetFrameRate = Fps; }

}  // namespace orbwright
