/*
 * Opens popups under the scene's canvas and keeps the stack of open ones. Open does the work
 * behind OpenPopup: it may refuse the name, then instantiates the template, sets layer and
 * backdrop, runs the caller's setup and pushes the popup. Closing comes back from the popup
 * through ClosePopup, which takes it off the stack. CurBaseScreen gives the screen whose OnCreate
 * ran last, which is why subclasses must call that method.
 */
#include "framework/popups/base_screen.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/scenes/scene_names.h"
#include "framework/singletons.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

constexpr std::string_view kLevelStartPopup = "Popups/StartGamePopup";
constexpr std::array<std::string_view, 3> kUndimmedPopups{"Popups/LevelGoalsPopup", "Popups/PausePopup",
                                                          "Popups/GoalBoxPopup"};
constexpr float kDimDelay = 0.3F;
constexpr float kDimSeconds = 0.1F;
constexpr float kDimAlpha = 0.859375F;

bool IsRefused(std::string_view popupName) {
    if (popupName != kLevelStartPopup) return false;
    const auto isLevelStart = [](const Ref<Popup>& popup) { return popup->ClassName() == "StartGamePopup"; };
    // This searches the popups themselves and not the stack, which a popup leaves as soon as it
    // begins to close.
    return !IsHubScene(Scenes().ActiveName()) || std::ranges::any_of(FindComponents<Popup>(), isLevelStart);
}

void Dim(Popup& popup) {
    const Ref<Image> backdrop = popup.Self().ChildCount() > 0 ? popup.Self().Child(0)->Get<Image>() : nullptr;
    if (!backdrop) return;
    // The backdrop starts clear, waits 0.3 s and then darkens over 0.1 s, so it is at full
    // strength 0.4 s after opening.
    backdrop->color = kBlack.WithAlpha(0);
    TweenFade(popup, backdrop, kDimAlpha, kDimSeconds).SetDelay(kDimDelay);
}

}  // namespace

void BaseScreen::Bind(Fields& fields) {
    fields.Required("Canvas", canvas);
    fields.Handler("CloseCurrentPopup", [this] { CloseCurrentPopup(); });
}

Ref<BaseScreen> BaseScreen::CurBaseScreen() { return InstanceSlot<BaseScreen>(); }

void BaseScreen::OnCreate() { InstanceSlot<BaseScreen>() = this; }

void BaseScreen::OnStart() { SoundPlayer::Initialize(); }

Ref<Popup> BaseScreen::Open(std::string_view popupName, const std::function<void(Popup&)>& onOpened) {
    if (IsRefused(popupName)) return {};
    const Ref<Object> object = Instantiate(fmt::format("Prefab/{}", popupName), canvas);
    Ref<Popup> popup = object->Get<Popup>();
    // A plain panel, such as the privacy notice, shows as it is and looks after itself, off the stack.
    if (!popup) return {};
    // The setup can throw, for one when OpenPopup's cast to T fails. The half-made popup is then
    // destroyed, and the caller still gets the exception.
    try {
        popup->ParentScreen = this;
        SetLayer(*popup, popupName);
        if (std::ranges::find(kUndimmedPopups, popupName) == kUndimmedPopups.end()) Dim(*popup);
        onOpened(*popup);
    } catch (const std::exception&) {
        object->Destroy();
        throw;
    }
    // The setup may have closed the popup already. Its ClosePopup call found nothing to erase, so
    // pushing it now would leave a closing popup on the stack.
    if (!popup->IsClosing()) popups.push_back(popup);
    return popup;
}

void BaseScreen::SetLayer(Popup& popup, std::string_view popupName) {
    // A layer of 0 or less leaves the template's own order in force.
    if (const int layer = Config().layers.GetLayer(popupName); layer > 0 && popup.Get<Canvas>()) popup.SetDepth(layer);
}

void BaseScreen::ClosePopup(const Popup& popup) { std::erase(popups, &popup); }

void BaseScreen::CloseCurrentPopup() {
    // Close runs on a copy of the Ref, because it calls ClosePopup, which erases the stack's own
    // entry meanwhile.
    if (!CurrentPopups().empty()) Ref(popups.back())->Close();
}

const std::vector<Ref<Popup>>& BaseScreen::CurrentPopups() const {
    // Entries whose popup was destroyed without Close are dropped at each reading, so callers meet
    // no empty Ref.
    std::erase(popups, nullptr);
    return popups;
}

}  // namespace orbwright
