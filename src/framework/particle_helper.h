// Effects that are used again: what they drew last time is wiped before they show anew.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

namespace ParticleHelper {

// So that nothing streaks from where an effect was last used.
void StopAll(const Object& object);

}  // namespace ParticleHelper

class CleanParticleTrail : public Component {
protected:
    void OnEnable() override;
};

}  // namespace orbwright
