/*
 * Runs a popup from creation to destruction and sets the drawing order of its parts. OnCreate
 * takes the starting depth from the canvas, and SetDepth may replace it. SetDepth leaves the parts
 * alone: UpdateDepth renumbers them, and OnStart calls it. Close works one way only: it turns off
 * the buttons, sounds, leaves the screen's stack and ends in destruction.
 */
#include "framework/popups/popup.h"

#include "engine/engine.h"
#include "framework/events.h"
#include "framework/popups/base_screen.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

constexpr float kClosingSeconds = 0.5F;

void EmitOrPlay(const WiredSignal& signal, std::string_view sound) {
    if (signal.IsWired()) {
        signal.Emit();
    } else {
        SoundPlayer::PlaySoundFx(sound);
    }
}

}  // namespace

void UIOrder::Bind(Fields& fields) {
    fields.Optional("mSortingOrder", mSortingOrder);
    fields.Optional("bDefaultSetCanvasOrder", bDefaultSetCanvasOrder);
}

void UIOrder::OnCreate() {
    if (bDefaultSetCanvasOrder) SetSortingOrder(mSortingOrder);
}

int UIOrder::sortingOrder() const {
    const Ref<Canvas> canvas = Get<Canvas>();
    return canvas ? canvas->order.value_or(mSortingOrder) : mSortingOrder;
}

void UIOrder::SetSortingOrder(int value) {
    if (const Ref<Canvas> canvas = Get<Canvas>()) {
        canvas->layer = SortingLayer::UI;
        canvas->order = value;
        return;
    }
    // With no canvas the order goes to the graphics, and sortingOrder() goes on answering with
    // mSortingOrder.
    for (const Ref<Graphic>& graphic : Self().GetAllInChildren<Graphic>(Search::All)) graphic->order = value;
}

void Popup::Bind(Fields& fields) {
    fields.Optional("OnOpen", OnOpen);
    fields.Optional("OnClose", OnClose);
    fields.Optional("orderList", orderList);
    fields.Handler("Close", [this] { Close(); });
}

void Popup::OnCreate() {
    animator = Get<Animator>();
    canvas = Get<Canvas>();
    if (canvas) startDepth = canvas->order.value_or(0);
}

void Popup::OnStart() {
    EventManager::RaiseEvent(EventClickLevelButton{0});
    UpdateDepth();
    EmitOrPlay(OnOpen, "PopupOpen");
}

void Popup::SetDepth(int depth) {
    if (canvas) canvas->order = depth;
    // Kept apart from the canvas, so that a popup without one can still number its parts.
    startDepth = depth;
}

void Popup::UpdateDepth() {
    int step = -1;
    std::optional<int> lastOrder;
    for (const Ref<UIOrder>& part : orderList) {
        if (!part) continue;
        // Each part's order is read before it is overwritten. The first part always steps, from -1
        // to 0. At depth 100, orders 3, 3, 7 become 100, 100, 101.
        if (std::exchange(lastOrder, part->sortingOrder()) != part->sortingOrder()) ++step;
        part->SetSortingOrder(startDepth + step);
    }
}

void Popup::Close(std::string_view animationName) {
    // Set before anything else, so that an OnClose handler which calls Close again returns at
    // once.
    if (std::exchange(closing, true)) return;
    (Get<Group>() ? Get<Group>() : Self().Add<Group>())->interactable = false;
    EmitOrPlay(OnClose, "PopupClose");
    if (ParentScreen) ParentScreen->ClosePopup(*this);
    if (!animator) return Self().Destroy();
    // The wait is fixed and does not follow the animation: one longer than 0.5 s is cut short.
    After(kClosingSeconds, [this] { Self().Destroy(); });
    animator->Play(animationName);
}

}  // namespace orbwright
