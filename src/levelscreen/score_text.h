// The points that float up from the board.
#pragma once

#include "engine/engine.h"
#include "framework/events.h"
#include "framework/pools/object_pool.h"

namespace orbwright {

class ScoreText : public Component {
public:
    void Bind(Fields& fields) override;
    // Plays the text, and returns to the pool.
    void Initialize(const std::string& text, bool red);

private:
    Ref<Text> scoreText;
    float initScale = 0.2F;
    float showTime = 0.2F;
    float showScale = 2;
    float toSmallTime = 0.4F;
    float toSmallScale = 1.2F;
    float stopTime = 0.4F;
    float offsetY = 0.5F;
    float fadeDuration = 0.5F;
    Tween show;
};

class ScoreTextSystem : public Component {
public:
    void HandleEvent(const PopScoreText& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orbwright
