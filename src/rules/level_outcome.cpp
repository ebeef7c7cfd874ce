// Decides whether the level is won or lost, and plays that out.
#include <ranges>

#include "bubbles/falling.h"
#include "combos/combination_bomb_manager.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

constexpr float kWinDropInterval = 0.1F;
// For the effect of a last shot that was no colour bubble.
constexpr float kSpecialShotSeconds = 3;

}  // namespace

// Nothing while the level simply goes on, nor once it has been left: the bus still brings goal checks then, from the
// boss's health bar among others. A verdict that is no win loses only when the shots have run out.
std::optional<GameLogic::Verdict> GameLogic::Judge() {
    if (!gameInfo || hasLeft || GameWon || GameLost || _waitForCollect > 0 || waitAircraftBubbleFly > 0)
        return std::nullopt;
    const LevelInfo& levelInfo = GetLevelInfo();
    for (const Ref<Bubble>& bubble : GetLevel().Bubbles()) {
        if (!bubble->IsLive()) GetLevel().Remove(*bubble);
    }
    BubbleList bubbles = GetLevel().Bubbles();

    if (levelInfo.Type == LevelType::PaintColor) {
        if (paintWinCondition->Complete()) return Verdict{.won = true};
        // A board that is going can still finish the picture. An empty one cannot, and loses with the last shot.
        if (!bubbles.empty() &&
            std::ranges::all_of(bubbles, [](const Ref<Bubble>& bubble) { return bubble->IsIterateDestroiing; }))
            return std::nullopt;
        return Verdict{};
    }

    const std::vector<LevelGoal>& goals = levelInfo.Goals;
    const auto complete = [this](const LevelGoal& goal) { return goal.IsComplete(gameState); };
    const bool clear =
        std::ranges::none_of(bubbles, [](const Ref<Bubble>& bubble) { return bubble->AsColor() != nullptr; });
    if (goals.empty()) return Verdict{clear, std::move(bubbles)};
    if (levelInfo.IsCookingBubble) return Verdict{clear || std::ranges::all_of(goals, complete), std::move(bubbles)};
    // While shots remain only the first goal counts; after the last shot any will do.
    if (playerBubbles->NumBubblesLeft > 0 && !complete(goals.front())) return std::nullopt;
    return Verdict{std::ranges::any_of(goals, complete), std::move(bubbles)};
}

void GameLogic::CheckGoals() {
    if (const auto verdict = Judge()) End(verdict->fallList, verdict->won);
}

void GameLogic::EndAsWon() {
    if (!gameInfo || GameWon || GameLost) return;
    End(GetLevel().Bubbles(), true);
}

void GameLogic::End(const BubbleList& fallList, bool allGoalsCompleted) {
    if (allGoalsCompleted) {
        winning = Start(Win({fallList.begin(), fallList.end()}));
    } else if (IsOutOfShots() && !IsJudging()) {
        judging = Start(DoEnd());
    }
}

void GameLogic::OnHaveOnBubble() {
    // A booster from the bar that found no cell has been used all the same.
    playerBubbles->OnPropUsed();
    if (playerBubbles->NumBubblesLeft <= 0) CheckGoals();
}

bool GameLogic::IsOutOfShots() const { return playerBubbles->NumBubblesLeft <= 0 && !isShowAddBubble; }

bool GameLogic::AnyFalling() const {
    return std::ranges::any_of(fallers, [](const Ref<Falling>& faller) { return faller->IsFalling(); });
}

bool GameLogic::IsSettled() const {
    return gameScreen->IsInputLocked == 0 && _waitForCollect <= 0 && waitAircraftBubbleFly <= 0 && !AnyFalling() &&
           !_isWaitPaintColor && !CombinationBombManager::GetInstanse().IsFusing();
}

Routine GameLogic::Win(std::vector<UseRef<Bubble>> fallList) {
    GameWon = true;
    gameScreen->EndPause();
    // The board is cleared: the music gives way to the jingle while the mascot cheers.
    SoundPlayer::StopBGM();
    SoundPlayer::PlaySoundFx("LevelComplete");
    gameScreen->Mascot().Loop("cheer");
    for (const UseRef<Bubble>& bubble : fallList) {
        if (GetLevelType() != LevelType::Boss && !playerBubbles->isSkip) co_await Seconds(kWinDropInterval);
        if (bubble && !bubble->IsBeingDestroyed) DestroyBubbleFalling(*bubble);
    }
    EndGame();
    if (GetLevelType() == LevelType::PaintColor) {
        for (const Ref<Bubble>& bubble : GetLevel().Bubbles())
            DestroyBubble(*bubble, E_DesType::hit, {.transformVoids = true});
    }
    if (playerBubbles->isSkip) co_return;
    if (playerBubbles->NumBubblesLeft > 1) {
        SoundPlayer::StopBGM();
        playerBubbles->PlayEndOfGameSequence();
    } else {
        gameScreen->Start(gameScreen->OpenWinPopupAsync());
    }
}

Routine GameLogic::DoEnd() {
    const bool plainShot = playerBubbles->LastShotBubble && playerBubbles->LastShotBubble->AsColor() != nullptr;
    co_await (plainShot ? NextFrame() : Seconds(kSpecialShotSeconds));
    // What the last shot set off may still reach a goal, or give a shot back.
    co_await Until([this] { return IsSettled(); });
    const auto verdict = Judge();
    if (verdict && verdict->won) End(verdict->fallList, true);
    if (!verdict || verdict->won || !IsOutOfShots()) co_return;

    isShowAddBubble = GameLost = true;
    EndGame();
    gameScreen->Mascot().Loop("sad");
    if (GetTargetLevel() == Player().NextLevel.Value()) Player().LatelyLostLevel.SetValue(GetTargetLevel());
    gameScreen->Start(gameScreen->OpenOutOfBubblesPopupAsync());
}

void GameLogic::Skip() {
    const BubbleList bubbles = GetLevel().Bubbles();
    for (const Ref<Bubble>& bubble : bubbles | std::views::reverse)
        DestroyBubble(*bubble, E_DesType::fall, {.transformVoids = true});
    CheckGoals();
}

void GameLogic::skipScore(int NumBubblesLeft) {
    if (NumBubblesLeft > 0) AddScore(NumBubblesLeft * Config().game.DefaultBubbleScore);
}

}  // namespace orbwright
