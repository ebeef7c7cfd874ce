// Shown on the hub before a level: its goal, its shots and the best result so far, and the button that plays it.
#pragma once

#include <optional>
#include <vector>

#include "framework/popups/popup.h"
#include "level/level_info.h"

namespace orbwright {

class CarryItem;
class DifficultUI;
class DragonItem;

class StartGamePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    // Fills the popup. The opener calls it once.
    void LoadLevelData(int levelNum);
    void OnPlayButtonPressed();
    void OnInfoBtn() const;
    void onClosePop() { Close("DX_StartGamePopup_Close"); }
    // The dragon carousel's arrows.
    void OnLastBtn();
    void OnNextBtn();
    // A carry item's slot explains itself for a moment.
    void ShowLockTips(std::string_view tips);
    // A dragon is hired already.
    void ShowHaveTips();

    // What the carry items' slots and the dragon rows show.
    Sprite lightBg;
    Sprite lightLock;
    Sprite lightAdd;
    Sprite lightNum;
    Sprite lightHook;
    Sprite grayBg;
    Sprite grayLock;
    Sprite grayAdd;
    Sprite grayNum;
    Ref<Animator> buyAnimator;

private:
    void ShowBestStars() const;
    void StoreColors() const;
    Ref<Object> GoalPanel() const;
    void ShowHood() const;
    void IfOpenGuide() const;
    void SetDifficultUI() const;
    void SetCarryItem();
    void SetDragonItem();
    // Shows the dragon whose hire runs, if any.
    void SetDragonIndex();
    void AutoShow();
    void MoveContent(float seconds) const;
    bool ForbidsHelpers() const;
    // Shows the object for a moment.
    void Flash(const Ref<Object>& shown);

    int numLevel = 0;
    // The page of each owned dragon's row, by slot; -1 for a slot without a dragon.
    std::vector<int> dragonPage;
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

    Ref<Object> hook;
    Ref<Text> hookInfo;

    Ref<DifficultUI> background;
    Ref<DifficultUI> secondBg;
    Ref<DifficultUI> closeBtn;
    Ref<Image> difficultIcon;
    Sprite kulou2;
    Sprite kulou3;
    Sprite kulou4;

    std::vector<Ref<CarryItem>> carryItemList;
    Ref<Text> itemUnLockTips;
    Ref<Object> haveTips;

    // The dragons that the player owns, one page each.
    std::vector<Ref<DragonItem>> ItemList;
    Ref<Object> content;
    Ref<Object> lastBtn;
    Ref<Object> nextBtn;
    Ref<Object> UnLock;
    Ref<Object> Locked;
    Ref<Image> LockedIcon;
    Ref<Text> LockedTips;
    int itemNum = 0;
    int curItemIndex = 0;
    Tween tipsTween;
    Tween haveTipsTween;
};

}  // namespace orbwright
