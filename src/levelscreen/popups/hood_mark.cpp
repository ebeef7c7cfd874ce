/*
 * Keeps one stored number per level for its medal and decides whether the selected level still has
 * one to lose.
 */
#include "levelscreen/popups/hood_mark.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"

namespace orbwright {
namespace {

void Save(int level, HoodState state) {
    // Each level has its own key: for level 12 it is hood_key followed by 12, and Earned is stored
    // as 1.
    Store().SetInt(fmt::format("{}{}", GameplayConstants::hood_key, level), static_cast<int>(state));
}

}  // namespace

HoodState HoodMark::StateOf(int level) { return static_cast<HoodState>(TempDataManager::GetHoodNum(level)); }

void HoodMark::Earn(int level) {
    Save(level, HoodState::Earned);
    TempData().FirstGitLevel = level;
}

bool HoodMark::IsAtStake() {
    // Open is the one state that can be lost, so replaying and leaving a level whose mark is
    // earned does not take it away.
    return !TempData().EnterThanksLevel && StateOf(Player().LastSelectLevel.Value()) == HoodState::Open;
}

void HoodMark::ForfeitIfAtStake() {
    if (IsAtStake()) Save(Player().LastSelectLevel.Value(), HoodState::Forfeited);
}

}  // namespace orbwright
