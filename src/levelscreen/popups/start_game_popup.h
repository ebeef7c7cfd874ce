// Shown on the hub before a level: its goal, its shots and the best result so far, and the button that plays it.
#pragma once

#include <optional>
#include <vector>

#include "framework/popups/popup.h"
#include "level/level_info.h"

namespace orbwright {

class DifficultUI;
class GoalMark;

class StartGamePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    // Fills the popup. The opener calls it once.
    void LoadLevelData(int levelNum);
    void OnPlayButtonPressed();
    void OnInfoBtn() const;
    void onClosePop() { Close("DX_StartGamePopup_Close"); }

private:
    void ShowBestStars() const;
    void StoreColors() const;
    Ref<Object> GoalPanel() const;
    void ShowHood() const;
    void SetDifficultUI() const;

    int numLevel = 0;
    std::optional<LevelInfo> level;

    Ref<Text> levelText;
    Ref<Text> numBubblesText;
    std::vector<Ref<Image>> starImages;
    Sprite enabledStarSprite;
    Ref<Object> playButton;

    // The goal panels, all hidden in the template.
    Ref<Object> m_ClearAllGameObj;
    Ref<Object> m_CollectGemsGameObj;
    Ref<Object> m_CollectCandyGameObj;
    Ref<Object> paintColor;
    Ref<Object> safeTips;
    Ref<Object> guideSprite;
    // For a goal that has no panel of its own.
    Ref<GoalMark> countedGoal;

    Ref<Object> hook;
    Ref<Text> hookInfo;

    Ref<DifficultUI> background;
    Ref<DifficultUI> secondBg;
    Ref<DifficultUI> closeBtn;
    Ref<Image> difficultIcon;
    Sprite kulou2;
    Sprite kulou3;
    Sprite kulou4;
};

}  // namespace orbwright
