// Starts the outside services, once a launch.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

class AdsSystem;

class SdkCtrl : public Component {
public:
    void Bind(Fields& fields) override;
    // Analytics first, then ads and push messaging.
    void Init();

protected:
    void OnCreate() override { Self().KeepAcrossScenes(); }

private:
    Ref<AdsSystem> _adsSystem;
};

// Hands the push token to the backend, and never to a log.
class PushServiceInit : public Component {
public:
    void Init();
};

class PushLogListener : public Component {
protected:
    void OnStart() override;
};

}  // namespace orbwright
