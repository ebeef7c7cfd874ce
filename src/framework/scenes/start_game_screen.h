// The first screen. It starts the services and the modules, and hands over to the hub, or to level 1 for a new player.
#pragma once

#include "engine/core/shared_state.h"
#include "engine/scene/component.h"

namespace orbwright {

class GameMain;
class SdkCtrl;

struct GlobalVariable {
    static GlobalVariable& Instance() { return Shared<GlobalVariable>(); }

    // This run is the installation's first.
    bool IsRegisterLogin = false;
};

class StartGameScreen : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr float LOGO_WAIT_TIME = 1.7F;

    Routine DoEnterGame();
    void EnterGameScene();

    Ref<Object> m_canvas;
    Ref<Object> m_updateCanvas;
    Ref<Image> blackBG;
    Ref<SdkCtrl> sdk;
    Ref<GameMain> gameMain;
    Ref<Text> m_VersionText;
};

}  // namespace orbwright
