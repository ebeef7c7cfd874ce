// The parts of the sign-in calendar: a day's button, a step box on the track, the bubble that lists a box's contents,
// and the calendar's button on the hub.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "features/sign_in/sign_in_record.h"
#include "framework/events.h"

namespace orbwright {

class SignBtnItem : public Component {
public:
    void Bind(Fields& fields) override;

    // The day's reward, and on the seventh day the second one.
    void InitUI(const ItemModel& line);
    void InitTwoUI(const ItemModel& line);
    void SetState(SignInRecord::DayState state);

    std::optional<ItemModel> curData;
    std::optional<ItemModel> curTwoData;

private:
    Ref<Image> btn;
    Ref<Object> hook;
    Ref<Object> day;
    Ref<Image> Icon;
    Ref<Text> IconNum;
    Ref<Image> Icon1;
    Ref<Text> IconNum1;
    Ref<Object> canClickEffect;
    Sprite gotSprite;
    Sprite canGotSprite;
    Ref<Animator> animator;
    // Waits to start the claimable look's loop.
    RoutineHandle loopDelay;
};

class SignBoxNode : public Component {
public:
    void Bind(Fields& fields) override;

    void SetUI(const SignAwardCfg& cfg);
    // Open once paid.
    void SetAwardState() const;

    SignAwardCfg signData;

private:
    Ref<Object> icon;
    Ref<Object> openIcon;
    Ref<Object> hook;
    Ref<Text> num;
};

class SignBoxTips : public Component {
public:
    void Bind(Fields& fields) override;

    // Lists the box's lines; coins that the box gives besides its lines are not listed.
    void SetData(const SignAwardCfg& cfg) const;
    // Turns the bubble's tail towards that x, in the bubble's parent.
    void PointAt(float localX) const;

private:
    std::vector<Ref<Object>> nodeList;
    std::vector<Ref<Image>> iconList;
    std::vector<Ref<Text>> numList;
    Ref<Object> tipsTail;
};

// The calendar's button on the hub, with a red point while today is unsigned.
class SignNode : public Component {
public:
    void Bind(Fields& fields) override;

    void OnButtonClick() const;
    void RefreshRedPoint() const;
    void HandleEvent(const RedPointEvent& /*event*/) const { RefreshRedPoint(); }

protected:
    void OnStart() override { RefreshRedPoint(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> redPoint;
};

}  // namespace orbwright
