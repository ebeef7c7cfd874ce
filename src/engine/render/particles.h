// Sparks, smoke and confetti. Lengths are design pixels; it plays each time that it is enabled.
#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace orbwright::engine {

// "low,high", or one number.
struct FloatRange {
    float low = 0;
    float high = 0;

    float Draw() const;
};

void ParseField(std::string_view text, FloatRange& value, const FieldContext& context);

class Particles : public Graphic {
public:
    struct Particle {
        // Where the emitter stood in the world at the birth; `offset` counts from there.
        Vec2 origin{0};
        Vec2 offset{0};
        Vec2 velocity{0};
        float age = 0;
        float life = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Sprite sprite;
        Color color;
    };

    void Bind(Fields& fields) override;
    void Validate() const override;
    void Draw(Painter& painter) override;

    void Play();
    // Stops emitting; the particles that exist live on.
    void Stop() { emitting = false; }
    void Clear() { live.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return emitting || !live.empty(); }

    std::vector<Particle> live;

    // How many come at the start, and how many a second for `duration` after it (for ever when looping).
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimate() override;
    void EmitDue(float step);

    // Each particle takes one of each at random.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    FloatRange life{1, 1};
    FloatRange speed;
    FloatRange angle{0, 360};
    FloatRange width{32, 32};
    FloatRange turn;
    FloatRange spin;
    // Born this far out along their direction, anywhere in a box of this size.
    FloatRange radius;
    Vec2 area{0};
    float gravity = 0;
    float drag = 0;
    // Evenly spaced over a particle's life.
    std::vector<float> grow{1};
    std::vector<float> fade{1, 1, 0};
    bool alignToVelocity = false;
    // Particles stay behind when the object moves.
    bool worldSpace = false;

    bool emitting = false;
    bool burstDone = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace orbwright::engine
