/*
 * Shows messages that arrive as events. A toast is an object taken from the pool and given its
 * text, while tips reuse one object that is switched on and, after a delay, off again.
 */
#include "framework/widgets/messages.h"

#include "engine/engine.h"
#include "framework/pools/object_pool.h"

namespace orbwright {

void Toast::Bind(Fields& fields) { fields.Required("text", text); }

void Toast::Show(const std::string& str) { text->Set(str); }

void ToastSystem::Bind(Fields& fields) { fields.Required("toastPool", toastPool); }

// The pooled object must carry a Toast.
void ToastSystem::HandleEvent(const ToastEvent& event) { toastPool->GetAt(Vec3(0))->Get<Toast>()->Show(event.str); }

void TipsSystem::Bind(Fields& fields) {
    fields.Required("tipsGo", tipsGo);
    fields.Required("label", label);
    fields.Optional("shownSeconds", shownSeconds);
}

void TipsSystem::HandleEvent(const TipsEvent& event) {
    tipsGo->SetPosition(Vec3(0));
    tipsGo->SetActive(true);
    label->Set(event.str);
    After(shownSeconds, [this] { tipsGo->SetActive(false); });
}

}  // namespace orbwright
