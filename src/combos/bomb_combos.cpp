// The fusions that start from a bomb: with a one-star a bomb flies to a bubble low on the board, and two bombs make
// one wide blast.
#include "combos/bomb_combo_pickers.h"
#include "combos/combination_bomb_manager.h"
#include "combos/flight_effects.h"
#include "engine/engine.h"
#include "framework/pools/object_pool.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"

namespace orbwright {
namespace {

using enum CombinationComboType;

constexpr float kDoubleBombCharge = 0.567F;

// The star lights the bomb's fuse before the bomb takes off.
constexpr float kBombAndStarCharge = 0.55F;
// The bomb flies at most this long; a pick closer than the distance takes less.
constexpr float kBombFlight = 0.5F;
constexpr float kBombFlightDistance = 2.5F;

float BombFlightSeconds(Vec3 from, Vec3 to) {
    const float distance = glm::distance(from, to);
    return distance > kBombFlightDistance ? kBombFlight : distance * kBombFlight / kBombFlightDistance;
}

}  // namespace

Routine CombinationBombManager::BombAndStarCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    const UseRef<Object> fuse = TakeFx(BombAndOneStarEffectPartic, propBubble.position);
    const UseRef<Object> bomb = TakeFx(BombAndOneFlyEffectParticles, propBubble.position);
    if (bomb) bomb->SetActive(false);
    co_await Seconds(kBombAndStarCharge);

    PutPlaceholder(propBubble);
    const BubbleList blast = BombAndOneStarManager::GetInstanse().BombAndStar(*gameLogic);
    if (blast.empty()) {
        UnlockInput();
        co_return;
    }
    SetTimeLen();
    const UseRef<Bubble> target = blast.front();
    const HeldBubbles held = Hold(blast);
    const auto horsePosition = std::make_shared<Vec3>(target->Self().Position());
    if (bomb) bomb->SetActive(true);
    const float seconds = BombFlightSeconds(bomb ? bomb->Position() : propBubble.position, *horsePosition);
    // The bomb meets its pick where it rests now, should the field scroll under it.
    const auto landing = [this, target, horsePosition] {
        if (target && level().Holds(*target)) *horsePosition = target->Self().Position();
        return *horsePosition;
    };
    co_await Travel(*gameLogic, bomb, landing, seconds);

    if (fuse) ReturnToPool(fuse.Get());
    UnlockInput();
    if (bomb) {
        bomb->SetPosition(Vec3(0));
        ReturnToPool(bomb.Get());
    }
    TakeFx(BombAndOneStarBombEffectParticles, *horsePosition);
    DestroyTiles(StillOnBoard(held));
}

Routine CombinationBombManager::BombDoubleCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    TakeFx(BombDoubleComboParticles, propBubble.position);
    SetTimeLen();
    co_await Seconds(kDoubleBombCharge);
    UnlockInput();
    BombDoubleComboManager& picker = BombDoubleComboManager::GetInstanse();
    picker.gameLogic = gameLogic;
    DestroyTiles(picker.GetMatrice(propBubble.cell.row, propBubble.cell.column));
}

}  // namespace orbwright
