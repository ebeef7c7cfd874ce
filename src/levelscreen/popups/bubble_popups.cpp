/*
 * Two self-closing banners and a catalogue of bubbles. A banner plays its sound, waits in a
 * routine, begins to close and then calls its callback once, so whoever waits on the callback
 * continues while the banner is leaving. The catalogue clones a template card for each configured
 * bubble, one a frame.
 */
#include "levelscreen/popups/bubble_popups.h"

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/scroll_view.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/popups/level_popups.h"

namespace orbwright {
namespace {

constexpr float kHoodGoalSeconds = 2.3F;
constexpr float kNewBubbleSeconds = 2.2F;

}  // namespace

void HoodGoalsPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("Num", Num);
}

void HoodGoalsPopup::OnStart() {
    Popup::OnStart();
    SoundPlayer::PlaySoundFx("26");
    Start(AutoClose());
}

void HoodGoalsPopup::SetLevel(int level) const { Num->Set(level); }

Routine HoodGoalsPopup::AutoClose() {
    co_await Seconds(kHoodGoalSeconds);
    Close();
    CloseCB.CallOnce();
}

void NewBubblePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("bubbleIcon", bubbleIcon);
    fields.Required("bubbleName", bubbleName);
}

// The countdown starts here and not in OnStart, so the banner times itself from the moment it is
// given a bubble. Call it once for each popup, since a second call would start a second countdown.
void NewBubblePopup::SetIcon(const BubbleData& data, Callback<> cb) {
    callback = std::move(cb);
    if (data.Icon) bubbleIcon->sprite = data.Icon;
    bubbleName->Set(data.Title);
    SoundPlayer::PlaySoundFx("NewBubble");
    Start(AutoClose());
}

Routine NewBubblePopup::AutoClose() {
    co_await Seconds(kNewBubbleSeconds);
    Close();
    callback.CallOnce();
}

void BubbleItem::Bind(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("content", content);
}

void BubbleItem::InitItem(const BubbleData& data) const {
    // Assigned even when the data has no icon, unlike in the banner above.
    icon->sprite = data.Icon;
    title->Set(data.Title);
    content->Set(data.Content);
}

void BubbleBrochurePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("scrollView", scrollView);
    fields.Required("content", content);
    fields.Required("bubbleItemGo", bubbleItemGo);
}

void BubbleBrochurePopup::OnCreate() {
    Popup::OnCreate();
    // A pointer into the shared configuration, not a copy.
    configuration = &Config().bubbles;
}

void BubbleBrochurePopup::OnStart() {
    Popup::OnStart();
    Start(FillCatalogue());
}

Routine BubbleBrochurePopup::FillCatalogue() {
    if (configuration == nullptr) co_return;
    for (const BubbleData& data : configuration->BubbleDataList) {
        // The wait comes before each clone, the first included, so 12 bubbles take 12 frames and
        // no single frame bears the cost of them all.
        co_await NextFrame();
        const Ref<Object> card = bubbleItemGo->Clone(content);
        // The clone starts out hidden like its template.
        card->SetActive(true);
        card->Get<BubbleItem>()->InitItem(data);
    }
}

void RegisterBubblePopups(ComponentRegistry& registry) {
    registry.Add<HoodGoalsPopup, NewBubblePopup, BubbleItem, BubbleBrochurePopup>();
}

}  // namespace orbwright
