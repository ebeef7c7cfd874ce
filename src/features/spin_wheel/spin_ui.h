// The spin wheel on the hub: up to four prizes a day. The first spin of a day is free; each later one waits for a
// countdown that grows with every prize, or is bought early with coins, and once the wait is over an ad unlocks it.
// The pointer turns to a prize drawn by weight, which a second ad can double before it is claimed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace orbwright {

class BuyCoinsWidget;
struct SpineAwardItem;

class SpinUI : public Component {
public:
    // What the widget shows, as stored under "SpineUIState".
    enum class SpinState { Icon = 0, Wheel = 1, Prize = 2 };

    static constexpr std::string_view kStateKey = "SpineUIState";
    static constexpr std::string_view kAwardCountKey = "AwardCount";
    static constexpr std::string_view kCountdownEndKey = "m_countdownEndTimeKey";
    static constexpr std::string_view kWatchKey = "SpineUIWatchKey";
    static constexpr std::string_view kClaimStateKey = "SpineUIClaimState";
    static constexpr std::string_view kAwardKey = "SpineAward";
    static constexpr int kMaxAwardCount = 4;

    void Bind(Fields& fields) override;

    void OnOpenBtnClick();
    // Opens the wheel from code, as the hub's greeting does.
    void OnOpenClick();
    void OnCloseBtnClick();
    void OnCostCoinClick();
    void OnSpinBtnClick();
    void OnWatchBtnClick();
    void OnDoubleWatchBtnClick();
    void OnClaimBtnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The panel's areas, by what each offers.
    enum Area { BuyEarly = 0, Spin = 1, DoneForToday = 2, Clock = 3, WatchToUnlock = 4 };
    static constexpr int kAreaCount = 5;

    void OnUpdate() override;
    void UpdateIcon() const;
    void UpdateWheel() const;
    void ShowAreas(std::initializer_list<Area> shown) const;
    static void ResetDay();

    void SetState(SpinState state) const;
    void ApplyState();
    void ShowPrize();
    void RefreshClaimView();
    const SpineAwardItem& DrawnPrize() const;

    void StartSpin();
    Routine RotateRoutine(float duration, float angle);
    Routine ClosePanel();
    Routine UnlockByAd();
    Routine EndClaim(bool sounded);
    void PayPrize(const SpineAwardItem& prize) const;
    // True when the hub's flight of it plays the claim's sound.
    bool FlyPrize(const SpineAwardItem& prize);
    void SetSpinButtonDimmed(bool dimmed) const;
    void ShowTips(bool shown) const;
    void SetIconAnimated(bool animated) const;

    // The icon on the hub, which lives and dies with the widget, its badge and its idle motion.
    Ref<Object> m_openBtn;
    Ref<Object> m_tips;
    Ref<Animator> m_animtion;
    Ref<Control> m_watchBtn;
    Ref<Object> m_spinButton;
    Ref<Object> m_wathcBtn;
    Ref<Object> m_panel;
    Ref<Object> m_awardPanel;
    std::vector<Ref<Object>> m_stateAreaList;
    Ref<Object> m_jiantou;
    Ref<Object> rotate_Movie;
    Ref<Object> m_spinLightEffect;
    Ref<Object> m_awardGo;
    // The burst that sees a claimed prize off.
    Ref<Object> m_awardEndEffect;
    Ref<Image> m_endEffectImage;
    Ref<Object> scaleIcon;
    // Takes all taps while the pointer turns.
    Ref<Object> mask;
    Ref<Text> m_CoinNumText;
    Ref<Text> m_CurCountText;
    Ref<Text> m_costCoinText;
    Ref<Text> m_btnTimeText;
    Ref<Text> m_countText;
    // A picture of each prize, in the order of the prize list.
    Ref<Object> m_awardRoot;
    Ref<Image> m_awardIcon;
    // What each sector of the wheel pays, in the same order.
    std::vector<Ref<Text>> sectorLabels;
    Ref<Animator> m_openAnim;
    Ref<BuyCoinsWidget> CoinWidget;

    // The pointer's progress over the time of a spin, and the bounds of that time and of its whole turns.
    Curve m_curve;
    float m_rotaMinTime = 4;
    float m_rotaMaxTime = 5;
    int m_rotaMinCount = 4;
    int m_rotaMaxCount = 6;

    SpinState m_state = SpinState::Icon;
    int m_claimState = 0;
    int m_awardScale = 1;
    int m_curSpinAward = 0;
    // Too few coins to buy a spin: the coin shop opens once the panel has closed.
    bool isOpenCoinUI = false;
};

void RegisterSpinWheelComponents(ComponentRegistry& registry);

}  // namespace orbwright
