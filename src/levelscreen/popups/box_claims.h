// Claiming the boxes that levels earn. Each claim takes the box off its queue, marks it and pays it in one frame, and
// so in one save; the popup that it opens only shows this.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/forward.h"

namespace orbwright {

class BaseScreen;
class GoalBoxPopup;
enum class PlayBoxType;
struct AwardCfg;

namespace BoxClaims {

// A goal box is owed from the win that earns it, so that the map can open it if the game ends before the win popup has.
void OweGoalBox(int level);
// Its level, or 0.
int OwedGoalBox();

// `from` is where the box stands, in the world. The popup pays the award as it opens.
Ref<GoalBoxPopup> OpenBox(BaseScreen& screen, PlayBoxType type, const AwardCfg& award, Vec3 from);
Ref<GoalBoxPopup> OpenGoalBox(BaseScreen& screen, int level, Vec3 from);
Ref<GoalBoxPopup> OpenSurpriseBox(BaseScreen& screen, int level, Vec3 from);

}  // namespace BoxClaims

}  // namespace orbwright
