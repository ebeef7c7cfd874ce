#include "rules/game_scroll.h"

#include "bubbles/blockers.h"
#include "engine/core/device/store.h"
#include "features/turkey/turkey_manager.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "levelscreen/color_paint.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

constexpr float kDelay = 0.7F;
constexpr float kDelayAfterLongEffect = 1.4F;
// Where the hand points out level 5's new bubble, on the canvas.
constexpr Vec3 kNewBubbleGuidePos{170, 620, 0};

int Ground() { return GameInfo::Current().level.GetGround(); }

}  // namespace

void GameScroll::Bind(Fields& fields) { fields.Required("gameScreen", gameScreen); }

void GameScroll::SetGameInfo(Object& line) {
    topLine = line;
    prevLevelGround = Ground();
    Store().SetFloat(kScrolledHeightKey, 0);
}

void GameScroll::Reset() {
    pending.Stop();
    isScrollDisabled = false;
    ghostType = true;
}

void GameScroll::PerformScroll(bool isFlower) {
    const double wanted = Time().now + (isFlower ? kDelayAfterLongEffect : kDelay);
    // The lock passes from a pending scroll to its successor, which keeps the pending one's wait if that is longer:
    // a long effect is still playing.
    if (pending.IsRunning()) {
        pending.Stop();
        pendingUntil = std::max(pendingUntil, wanted);
    } else {
        gameScreen->LockInput();
        pendingUntil = wanted;
    }
    pending = Start(Scroll(static_cast<float>(pendingUntil - Time().now)));
    EventManager::RaiseEvent(TryAddBubble{});
}

Routine GameScroll::Scroll(float delay) {
    co_await Seconds(delay);
    // From here on nothing may take this scroll's place: the check below can ask for the next.
    pending = {};
    // Absent ghosts move with the field only from their cells, and the goals see only what is in a cell.
    GhostBubbleManager::GetInstanse().SetGhostType(true);
    // On a turkey level the turkey checks the goals when its walk ends.
    const bool turkey = GameInfo::Current().levelInfo.turkeyBubble;
    if (!turkey) GameLogic::Instance()->CheckGoals();
    const int rows = Ground() - std::max(prevLevelGround, gameScreen->m_lockMoveRow);
    if (rows != 0 && MayMove(rows)) {
        MoveField(rows, GameplayConstants::LevelScrollSpeed);
    } else {
        gameScreen->UnlockInput();
    }
    if (turkey) {
        GameInfo& info = GameInfo::Current();
        TurkeyManager::GetInstanse().OnScrollUpdate(info.tilePositions[0][0].y, GameplayConstants::LevelScrollSpeed,
                                                    info.tilePositions);
    }
    if (rows != 0 && !std::exchange(scrolled, true) && !GameLogic::Instance()->HitStarBubble)
        GameLogic::Instance()->OpenBubbleGuide(GameplayConstants::newBubbleGuideLevel5, kNewBubbleGuidePos);
}

bool GameScroll::MayMove(int rows) const {
    return isScrollDisabled ? rows > 0 : !GameInfo::Current().levelInfo.lockHeight;
}

bool GameScroll::CanScrollDown() const { return MayMove(Ground() - prevLevelGround); }

bool GameScroll::ScrollForTurkey(float time) {
    if (!CanScrollDown()) return false;
    GhostBubbleManager::GetInstanse().SetGhostType(true);
    gameScreen->LockInput();
    MoveField(Ground() - prevLevelGround, time);
    return true;
}

void GameScroll::MoveField(int rows, float seconds) {
    GameInfo& info = GameInfo::Current();
    prevLevelGround = Ground();
    const float toTop = gameScreen->CalculateTopLinePos().y - gameScreen->GetTopRowHeight();
    const float offset = static_cast<float>(rows) * info.RowPitch();
    isScrollDisabled = offset <= toTop;
    info.RaiseCells(std::max(offset, toTop));
    for (const Ref<Bubble>& bubble : info.level.Bubbles())
        TweenMoveY(*this, bubble->Self(), info.tilePositions[bubble->Row][bubble->Column].y, seconds);
    // A paint level's picture keeps to its cell.
    if (const Ref<ColorPaint>& picture = info.level.ColorPaint) {
        const auto [column, row] = info.level.PaintPositon;
        TweenMoveY(*this, picture->Self(), info.tilePositions[row][column].y, seconds);
    }
    TweenMoveY(*this, topLine, gameScreen->TopLineHeight(), seconds).OnComplete([this] { gameScreen->UnlockInput(); });
}

}  // namespace orbwright
