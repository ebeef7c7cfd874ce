// The small behaviours on the effects of the travelling boosters: the hop of the horse and the flutter of the
// butterflies, the snake's head in the colour that it was given, and the carrier that holds a row of stars. Each is
// set going by whoever took its effect from the pool, and that user also gives the effect back.
#pragma once

#include "engine/engine.h"
#include "level/bubble_types.h"

namespace orbwright {

// Carries its object from a start point to a destination along a height curve, in real time: x goes evenly, and y by
// the curve, which runs from 0 at the start to 1 at the destination and may overshoot in between for a hop.
class HorseFlyParticles : public Component {
public:
    void Bind(Fields& fields) override;

    void SetPosition(Vec3 start);
    void Fly(Vec3 destination);
    // Keeps the destination on a bubble that may move meanwhile, as when the field scrolls. Set it before Fly.
    void Follow(UseRef<Object> target) { followed = std::move(target); }
    bool IsFlying() const { return m_startFly; }

    // Seconds.
    float Delay = 0.86F;
    // For a destination at or above the start, and for one below it.
    Curve w_curve;
    Curve w_curve2;
    // Runs once, on arrival. Set it before Fly.
    Callback<> OnAddCall;

protected:
    void OnDisable() override {
        m_startFly = false;
        followed = {};
    }
    // Which curve this flight follows; the butterflies choose theirs differently.
    virtual const Curve& ChooseCurve();

    float targetX = 0;
    float targetY = 0;
    Vec3 targetPosition{0};
    float endPositionX = 0;
    float endPositionY = 0;
    double m_flystartTime = 0;
    bool m_startFly = false;
    int curveType = 0;

private:
    void OnUpdate() override;

    UseRef<Object> followed;
};

// One butterfly of the butterfly's swarm: a short hop whose trail leans the way that it flies.
class ButterflyItemFlyParticles : public HorseFlyParticles {
public:
    // A butterfly's hop is short: the run bursts its pick 0.7 s after the last one sets off.
    ButterflyItemFlyParticles() { Delay = kButterflyDelay; }
    void Bind(Fields& fields) override;

    static constexpr float kButterflyDelay = 0.2F;

protected:
    const Curve& ChooseCurve() override;

private:
    // Its animator shows the trail.
    Ref<Object> all;
};

// Shows its head in one of the four snake colours; any other colour is swapped for one from its list.
class SnakeBubbleParticles : public Component {
public:
    void Bind(Fields& fields) override;
    void SetParticlesColor(ColorBubbleType color);
    // The head that is showing.
    Ref<Object> Shown() const;

private:
    Ref<Object> particle0;
    Ref<Object> particle1;
    Ref<Object> particle2;
    Ref<Object> particle3;
    std::vector<ColorBubbleType> colorTypeList;
};

// A row of stars that its user moves and lights one by one, and puts back afterwards.
class ThreeStarDoubleParticles : public Component {
public:
    void Bind(Fields& fields) override;
    // Notes where every star stands now.
    void SetStarPosition();
    // Hides every star and puts it back where it was noted.
    void ClearStarActive();

    std::vector<Ref<Object>> starList;
    std::vector<Vec3> starPositionList;

protected:
    void OnEnable() override;
};

// Moves an effect in a straight line and waits until it is there. Without an effect the wait is as long; an effect
// that is put away on the way ends the wait. A destination that is a function is asked again at every step, so that
// the effect meets a cell that scrolls.
Wait Travel(const Scope& owner, const UseRef<Object>& effect, std::function<Vec3()> to, float seconds);
Wait Travel(const Scope& owner, const UseRef<Object>& effect, Vec3 to, float seconds);

void RegisterFlightEffects(ComponentRegistry& registry);

}  // namespace orbwright
