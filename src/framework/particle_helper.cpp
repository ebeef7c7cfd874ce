/*
 * Wipes what effects have drawn: StopAll clears particles and trails through a whole object, while
 * the component clears only its own object's particles when enabled.
 */
#include "framework/particle_helper.h"

#include "engine/render/lines.h"
#include "engine/render/particles.h"

namespace orbwright {

void ParticleHelper::StopAll(const Object& object) {
    for (const Ref<Particles>& particles : object.GetAllInChildren<Particles>()) particles->Clear();
    for (const Ref<Trail>& trail : object.GetAllInChildren<Trail>()) trail->Clear();
}

void CleanParticleTrail::OnEnable() {
    if (const Ref<Particles> ps = Get<Particles>()) ps->Clear();
}

}  // namespace orbwright
