// The rules of the tutorials: which levels teach, what each opens as it begins, which booster a lesson lends, and
// where the booster lessons point.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"
#include "framework/singletons.h"
#include "level/bubble_types.h"

namespace orbwright {

class GameScreen;
class PlayerBubbles;
struct LevelInfo;

// The levels that open a lesson as they begin.
enum class GuideTypeLevel { lineGuide = 1, refractionLineGiude = 3, Reload = 6, Boss = 11 };
NAME_ENUM(GuideTypeLevel, lineGuide, refractionLineGiude, Reload, Boss)

class GuideManager : public Singleton_Plain<GuideManager> {
public:
    static GuideManager& GetInstanse() { return Instance(); }

    static bool ResolveIsGuideLevel(int level);
    // Opens the lesson of a level that begins; an in-place replay opens none.
    static void TryOpenGuide(GameScreen& gameScreen, const LevelInfo& levelInfo, PlayerBubbles& playerBubbles);
    // Whether the energy orb and the rocket streak work on a level.
    static bool ResolveEnergyAndHit(int level);
    // The booster that a lesson lets the player use without spending one.
    static PurchasableBoosterBubbleType ResolveIsGuideDaojv(int level);
    // Where the hand of a booster lesson points, in the world; zero where there is no such lesson.
    static Vec3 GetGuidePosition(int level);

    // The hub's lesson on the star machine is due; the hub clears it once that lesson is over.
    bool slotGuideBoo = false;
};

}  // namespace orbwright
