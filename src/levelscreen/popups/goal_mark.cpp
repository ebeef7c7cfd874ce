/*
 * Puts the icon of a level's first goal on its pictures and words the label from that goal: a boss
 * is to be beaten, and any other kind is shown as an amount to collect.
 */
#include "levelscreen/popups/goal_mark.h"

#include "engine/engine.h"
#include "level/level_info.h"

namespace orbwright {

void GoalMark::Bind(Fields& fields) {
    fields.Required("pictures", pictures);
    fields.Required("label", label);
}

void GoalMark::ShowFirstGoal(const LevelInfo& level) const {
    // Calling front() on an empty list would be undefined.
    if (level.Goals.empty()) return;
    const LevelGoal& goal = level.Goals.front();
    for (const Ref<Image>& picture : pictures) picture->sprite = GoalIcon(goal);
    label->Set(goal.Kind == GoalKind::BeatBossGoal ? "Beat the boss!"
                                                   : fmt::format("Collect {} of these!", goal.Amount));
}

}  // namespace orbwright
