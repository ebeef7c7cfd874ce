// Bars whose width shows a fraction.
#pragma once

#include "engine/core/signal.h"
#include "engine/motion/tween.h"

namespace orbwright {

// Fills at once, or over a given time.
class ProgressBar : public Component {
public:
    void Bind(Fields& fields) override;

    // A fill that is still running stops where it is, without its callback.
    void SetPercentage(float value, float totalTime = 0, float endDelay = 0);
    bool IsRunning() const { return _seq.IsRunning(); }

    Signal<> endCallback;

private:
    // At a fraction just above 0, and at 1.
    float minWidth = 0;
    float maxWidth = 0;
    Ref<Object> rectTransformBar;
    Tween _seq;
};

// Creeps towards its target, never backwards except to 0, and shows the percentage.
class SmoothedProgressBar : public Component {
public:
    void Bind(Fields& fields) override;

    void SetValue(float value) { m_progress = value; }
    void SetPercentage(float value);

protected:
    Vec2 SizeFor(float fraction);

    Ref<Object> rectTransformBar;
    float m_smoothTime = 0.15F;

private:
    void OnUpdate() override;

    Ref<Object> rectTransform;
    Ref<Text> m_textValue;
    float m_progress = 0;
    float m_velocity = 0;
};

// The loading screen's bar: slower, and it can also fill over a given time.
class ProgressBarAnimation : public SmoothedProgressBar {
public:
    ProgressBarAnimation() { m_smoothTime = 0.3F; }

    void SetPercentage(float value, float totalTime, float endDelay);

    Signal<> endCallback;

private:
    Tween _seq;
};

}  // namespace orbwright
