/*
 * Shows one goal mark for the level, plays a sound and closes itself after a fixed wait. SetGoals
 * has MarkFor choose the mark to switch on, while OnStart runs the timer on its own. CloseCB is
 * called once, right after Close.
 */
#include "levelscreen/popups/level_goals_popup.h"

#include "engine/engine.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/sound/sound_player.h"
#include "level/level_info.h"
#include "levelscreen/popups/goal_mark.h"

namespace orbwright {
namespace {

constexpr float kShownSeconds = 2.3F;

}  // namespace

void LevelGoalsPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("m_ClearAllGameObj", m_ClearAllGameObj);
    fields.Required("m_CollectGemsGameObj", m_CollectGemsGameObj);
    fields.Required("m_CollectCandyGameObj", m_CollectCandyGameObj);
    fields.Required("paintColor", paintColor);
    fields.Required("cooking", cooking);
    fields.Required("turkey", turkey);
    fields.Required("m_beatBoss", m_beatBoss);
}

void LevelGoalsPopup::OnStart() {
    Popup::OnStart();
    SoundPlayer::PlaySoundFx("26");
    Start(AutoClose());
}

Routine LevelGoalsPopup::AutoClose() {
    co_await Seconds(kShownSeconds);
    Close();
    CloseCB.CallOnce();
}

void LevelGoalsPopup::SetGoals(const LevelInfo& levelInfo) const {
    // The GoalMark sits on the clear-all object and is filled in even when a different mark is
    // then shown.
    m_ClearAllGameObj->Get<GoalMark>()->ShowFirstGoal(levelInfo);
    // A thanks level that is neither turkey nor cooking has no mark, so none is switched on.
    if (const Ref<Object> mark = MarkFor(levelInfo)) mark->SetActive(true);
}

// The first match wins: the thanks-level marks, then the first entry in Goals, then the level
// type. A boss level whose first goal is gems therefore shows the gems mark.
Ref<Object> LevelGoalsPopup::MarkFor(const LevelInfo& levelInfo) const {
    if (TempData().EnterThanksLevel) {
        if (levelInfo.turkeyBubble) return turkey;
        return levelInfo.IsCookingBubble ? cooking : nullptr;
    }
    if (!levelInfo.Goals.empty()) {
        const GoalKind goal = levelInfo.Goals.front().Kind;
        if (goal == GoalKind::CollectGemsGoal) return m_CollectGemsGameObj;
        if (goal == GoalKind::CollectCandyGoal) return m_CollectCandyGameObj;
    }
    if (levelInfo.Type == LevelType::Boss) return m_beatBoss;
    return levelInfo.Type == LevelType::PaintColor ? paintColor : m_ClearAllGameObj;
}

}  // namespace orbwright
