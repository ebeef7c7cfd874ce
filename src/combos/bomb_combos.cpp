// The fusions that start from a bomb: with a one-star a bomb flies to a bubble low on the board, and two bombs make
// one wide blast.
#include "combos/bomb_combo_pickers.h"
#include "combos/combination_bomb_manager.h"
#include "engine/engine.h"

namespace orbwright {
namespace {

using enum CombinationComboType;

constexpr float kDoubleBombCharge = 0.567F;

}  // namespace

Routine CombinationBombManager::BombAndStarCombo(FusedBubble /*propBubble*/) { co_return; }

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
