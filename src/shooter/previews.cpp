/*
 * Moves pooled marker objects onto the positions that preview events carry. Each event replaces
 * the whole set: its handler clears the old markers, then marks one position per entry, so an
 * event with an empty list just hides them.
 */
#include "shooter/previews.h"

#include "bubbles/color_bubble.h"
#include "framework/event_manager.h"

namespace orbwright {

void PreviewMarkers::Bind(Fields& fields) { fields.Required("pool", pool); }

void PreviewMarkers::Clear() {
    // Visits only the slots marked since the last clear; the count drops to 0 while the objects
    // stay for reuse.
    for (const UseRef<Object>& marker : std::span(markers).first(std::exchange(shown, 0))) {
        if (marker) marker->SetAlpha(0);
    }
}

void PreviewMarkers::Mark(Vec3 position) {
    // With 3 slots and 2 shown, the third is reused and nothing grows. Growth must come before the
    // reference is taken, since it can move the slots.
    if (shown == std::ssize(markers)) markers.emplace_back();
    UseRef<Object>& marker = markers[shown++];
    // A restart takes everything back into the pools.
    if (!marker || !marker->IsActiveSelf()) marker = pool->GetObject();
    marker->SetPosition(position);
    marker->SetAlpha(1);
}

void PreviewSelectSystem::OnEnable() {
    EventManager::RegisterListener<PreviewSelectEvent, PreviewSelectColorEvent>(*this);
}
void PreviewSelectSystem::OnDisable() {
    EventManager::UnregisterListener<PreviewSelectEvent, PreviewSelectColorEvent>(*this);
}

void PreviewSelectSystem::HandleEvent(const PreviewSelectEvent& event) {
    Clear();
    for (const Ref<Bubble>& bubble : event._bubbles) Mark(bubble->Self().Position());
}

void PreviewSelectSystem::HandleEvent(const PreviewSelectColorEvent& event) {
    Clear();
    for (const Ref<ColorBubble>& bubble : event._bubbles) Mark(bubble->Self().Position());
}

void PreviewSpeSelectSystem::OnEnable() { EventManager::RegisterListener<PreviewSelectPosEvent>(*this); }
void PreviewSpeSelectSystem::OnDisable() { EventManager::UnregisterListener<PreviewSelectPosEvent>(*this); }

void PreviewSpeSelectSystem::HandleEvent(const PreviewSelectPosEvent& event) {
    Clear();
    for (const Vec3 position : event._bubbles) Mark(position);
}

}  // namespace orbwright
