// Effects that carry something away from the board: the token of a collected gem or candy, which counts for its goal
// only when it reaches the goal panel, and the petal that a flower sheds.
#pragma once

#include "engine/engine.h"

namespace orbwright {

// Holds the level's input from the burst until it arrives.
class CollectFlight : public Component {
public:
    void Init();

protected:
    // Tells the goals.
    virtual void Arrive() const = 0;

private:
    static constexpr float kWaitSeconds = 0.83F;
    static constexpr float kFlightSeconds = 0.55F;
    // It lands a little to the left of the panel's middle, on the goal's picture.
    static constexpr float kShortOfPanel = 0.25F;

    Routine Fly(Vec3 destination);
};

class CandyMoveParticles : public CollectFlight {
private:
    void Arrive() const override;
};

class GemMoveParticles : public CollectFlight {
private:
    void Arrive() const override;
};

// Rises from where the flower was, swaying to the outer side of the board, and goes back to its pool.
class Flower_Fly_Particles : public Component {
public:
    void Bind(Fields& fields) override;
    void SetPosition(Vec3 position);

    // Seconds.
    float Delay = 2;
    // The sway over the flight, in units of speedNum.
    Curve w_curve;
    float targetX = 0;
    float speedNum = -2;
    // Game time since it was taken.
    float accTime = 0;

protected:
    void OnEnable() override;

private:
    // World units a second.
    static constexpr float kRise = 3.8F;

    void OnUpdate() override;

    double m_flystartTime = 0;
    bool m_startFly = false;
};

void RegisterCollectFlights(ComponentRegistry& registry);

}  // namespace orbwright
