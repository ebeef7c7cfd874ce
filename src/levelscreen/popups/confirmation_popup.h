// Asks before a running level is restarted or left, and warns when that would cost the level its hood mark.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/popups/popup.h"

namespace orbwright {

class ConfirmationPopup : public Popup {
public:
    enum class gameType { rePlay, goLevelScreen };

    void Bind(Fields& fields) override;

    // Accepting does not close the popup; `onAccept` does.
    void SetInfo(gameType primary, std::string secondary, Callback<> onAccept);
    void OnAcceptButtonPressed() const;

private:
    Ref<Text> secondaryText;
    Ref<Object> levelScreenText;
    Ref<Object> replayGameText;
    Ref<Object> hood;
    Ref<Text> hoodNum;
    Callback<> onAcceptAction;
};

}  // namespace orbwright
