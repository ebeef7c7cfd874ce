// The kept object that holds the loading screen, and that hosts routines which must outlive a popup.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace orbwright {

class ProgressBarAnimation;

// Covers the screen while a scene loads.
class LoadingUI : public Component {
public:
    void Bind(Fields& fields) override;

    // `callback` replaces an earlier one and runs just before the screen is hidden again.
    void LoadScene(std::string_view sceneName, bool showRandomBg, bool showProgress, Callback<> callback);
    void ShowRandomBg();

    // With the scene's name, once the screen is hidden.
    Signal<const std::string&> onSceneLoadedEvent;

private:
    Routine Load(std::string sceneName);

    Ref<Object> m_bg;
    Ref<Image> m_imageBG;
    std::vector<Sprite> m_sprites;
    Ref<ProgressBarAnimation> m_progressBarAnimation;
    Callback<> m_callback;
};

class Globals : public Component {
public:
    void Bind(Fields& fields) override;

    static Ref<Globals> Instance();
    void LoadScene(std::string_view sceneName, bool showRandomBg, bool showProgress, Callback<> callback = {}) const;

    Ref<LoadingUI> loadingUI;

protected:
    void OnCreate() override;
};

class SetFps : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    int Fps = 60;
};

}  // namespace orbwright
