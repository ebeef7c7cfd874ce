#include "bubbles/moving_boosters.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

BubbleList CardioidBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {Ref<Bubble>(this)}; }
void CardioidBubble::SetDir(Vec2 dir, float topHeight) { BoosterBubble::SetDir(dir, topHeight); }
BubbleList CardioidBubble::ResolveIdenticalBubble() const { return {}; }
BubbleList CardioidBubble::ResolveBoomBubble() const { return {}; }

BubbleList ButterflyBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {}; }
BubbleList ButterflyBubble::GetStarBubbleList(int /*length*/) const { return {}; }
BubbleList ButterflyBubble::GetClearBubbleList(const BubbleList& /*targets*/) { return {}; }

BubbleList AircraftBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {}; }
BubbleList AircraftBubble::Resolve() { return {}; }

BubbleList SnakeBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {Ref<Bubble>(this)}; }
BubbleList SnakeBubble::ResolveNearbyColorBubble() const { return {}; }

BubbleList HorseBubble::Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) { return {}; }
BubbleList HorseBubble::GetHorse() const { return {}; }

void RegisterMovingBoosters(ComponentRegistry& registry) {
    registry.Add<CardioidBubble, ButterflyBubble, AircraftBubble, SnakeBubble, HorseBubble>();
}

}  // namespace orbwright
