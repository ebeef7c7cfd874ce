// The star machine on the hub. Stars won today pay for spins: three reels turn while a frame runs round a track of 24
// prizes, the cell where the frame stops is the prize, and equal symbols on the reels multiply it. A spin is stored
// before it runs, so a prize that was drawn is offered again until it is claimed.
#pragma once

#include <array>
#include <optional>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "features/slot_machine/slot_rules.h"
#include "framework/events.h"

namespace orbwright {

class LevelScreen;
class ObjectPool;

// Points the player at the machine's entry, or at its spin button.
class SlotGuidePop : public Component {
public:
    void Bind(Fields& fields) override;

    // Beyond the machine's gate it points at the entry; otherwise at the spin button.
    void SetActiveGuide(int level) const;

private:
    Ref<Object> slotGuide;
    Ref<Object> playGuide;
    // The hand and the words at the entry follow the entry, wherever the hub's column puts it.
    Ref<Object> pointer;
    Ref<Object> entry;
};

class SlotUI : public Component {
public:
    void Bind(Fields& fields) override;

    void OnOpenPanelBtnClick();
    void OnClosePanelBtnClick();
    void OnSpinBtnClick();
    void OnClaimBtnClick();
    void OnTipsBtnClick() const { m_popTips->SetActive(true); }
    void OnPopTipsCloseBtnClick() const { m_popTips->SetActive(false); }

    // A newly won star flies from its level button into the entry.
    void HandleEvent(const FlyStarToSlot& event);

    // 0 idle, 1 spinning, 2 the lights' second look.
    void SetItemLightState(int state) const;

    static constexpr std::string_view m_slotAwardKey = SlotKeys::SlotAwardKey;
    static constexpr std::string_view m_slotLineAwardKey = SlotKeys::SlotLineAwardKey;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    // One reel or the frame, for the length of a spin.
    struct Run {
        Curve curve;
        float time = 1;
        float offset = 0;
        bool stopped = false;
    };

    const SlotAwardInfo& Info() const;
    void ConnectButtons();
    void ShowTrack() const;
    void RefreshStars() const;
    void RefreshStarEnough() const;
    void SetSpinButtons(bool interactable) const;
    void ShowLackTips();
    void OpenAwardPanel(const SlotDraw& draw) const;
    Routine Spin(SlotDraw draw);
    static Run Plan(const CustomLoopInfo& loop, float stop, float lap);
    float StripHeight(int reel) const;
    void StopReel(int reel) const;

    Ref<Control> m_openPanelBtn;
    Ref<Control> m_closePanelBtn;
    Ref<Control> m_spineButton;
    Ref<Control> m_claimBtn;
    Ref<Control> m_tipsBtn;
    Ref<Control> m_popTipsCloseBtn;

    Ref<Object> m_r1;
    Ref<Object> m_r2;
    Ref<Object> m_r3;
    Ref<Object> m_light1;
    Ref<Object> m_light2;
    Ref<Object> m_light3;
    Ref<Object> m_selectTF;
    Ref<Object> m_lineLight;
    // The cells of the track, in its order.
    std::vector<Ref<Object>> m_cellList;

    Ref<Animator> m_rocker;
    Ref<Animator> m_selectAnimator;
    Ref<Animator> m_anim;
    Ref<Animator> panelAnim;

    Ref<Object> m_reward;
    Ref<Image> m_rewardEffctIcon;
    Ref<Object> m_awardPanel;
    Ref<Image> m_rewardIcon;
    Ref<Text> m_rewardNumText;
    Ref<Object> m_title;
    Ref<Object> m_awardZi;
    Ref<Object> m_scaleAnimZi;
    Ref<Object> m_scaleIconGo;
    Ref<Text> m_scaleIconText;
    Ref<Text> m_textScale;

    Ref<Text> m_starText;
    Ref<Text> m_curStarText;
    Ref<Text> m_nextStarText;
    Ref<Object> m_lackTips;
    Ref<Object> m_popTips;
    Ref<Object> m_starEnoughEffect;
    Ref<Object> m_paneRoot;
    Ref<Object> m_bgImage;
    Ref<ObjectPool> m_starPool;
    Ref<LevelScreen> levelScreen;

    // Symbols on a reel; its strip holds two more, one at each end, so that it wraps without a seam.
    int m_itemCount = 6;
    // The track's top left cell, in the track's space.
    Vec2 m_startPos{-SlotRules::width / 2, SlotRules::width / 2};
    // The frame sets off this long after the reels.
    float m_lineStartTime = 1;

    RoutineHandle lackTipsHide;
};

void RegisterSlotMachineComponents(ComponentRegistry& registry);

}  // namespace orbwright
