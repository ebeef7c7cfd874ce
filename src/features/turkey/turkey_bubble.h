// The turkey of a turkey level and the partner that waits for it at the top of the board.
#pragma once

#include "engine/engine.h"
#include "engine/motion/rig.h"

namespace orbwright {

enum class TurkeyType {
    turkey_idle,
    turkey_idle_transparent,
    turkey_happy,
    turkey_fly_idle,
    turkey_fly,
    turkey_dizziness
};
enum class TurkeyBgType { partner_loop, partner_move };

class TurkeyBubble : public Component {
public:
    void Bind(Fields& fields) override;

    // `done` runs at the end of the happy look, once the turkey has flown off.
    void PlayTurkeyType(TurkeyType type, Callback<> done = {});
    TurkeyType Look() const { return targetTurkeyType; }

protected:
    void OnCreate() override;

private:
    void AtRest() const;

    Ref<Object> movie;
    Ref<Rig> skeletonanimation;
    TurkeyType targetTurkeyType = TurkeyType::turkey_idle;
};

class TurkeyFriendItem : public Component {
public:
    void Bind(Fields& fields) override;

    void PlayTurkeyType(TurkeyBgType type);
    TurkeyBgType Look() const { return targetTurkeyType; }
    // The vehicle drives up, the partner gets in, and both drive off; then `done`.
    void MotorMove(Callback<> done);
    bool IsRiding() const { return motor->IsActive(); }

protected:
    void OnCreate() override;

private:
    Ref<Object> movie;
    Ref<Rig> skeletonanimation;
    TurkeyBgType targetTurkeyType = TurkeyBgType::partner_loop;
    Ref<Object> motor;
};

void RegisterTurkeyComponents(ComponentRegistry& registry);

}  // namespace orbwright
