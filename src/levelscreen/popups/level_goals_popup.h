// The banner that announces a level's goal as it begins, and then leaves by itself.
#pragma once

#include "engine/core/callback.h"
#include "framework/popups/popup.h"

namespace orbwright {

struct LevelInfo;

class LevelGoalsPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void SetGoals(const LevelInfo& levelInfo) const;

    // Runs as the banner begins to leave.
    Callback<> CloseCB;

protected:
    void OnStart() override;

private:
    Ref<Object> MarkFor(const LevelInfo& levelInfo) const;
    Routine AutoClose();

    // The marks, all hidden in the template.
    Ref<Object> m_ClearAllGameObj;
    Ref<Object> m_CollectGemsGameObj;
    Ref<Object> m_CollectCandyGameObj;
    Ref<Object> paintColor;
    Ref<Object> cooking;
    Ref<Object> turkey;
    Ref<Object> m_beatBoss;
};

}  // namespace orbwright
