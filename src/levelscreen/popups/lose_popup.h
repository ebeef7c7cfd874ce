// Ends a lost level: it counts the failure, and offers another try or the map.
#pragma once

#include "levelscreen/popups/end_game_popup.h"

namespace orbwright {

class LosePopup : public EndGamePopup {
public:
    void Bind(Fields& fields) override;

    void OnReplayButtonPressed();
    void OnSendLevelScreen();

protected:
    void OnCreate() override;
};

}  // namespace orbwright
