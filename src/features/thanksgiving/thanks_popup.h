// The event popup: the jigsaw that each win adds a piece to, the track of the day's five levels, the gift bag whose
// discount the wins lower, and the gift boxes of levels 3 and 5.
#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/render/sprite.h"
#include "framework/events.h"
#include "framework/popups/popup.h"

namespace orbwright {

class ThanksgivingGift;
class ThanksgivingGiftNum;

class ThanksPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnCloseBtn();
    void HandleEvent(const BuyThanksgivingGiftBagEvent& /*event*/);
    void HandleEvent(const BuyGiftBagEvent& /*event*/) { GiftBag->SetActive(false); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDiscount();
    void ShowPieces() const;
    Routine Jigsaw();
    Routine FlyJigsaw();
    Routine FlyBadge(int discount);
    // Opens the first box that today's wins have earned and that is not paid yet.
    void OpenGiftBox();
    Routine OpenStartGameOnceADay();

    Ref<Object> GiftBag;
    Ref<Text> GiftDiscount;
    Ref<ThanksgivingGift> gift;
    Ref<Animator> JigsawAni;
    std::vector<Ref<Animator>> JigsawAniList;
    Ref<Object> Effect;
    Ref<ThanksgivingGiftNum> script;
    Ref<Object> fallEffect;
    Ref<Object> JigsawPos;
    std::vector<Ref<Object>> boxList;
    Ref<Object> guideGo;
    Ref<Object> closeBtn;
    int GiftDiscountValue = 100;
    Vec3 pos{0, 70, 0};
};

// One level of the day's track.
class LevelButtonThanks : public Component {
public:
    void Bind(Fields& fields) override;

    void OnButtonPressed();
    void HandleEvent(const ThanksGift& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const;
    void SetBoxUI() const;
    bool HasGiftBox() const;

    int NumLevel = 1;
    Sprite yellowStarSprite;
    Ref<Image> buttonImage;
    // The plate of a level that cannot be played yet.
    Sprite lockedSprite;
    Ref<Object> stars;
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    Ref<Object> tips;
    Ref<Object> boxIdle;
    Ref<Object> boxOpen;
    Ref<Object> breathingEffect;
    Ref<Animator> nextAnimator;
    RoutineHandle tipTween;
};

}  // namespace orbwright
