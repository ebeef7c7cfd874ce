// The two popups that the player types into.
#pragma once

#include "engine/ui/text_input.h"
#include "framework/popups/popup.h"

namespace orbwright {

// Follows a low rating. What is typed goes to the log alone.
class RatePop : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnRate();
    void OnCloseButtonPressed() { Close("DX_RatePop_Close"); }

private:
    Ref<TextInput> inputField;
};

// Opens from the settings, and sends what is typed to the backend.
class FeedbackPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnOkBtn();

private:
    Ref<TextInput> inputField;
    // How often the player has been told that there is no network.
    int tryTime = 0;
};

}  // namespace orbwright
