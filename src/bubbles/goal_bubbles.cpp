/*
 * Gives the goal and reward bubbles their bursts. Candies and gems share one, in which a token
 * from the pool for the bubble's colour flies off, and GameLogic's _waitForCollect counts it while
 * it is on its way. Collectables and boxes play an effect chosen by their bound type, and a box
 * can also list the coin boxes around it.
 */
#include "bubbles/goal_bubbles.h"

#include "combos/collect_flights.h"
#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "level/game_info.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"

namespace orbwright {

void TokenBubble::ShowExplosionFx(FxPool& fxPool) {
    GameLogic& logic = *GameLogic::Instance();
    // Raised before the token starts, so that no token flies uncounted. It comes down again below
    // when the pool gives no token or the token has no CollectFlight.
    ++logic._waitForCollect;
    isShowClear = true;
    if (logic.GameWon) {
        // Nothing is collected any more, and nothing checks the goals that would count it.
        PlayFx(fxPool.GetWinColorPool(), Self().Position());
        return;
    }
    const Ref<Object> token = PlayFx(TokenPool(fxPool), Self().Position());
    if (const Ref<CollectFlight> flight = token ? token->Get<CollectFlight>() : nullptr) {
        flight->Init();
        return;
    }
    // No token flies, so none will arrive to be counted.
    --logic._waitForCollect;
    ReturnToPool(token);
}

void TokenBubble::DestroyBubble() {
    ClearColorBombBubbleFx();
    ColorBubble::DestroyBubble();
}

Ref<ObjectPool> CandyBubble::TokenPool(const FxPool& fxPool) const { return fxPool.GetCandyBubbleParticlePool(Type); }

Ref<ObjectPool> GemBubble::TokenPool(const FxPool& fxPool) const { return fxPool.GetGemBubbleParticlePool(Type); }

void CollectableBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", Type);
}

void CollectableBubble::ShowExplosionFx(FxPool& fxPool) {
    PlayFx(fxPool.GetCollectableBubbleParticlePool(Type), Self().Position());
}

void BoxBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("_type", _type);
}

void BoxBubble::ShowExplosionFx(FxPool& fxPool) { PlayFx(fxPool.GetBoxBubbleParticlesPool(_type), Self().Position()); }

BubbleList BoxBubble::Resolve() const {
    BubbleList coins = LevelUtils::GetNeighbours(GameInfo::Current().level, At());
    // The cast gives null for other kinds of bubble, and a box of type Box is dropped as well, so
    // what remains is the neighbouring boxes of other types.
    std::erase_if(coins, [](const Ref<Bubble>& neighbour) {
        const Ref<BoxBubble> box = neighbour.As<BoxBubble>();
        return !box || box->_type == BoxBubbleType::Box;
    });
    return coins;
}

Routine BoxBubble::playMovie() {
    LogDebug("播放宝箱动画");
    co_await NextFrame();
}

void RegisterGoalBubbles(ComponentRegistry& registry) {
    registry.Add<CandyBubble, GemBubble, CollectableBubble, BoxBubble>();
}

}  // namespace orbwright
