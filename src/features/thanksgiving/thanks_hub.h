// The event on the hub: its node with the turkey that lands on it, the entry popup, and the gift bag with its badge.
#pragma once

#include <array>

#include "engine/motion/routine.h"
#include "engine/render/sprite.h"
#include "framework/events.h"
#include "framework/popups/popup.h"

namespace orbwright {

class ThanksgivingNode : public Component {
public:
    void Bind(Fields& fields) override;

    // Opens the event popup on the hub.
    void OnButtonClick() const;
    // The turkey of the entry popup flies down onto the node, and `end` runs when it has landed.
    Routine TurkeyFlyEnter(Callback<> end);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Object> chickenGo;
    Ref<Object> fallGo;
    Vec3 chickenStart;
};

// Greets the player on the first hub visit of a day while the event runs.
class ThanksEnter : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnGoBtnClick();
    void OnThanksClick();

    // Each runs once: the first when the popup is dismissed, the second when the player goes to the event.
    Callback<> CloseCall;
    Callback<> EnterThanks;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Object> EnterBtn;
    Ref<Object> Hand;
};

// The gift pack's button, on the hub and in the event popup, with the discount that today's wins have reached.
class ThanksgivingGift : public Component {
public:
    void Bind(Fields& fields) override;

    void Init();
    void SetNumBg(int discount);
    void OnGiftBtn() const;
    void PlayPress() const;

    void HandleEvent(const GiftBagNum& /*event*/) { Init(); }
    // Bought at its lowest price, the pack is gone for the day.
    void HandleEvent(const BuyGiftBagEvent& /*event*/) { Self().SetActive(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Text> GiftDiscount;
    Ref<Image> numBg;
    Sprite bg100;
    Sprite bg30;
    Sprite bg60;
    Sprite bg90;
    Ref<Animator> btnAni;
};

// The badge that flies from the jigsaw to the gift bag, counting the discount down on its way.
class ThanksgivingGiftNum : public Component {
public:
    void Bind(Fields& fields) override;

    void SetUIData(int value);
    Routine ChangeNum(int from, int to);

protected:
    void OnCreate() override;

private:
    void ShowBadgeFor(int value);

    Ref<Text> GiftDiscount;
    std::array<Ref<Object>, 4> numBgs;
};

}  // namespace orbwright
