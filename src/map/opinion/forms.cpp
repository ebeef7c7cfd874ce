/*
 * Handles the confirm buttons of two text forms. One logs the text and closes whatever was typed;
 * the other closes only after it has passed a text on.
 */
#include "map/opinion/forms.h"

#include "engine/engine.h"
#include "framework/popups/base_screen.h"
#include "services/backend/backend_events.h"
#include "services/network.h"

namespace orbwright {
namespace {

// After these the form tries anyway: the reachability flag can be wrong.
constexpr int kOfflineWarnings = 3;

}  // namespace

void RatePop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("inputField", inputField);
    fields.Handler("OnRate", [this] { OnRate(); });
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

void RatePop::OnRate() {
    LogInfo("{}", inputField->Value());
    OnCloseButtonPressed();
}

void FeedbackPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("inputField", inputField);
    fields.Handler("OnOkBtn", [this] { OnOkBtn(); });
}

void FeedbackPopup::OnOkBtn() {
    // The first three taps without a network each open the warning and keep the form with its
    // text. The fourth goes on to send. An empty text is not sent, and the form stays open.
    if (!NetWorkTool::HaveNetWork() && tryTime < kOfflineWarnings) {
        ++tryTime;
        ParentScreen->OpenPopup("Popups/CutOffNetPop");
        return;
    }
    const std::string& text = inputField->Value();
    LogInfo("{}", text);
    if (text.empty()) return;
    Track(SendFeedBack{text});
    Close();
}

}  // namespace orbwright
