/*
 * Maps template names to pools that sit below this object, so ReturnAll can find their bubbles by
 * searching its children.
 */
#include "shooter/bubble_pool.h"

namespace orbwright {

Ref<ObjectPool> BubblePool::GetPurchasableBoosterPool(PurchasableBoosterBubbleType type) {
    return PoolOfTemplate(fmt::format("Bubbles/Purchasable:{}", EnumName(type)));
}

Ref<ObjectPool> BubblePool::PoolOfTemplate(const std::string& name) {
    // A name without a template keeps an empty entry, so it is looked up only once.
    const auto [entry, isNew] = pools.try_emplace(name);
    if (isNew && !name.empty() && TemplateExists(name)) entry->second = ObjectPool::Create(Self(), name);
    return entry->second;
}

void BubblePool::ReturnAll() const {
    for (const Ref<PooledObject>& marker : Self().GetAllInChildren<PooledObject>()) ReturnToPool(marker->Self());
}

}  // namespace orbwright
