// The privacy notice: a panel of a scene, not on the popup stack, that hides itself once it is answered.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace orbwright {

class PrivacyPolicyPop : public Component {
public:
    void Bind(Fields& fields) override;

    void OnClickConfirm() { Answer(true); }
    void OnCloseButtonPressed() { Answer(false); }

    // Told whether the player agreed.
    Callback<bool> closeCallBack;

private:
    void Answer(bool agreed);
};

}  // namespace orbwright
