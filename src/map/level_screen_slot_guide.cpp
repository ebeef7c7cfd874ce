// The hub's lesson on the star machine, which runs only while it is due.
#include "engine/engine.h"
#include "features/slot_machine/slot_ui.h"
#include "framework/profile/player_model.h"
#include "map/level_screen.h"
#include "rules/guide_manager.h"

namespace orbwright {
namespace {

// The machine's entry rises over the lesson's shade while the lesson points at it.
constexpr int kSlotOrderInGuide = 5;
constexpr int kSlotOrder = 3;
constexpr float kSlotGuideDelay = 1;

bool SlotGuideRuns() { return GuideManager::GetInstanse().slotGuideBoo; }

}  // namespace

Routine LevelScreen::StartShowSlotGuide() {
    if (!SlotGuideRuns()) co_return;
    co_await Seconds(kSlotGuideDelay);
    SetSlotSortingOrder(kSlotOrderInGuide);
    slotGuide->SetActive(true);
    slotGuide->Get<SlotGuidePop>()->SetActiveGuide(Player().NextLevel.Value());
}

void LevelScreen::CloseSlotGuide() {
    if (!SlotGuideRuns()) return;
    SetSlotSortingOrder(kSlotOrder);
    slotGuide->SetActive(false);
    if (!slotGuide->IsActiveSelf()) Start(StartPlaySlotGuide());
}

Routine LevelScreen::StartPlaySlotGuide() {
    co_await Seconds(kSlotGuideDelay);
    slotGuide->SetActive(true);
    slotGuide->Get<SlotGuidePop>()->SetActiveGuide(1);
}

void LevelScreen::ClosePlaySlotGuide() {
    if (!SlotGuideRuns() || !slotGuide->IsActiveSelf()) return;
    slotGuide->SetActive(false);
    if (guideNum > 0) GuideManager::GetInstanse().slotGuideBoo = false;
    ++guideNum;
}

void LevelScreen::SetSlotSortingOrder(int order) const {
    if (const Ref<Sorting> sorting = m_slotUI->Get<Sorting>()) sorting->order = order;
}

}  // namespace orbwright
