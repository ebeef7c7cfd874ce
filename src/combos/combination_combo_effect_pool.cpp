/*
 * Hands out the effect objects of fusions from a list of pools set in the scene, indexed by the
 * number of the effect type. On enable the component enters itself in the shared instance slot,
 * through which instance() finds it.
 */
#include "combos/combination_combo_effect_pool.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"

namespace orbwright {

void CombinationComboEffectPool::Bind(Fields& fields) {
    fields.Required("CombinationComboEffectPools", CombinationComboEffectPools);
}

ObjectPool& CombinationComboEffectPool::GetCombinationComboEffectPools(CombinationComboType type) const {
    const auto index = static_cast<std::size_t>(type);
    // The list's order must follow the enum; a short list and an empty entry fail alike.
    if (index >= CombinationComboEffectPools.size() || !CombinationComboEffectPools[index])
        throw Fault(fmt::format("the scene has no pool for fusion effect {}", index));
    return *CombinationComboEffectPools[index];
}

Ref<Object> CombinationComboEffectPool::Take(CombinationComboType type, Vec3 at) const {
    return GetCombinationComboEffectPools(type).GetAt(at);
}

void CombinationComboEffectPool::OnEnable() {
    if (!instance()) InstanceSlot<CombinationComboEffectPool>() = this;
}

void CombinationComboEffectPool::OnDisable() {
    // Only the holder clears the slot, so disabling a second component leaves the first in use.
    if (instance() == this) InstanceSlot<CombinationComboEffectPool>() = {};
}

void RegisterCombinationEffects(ComponentRegistry& registry) { registry.Add<CombinationComboEffectPool>(); }

}  // namespace orbwright
