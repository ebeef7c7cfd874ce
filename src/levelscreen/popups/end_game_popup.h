// What the win and the lose popup share: the score, the level's number, a jingle, and leaving only once.
#pragma once

#include <string>

#include "framework/popups/popup.h"

namespace orbwright {

class EndGamePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void SetScore(int score) const;
    void SetLevel(int level) const;

protected:
    void OnStart() override;

    // True for the first caller only: the popup stays on the screen while the scene changes.
    bool BeginLeaving() { return !std::exchange(leaving, true); }

    Ref<Text> scoreText;

private:
    Ref<Text> LevelLab;
    std::string jingle;
    bool leaving = false;
};

}  // namespace orbwright
