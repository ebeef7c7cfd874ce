// Shakes the view after a strong hit. The requests of one burst play one after another as quick jolts, with one buzz of
// the phone when the burst begins.
#pragma once

#include "engine/engine.h"
#include "framework/events.h"

namespace orbwright {

class SharkSystem : public Component {
public:
    // The animator's state that shakes.
    static constexpr std::string_view kShakeState = "shark";

    void Bind(Fields& fields) override { fields.Required("animator", animator); }
    void HandleEvent(const SharkCam& event);
    // Shakes still to come.
    int Pending() const { return count; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SharkQueue();

    Ref<Animator> animator;
    int count = 0;
    RoutineHandle m_cor;
};

void RegisterSharkSystem(ComponentRegistry& registry);

}  // namespace orbwright
