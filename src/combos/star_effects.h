// The parts of the star and colour-bomb effects that move or switch once the rules have placed them: the three stars
// that fly to their targets, the little star that rises as a star bursts, the closing of the colour bomb's swirl, and
// the plane of the star buff.
#pragma once

#include "engine/engine.h"
#include "framework/pools/lists.h"

namespace orbwright {

class PooledObject;

// Three stars that fly out, one after another, to the first three targets.
class ThreeStarParticles : public Component {
public:
    void Bind(Fields& fields) override;
    // `done` runs once they have arrived; at once for no target. A list of fewer than three sends the rest to its last.
    void SetBubbleList(const BubbleList& bubbles, Callback<> done);

protected:
    void OnEnable() override;

private:
    static constexpr float kFlightSeconds = 0.5F;
    static constexpr float kStagger = 0.15F;

    Routine Fly(std::array<Vec3, 3> destinations, Callback<> done);
    std::array<Ref<Object>, 3> Stars() const { return {star1, star2, star3}; }

    Ref<Object> star1;
    Ref<Object> star2;
    Ref<Object> star3;
    Vec3 star1Position{0};
    Vec3 star2Position{0};
    Vec3 star3Position{0};
};

// A small star that sways up from where it was placed, for Delay seconds of real time.
class OneStarParticles : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float Delay = 1;
    Curve w_curve;
    float differenceX = 0;
    float differenceY = 0;
    float accTime = 0;
    double m_flystartTime = 0;
    bool m_startFly = false;
    Ref<PooledObject> pooledObject;
};

// The colour bomb's swirl, which closes on request and then goes back to its pool.
class ColorBombMovieTypeParticles : public Component {
public:
    static constexpr std::string_view kEndState = "Sfx_RZ_Match_Random_bubble_sjppcf_end";

    void Bind(Fields& fields) override;
    void SetEndMovieType();

protected:
    void OnCreate() override;

private:
    Routine ReturnWhenClosed(float seconds);

    Ref<Object> all;
    Ref<Animator> animator;
};

// The bag of added shots keeps its size on the screen, whatever height the level's view has.
class AddBubbleParticles : public Component {
protected:
    void OnEnable() override;
};

// The star buff's little plane. It faces the way it flies.
class NewStarOneBuffParticles : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("feiji", feiji); }
    void SetFeijiActive(bool active) const { feiji->SetActive(active); }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Ref<Object> feiji;
    Vec3 lastPosition{0};
};

void RegisterStarEffects(ComponentRegistry& registry);

}  // namespace orbwright
