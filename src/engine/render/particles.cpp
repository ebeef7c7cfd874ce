/*
 * Simulates and draws short-lived sprites thrown out by an emitter. Play resets the emission cycle
 * and starts animation; each animated frame then moves the living particles, removes the expired
 * and lets EmitDue add what the burst and the rate call for. Emit can also be called alone, since
 * it turns animation on itself. Animation goes on until emission has ended and the last particle
 * is gone.
 */
#include "engine/render/particles.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/frame_clock.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

constexpr std::size_t kMostParticles = 1000;

float ValueAt(const std::vector<float>& values, float t) {
    // With the values 1, 1, 0 and t at 0.75, place is 1.5, halfway between the second and third,
    // which gives 0.5. An empty list would break the index, hence the check in Validate.
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

float FloatRange::Draw() const { return DecorRandom().Range(low, high); }

void ParseField(std::string_view text, FloatRange& value, const FieldContext& context) {
    Vec2 ends;
    ParseField(text, ends, context);
    value = {ends.x, ends.y};
}

void Particles::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Required("sprites", sprites);
    fields.Optional("colors", colors);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("life", life);
    fields.Optional("speed", speed);
    fields.Optional("angle", angle);
    fields.Optional("width", width);
    fields.Optional("turn", turn);
    fields.Optional("spin", spin);
    fields.Optional("radius", radius);
    fields.Optional("area", area);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("grow", grow);
    fields.Optional("fade", fade);
    fields.Optional("alignToVelocity", alignToVelocity);
    fields.Optional("worldSpace", worldSpace);
}

void Particles::Validate() const {
    if (sprites.empty() || colors.empty() || grow.empty() || fade.empty())
        throw std::invalid_argument("a list is empty");
    // Draw divides age by life. The ends may come in either order, so the smaller one is tested.
    if (std::min(life.low, life.high) <= 0) throw std::invalid_argument("life must be above 0");
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    // Stop alone would leave the living particles to reappear when the object is enabled again.
    Stop();
    Clear();
}

void Particles::Play() {
    emitting = true;
    burstDone = false;
    // A delay of 0.5 starts the clock at -0.5, and EmitDue holds back until it reaches 0.
    elapsed = -delay;
    owed = 0;
    SetAnimating(true);
}

void Particles::Emit(int count) {
    RandomStream& random = DecorRandom();
    // Whatever would go over the limit is dropped, not postponed.
    for (int i = 0; i < count && live.size() < kMostParticles; ++i) {
        const Vec2 direction = Direction(angle.Draw());
        const Vec2 scatter{random.Range(-0.5F, 0.5F), random.Range(-0.5F, 0.5F)};
        // Braces evaluate left to right, so the order of the random draws is fixed; moving a field
        // changes what the same stream produces.
        live.push_back({Self().Position(), direction * radius.Draw() + scatter * area, direction * speed.Draw(), 0,
                        life.Draw(), width.Draw(), turn.Draw(), spin.Draw(), random.Pick(sprites),
                        random.Pick(colors)});
    }
    SetAnimating(true);
}

void Particles::EmitDue(float step) {
    elapsed += step;
    if (elapsed < 0) return;
    // The exchange returns the old flag, so the burst comes once a cycle.
    if (!std::exchange(burstDone, true)) Emit(burst);
    // Fractions carry over: a rate of 50 and a step of 0.05 owe 2.5, so two are born and 0.5
    // waits. The cap bounds what a very long frame can owe.
    owed = std::min(owed + rate * step, static_cast<float>(kMostParticles));
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    if (elapsed < duration) return;
    // A looping emitter begins its next cycle at 0, without the delay; otherwise emission ends
    // here.
    emitting = loop;
    burstDone = false;
    elapsed = 0;
}

void Particles::OnAnimate() {
    const float step = Time().delta;
    // Exponential decay makes two half steps slow a particle as much as one whole step.
    const float keptSpeed = std::exp(-drag * step);
    for (Particle& particle : live) {
        particle.age += step;
        particle.velocity = particle.velocity * keptSpeed - Vec2(0, gravity * step);
        particle.offset += particle.velocity * step;
        particle.rotation += particle.spin * step;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the removal, so that newborns find the freed room and are first drawn at age 0.
    if (emitting) EmitDue(step);
    SetAnimating(IsPlaying());
}

void Particles::Draw(Painter& painter) {
    Affine toWorld = Self().ToWorld() * Affine::From(Vec2(0), 0, Vec2(painter.Pixel()));
    painter.UseWorldSpace();
    for (const Particle& particle : live) {
        const float t = particle.age / particle.life;
        const Sprite sprite = particle.sprite;
        // The particle's size is its width, and the height follows the sprite's shape: size 32 on
        // a 64 by 32 sprite gives 32 by 16 when grow is 1.
        const Vec2 size = sprite->size * (particle.size * ValueAt(grow, t) / sprite->size.x);
        const float rotation = particle.rotation + (alignToVelocity ? AngleOf(particle.velocity) : 0);
        // Only the origin is that of the birth; the object's present rotation and scale still
        // apply.
        if (worldSpace) toWorld.origin = particle.origin;
        const Affine place = toWorld * Affine::From(particle.offset, rotation, size);
        const Color tint = color * particle.color * kWhite.WithAlpha(ValueAt(fade, t));
        const auto corner = [&](Vec2 fraction) {
            return Painter::Corner{place.Point(fraction - 0.5F), sprite->UvAt(fraction), tint};
        };
        painter.Polygon(sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace orbwright::engine
