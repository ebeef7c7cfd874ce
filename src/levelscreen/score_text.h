// The points that float up from the board.
#pragma once

#include "engine/engine.h"
#include "framework/events.h"
#include "framework/pools/object_pool.h"
#include "framework/widgets/pop_rise.h"

namespace orbwright {

class ScoreText : public Component {
public:
    void Bind(Fields& fields) override;
    // Plays the text, and returns to the pool.
    void Initialize(const std::string& text, bool red);

private:
    Ref<Text> scoreText;
    float initScale = 0.2F;
    PopRise rise{.toSmallScale = 1.2F, .offsetY = 0.5F, .space = PopRise::Space::World, .fadeEase = std::nullopt};
    Tween show;
};

class ScoreTextSystem : public Component {
public:
    void HandleEvent(const PopScoreText& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where points were shown lately, so that points landing on the same spot, as falling bubbles do, stand one above
    // the other instead of over each other.
    struct Shown {
        Vec3 at;
        double since = 0;
    };
    Vec3 FreePlace(Vec3 wanted);

    std::vector<Shown> shown;
};

}  // namespace orbwright
