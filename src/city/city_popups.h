// The city's popups: the award that a number of buildings unlocks, what the city is about, the hand that leads a
// newcomer from one button to the next, and the dragons shown in a popup of their own.
#pragma once

#include "framework/widgets/pop_rise.h"

#include <vector>

#include "engine/motion/routine.h"
#include "framework/popups/popup.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_cfg.h"

namespace orbwright {

class BuyCoinsWidget;
class CityBuildDragonPop;
class HollowOutMask;
class UIItemIcon;

// Shows a claimed city award. The award is granted, coins included, before this opens; the button only counts the
// coins into the counter and closes.
class CityAwardTips : public Popup {
public:
    void Bind(Fields& fields) override;

    // The count of reward lines is not shown.
    void SetAnimatorType(int coinNum, int itemNum);
    void ShowItems(const std::vector<ItemModel>& lines) const;

    void OnClosePop();
    void DoOut();
    void ClosePop();

    // Runs once the popup has closed.
    Callback<> call;

private:
    Routine AutoKill();

    Ref<Object> coinAdd;
    Ref<Text> coinAddNum;
    Ref<BuyCoinsWidget> CoinWidget;
    Ref<UIItemIcon> daojv1;
    Ref<UIItemIcon> daojv2;

    // The button acts once for each opening.
    bool btnLock = true;
    bool asking = false;
    int targetCoin = 0;

    PopRise coinRise{.space = PopRise::Space::Local, .riseEase = Ease::InSine};
};

// What the city is, and how its awards come.
class CityDataPop : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnClickClose() { Close(); }
};

// Darkens all but one button and points at it. The target's own handlers still run when it is tapped; the overlay
// closes at that first tap and lets go of the button, so a later tap finds nothing of it. While anything else lies
// over the target, a popup that was open before or one that opened since, the overlay stands aside: it would leave
// nothing to tap, the popup's buttons under the overlay and the target under the popup.
class GuideCityBuildPop : public Popup {
public:
    void Bind(Fields& fields) override;

    // Points at `target` when the introduction stands at `curStep`, and moves it on to `nextStep` at once, without
    // waiting for the overlay.
    static void OpenGuide(BaseScreen& baseScreen, orbwright::GuideStep curStep, orbwright::GuideStep nextStep,
                          const Ref<Object>& target);

    void Init(const Ref<Object>& target);
    void ClickTarget();

    // Which step of the introduction this belongs to.
    orbwright::GuideStep GuideStep = GuideStep::none;

protected:
    // The target may still be moving, as a popup springs open under the overlay: the hole and the hand follow it.
    void OnLateUpdate() override;

private:
    void LetGoOfTarget();
    static Ref<Object> TappableArea(const Ref<Object>& target);

    Ref<Object> hand;
    Ref<HollowOutMask> Mask;
    Ref<Object> Target;
    Ref<Control> TargetBtn;
};

// The dragons' panel inside a popup.
class CityBuildPop : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnCloseClick();

    Callback<> CloseCall;

protected:
    void OnStart() override;

private:
    Ref<CityBuildDragonPop> pop;
};

}  // namespace orbwright
