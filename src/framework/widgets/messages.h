// Short messages to the player, asked for over the event bus.
#pragma once

#include "engine/scene/component.h"
#include "framework/events.h"

namespace orbwright {

class ObjectPool;

class Toast : public Component {
public:
    void Bind(Fields& fields) override;
    void Show(const std::string& str);

private:
    Ref<Text> text;
};

// Outlives the scenes. A toast's template gives it back to the pool.
class ToastSystem : public Component {
public:
    void Bind(Fields& fields) override;
    void HandleEvent(const ToastEvent& event);

protected:
    void OnStart() override { Self().KeepAcrossScenes(); }
    void OnEnable() override { EventManager::RegisterListener<ToastEvent>(*this); }
    void OnDisable() override { EventManager::UnregisterListener<ToastEvent>(*this); }

private:
    Ref<ObjectPool> toastPool;
};

class TipsSystem : public Component {
public:
    void Bind(Fields& fields) override;
    void HandleEvent(const TipsEvent& event);

protected:
    void OnEnable() override { EventManager::RegisterListener<TipsEvent>(*this); }
    void OnDisable() override { EventManager::UnregisterListener<TipsEvent>(*this); }

private:
    Ref<Object> tipsGo;
    Ref<Text> label;
    float shownSeconds = 0.2F;
};

}  // namespace orbwright
