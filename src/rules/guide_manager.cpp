/*
 * Decides which guide, if any, a level opens with, and where a lesson's hand points. TryOpenGuide
 * takes the first form of guide that applies and skips the rest, and the GuideManager lookups work
 * from the level number alone.
 */
#include "rules/guide_manager.h"

#include "framework/config/gameplay_constants.h"
#include "framework/profile/temp_data_manager.h"
#include "level/level_info.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/tutorial_popups.h"
#include "rules/game_logic.h"
#include "shooter/player_bubbles.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr int kLastWithoutOrb = 6;

// The booster lessons, from their first level on: where across the screen each one's hand points. Two lessons have
// no place of their own.
constexpr int kFirstBoosterLesson = GameplayConstants::firstItemUnlockLevel;
constexpr float kBoosterLessonHeight = 2;
constexpr float kCanvasDepth = 90;
constexpr std::array<std::optional<float>, 20> kBoosterLessonX{
    0, 0, 1.5F, 0, 0, 0.5F, std::nullopt, 0, 2.5F, 0, 0, 0, 0, 0, 1.5F, std::nullopt, -2.5F, 0, 1, 2.5F};

}  // namespace

bool GuideManager::ResolveIsGuideLevel(int level) {
    return std::ranges::count(EnumValues<GuideTypeLevel>(), level,
                              [](GuideTypeLevel lesson) { return static_cast<int>(lesson); }) > 0;
}

void GuideManager::TryOpenGuide(GameScreen& gameScreen, const LevelInfo& levelInfo, PlayerBubbles& playerBubbles) {
    const int level = levelInfo.Number;
    if (!ResolveIsGuideLevel(level) || TempData().EnterThanksLevel) return;
    // A level's own guide positions win over both the reload hand and the popup, so the order of
    // these checks matters.
    if (!gameScreen.GuidePositions().empty()) {
        Shooter::Instance()->SetLevelGuidePos(gameScreen.GuidePositions(), level);
        return;
    }
    if (level == static_cast<int>(GuideTypeLevel::Reload)) {
        playerBubbles.ShowGuideHandePop(level);
        return;
    }
    // The level is copied, but playerBubbles is held by reference and has to outlive both
    // callbacks.
    gameScreen.OpenPopup<GuidePop>("Popups/GuidePop", [level, &playerBubbles](GuidePop& popup) {
        popup.SetPopType(level);
        // After the first lesson the hand shows where to shoot.
        if (level == static_cast<int>(GuideTypeLevel::lineGuide))
            popup.all = {playerBubbles, [&playerBubbles] { playerBubbles.ShowGuideHandePop(0); }};
    });
}

// Levels up to 6 fail whatever the list holds.
bool GuideManager::ResolveEnergyAndHit(int level) {
    return level > kLastWithoutOrb && std::ranges::count(GameplayConstants::levels, level) == 0;
}

PurchasableBoosterBubbleType GuideManager::ResolveIsGuideDaojv(int /*level*/) {
    return PurchasableBoosterBubbleType::SuperAim;
}

Vec3 GuideManager::GetGuidePosition(int level) {
    const int lesson = level - kFirstBoosterLesson;
    // An entry of 0 is still a place; only an empty entry or an index outside the table gives the
    // zero vector. Index 2 gives (1.5, 2, 90), while index 6 is empty.
    if (lesson < 0 || lesson >= std::ssize(kBoosterLessonX) || !kBoosterLessonX.at(lesson)) return Vec3(0);
    return {*kBoosterLessonX.at(lesson), kBoosterLessonHeight, kCanvasDepth};
}

void GameLogic::OpenBubbleGuide(int level, Vec3 guidePos) {
    // The level test lets a caller ask without knowing which level is running, as GameScroll does
    // when the ground first changes.
    if (level == GetTargetLevel() && !TempData().EnterThanksLevel) playerBubbles->ShowNewBubbleGuide(guidePos);
}

}  // namespace orbwright
