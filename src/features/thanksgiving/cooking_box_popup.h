// The gift box of the event's levels 3 and 5: it flies in from the track, opens, and its coins fly to the counter.
#pragma once

#include "framework/widgets/pop_rise.h"

#include "engine/motion/tween.h"
#include "framework/popups/popup.h"

namespace orbwright {

class BuyCoinsWidget;

class CookingBoxPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    // Only once the coins have landed.
    void OnNextBtn();

    // Set by the opener.
    int levelNum = 0;
    Vec3 pos;
    Callback<> EndCall;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    int Bonus() const;
    void DoOut();
    void GiveCoins();

    Ref<Image> bg;
    Ref<Object> flyGo;
    Ref<Object> openGo;
    Ref<Object> tip;
    Ref<BuyCoinsWidget> BuyCoinsWidget;
    Ref<Object> coinAdd;
    Ref<Text> coinAddNum;

    PopRise coinRise;
    Tween m_tweener;
    // This popup paid the box, rather than one before it.
    bool paysHere = false;
};

}  // namespace orbwright
