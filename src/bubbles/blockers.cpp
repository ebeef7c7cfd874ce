#include "bubbles/blockers.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

void BlockerBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", Type);
}
bool BlockerBubble::CanBeDestroyed() const {
    return Type != BlockerBubbleType::IronBubble && Type != BlockerBubbleType::PlaceHolderBubble;
}
void BlockerBubble::ShowExplosionFx(FxPool& /*fxPool*/) {}

void FlowerBubbleAction::Bind(Fields& /*fields*/) {}
void FlowerBubbleAction::InitFlower() {}
void FlowerBubbleAction::ResolveOpenIndex(const Bubble& /*bubbleItem*/, const Level& /*level*/) {}
void FlowerBubbleAction::GetFlowerMovieIndex(int /*index*/) {}
bool FlowerBubbleAction::ResolveOpenFlower() const { return false; }

void BlackHoleBubble::Bind(Fields& fields) { BlockerBubble::Bind(fields); }
void BlackHoleBubble::ReplaceBubble(ColorBubbleType /*bubbleType*/, BlackHoleDirection /*direction*/) {}
void BlackHoleBubble::SetPosition(BlackHoleDirection /*direction*/) {}
void BlackHoleBubble::OnUpdate() {}

void GhostBubble::Bind(Fields& fields) { BlockerBubble::Bind(fields); }
void GhostBubble::SetGhostBubbleType(bool bubbleType) { GhostType = bubbleType; }
void GhostBubble::Hurt() {}

void PropsBubble::Bind(Fields& fields) { BlockerBubble::Bind(fields); }
std::string PropsBubble::GetBubbleIconName() const { return {}; }

GhostBubbleManager& GhostBubbleManager::GetInstanse() { return Shared<GhostBubbleManager>(); }
void GhostBubbleManager::Reset() { GhostBubbleList.clear(); }
void GhostBubbleManager::Add(GhostBubble& ghost) { GhostBubbleList.emplace_back(&ghost); }
void GhostBubbleManager::SetGhostType(bool bubbleType) { bubbleTypeBoo = bubbleType; }
void GhostBubbleManager::SetColorBubblePosition(Bubble& /*shootBubble*/) {}
void GhostBubbleManager::RemoveBubbleList(const Bubble& /*bubbleModel*/) {}

void RegisterBlockers(ComponentRegistry& registry) {
    registry.Add<BlockerBubble, FlowerBubbleAction, BlackHoleBubble, GhostBubble, PropsBubble>();
}

}  // namespace orbwright
