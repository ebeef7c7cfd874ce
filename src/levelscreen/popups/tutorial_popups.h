// What teaches the game: the lesson before an early level, the pointing hands, and the page of rules.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "framework/popups/popup.h"

namespace orbwright {

class GuidePop : public Popup {
public:
    void Bind(Fields& fields) override;

    // Shows the lesson of level 1, 3, 6 or 11.
    void SetPopType(int level) const;
    void GuideClose();

    // Runs when the popup has all but gone.
    Callback<> all;

private:
    Routine RunActionWhenGone();

    // Aiming, bouncing, swapping and the boss; all hidden in the template.
    Ref<Object> guide1;
    Ref<Object> guide2;
    Ref<Object> guide3;
    Ref<Object> guide4;
};

// Lives in the level scene, where the launcher shows and hides it.
class GuideHandPop : public Popup {
public:
    void Bind(Fields& fields) override;

    // Shows the hand that is prepared for that level, if there is one.
    void SetGuideLv(int level) const;
    void BombGuide(Vec3 worldPosition) const;
    void ShowGuide(Vec3 localPosition) const;
    void ClearItem() const;

protected:
    void OnCreate() override;
    // It is shown and hidden in place rather than opened, so it makes no sound of opening.
    void OnStart() override {}

private:
    Ref<Object> guide;
    // The shot, the swap, the energy orb and the rocket.
    Ref<Object> guideLv1;
    Ref<Object> guideLv5;
    Ref<Object> guideLv7;
    Ref<Object> guideLv13;
    // The four boosters.
    Ref<Object> guideLv18;
    Ref<Object> guideLv23;
    Ref<Object> guideLv28;
    Ref<Object> guideLv33;
};

class HowToPlayPopup : public Popup {
public:
    void Bind(Fields& fields) override;
    void OnCloseBtn() { Close("DX_CutOffNetPop_Close"); }
};

}  // namespace orbwright
