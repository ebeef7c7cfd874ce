// Waves of bursts, and what the end of one bubble brings.
#include "bubbles/color_bubble.h"
#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "levelscreen/score_widget.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// A smaller request bursts bubble by bubble.
constexpr std::size_t kLeastForGroups = 4;
constexpr int kMostRings = 50;
constexpr float kSlowChainStep = 0.09F;
constexpr float kSlowGroupStep = 0.08F;
constexpr float kGroupStep = 0.04F;
constexpr float kQuickGroupStep = 0.015F;

// Takes what is connected to the start out of the bubbles, layer by layer. The start itself is the first layer.
std::vector<BubbleList> CalcContinuousEliminationBubblesOrderTeam(const Level& level, Bubble& start,
                                                                  BubbleList& bubbles) {
    std::vector<BubbleList> layers;
    std::erase(bubbles, Ref(&start));
    for (BubbleList layer{start}; !layer.empty();) {
        BubbleList next;
        for (const Ref<Bubble>& bubble : layer) {
            for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, bubble->At())) {
                if (std::erase(bubbles, neighbour) > 0) next.push_back(neighbour);
            }
        }
        layers.push_back(std::exchange(layer, std::move(next)));
    }
    return layers;
}

// The same order, one bubble after another.
BubbleList CalcContinuousEliminationBubblesOrder(const std::vector<BubbleList>& layers) {
    BubbleList chain;
    for (const BubbleList& layer : layers) chain.insert(chain.end(), layer.begin(), layer.end());
    return chain;
}

int ScoreOf(GameLogic::E_DesType desType) {
    const GameConfiguration& config = Config().game;
    switch (desType) {
        case GameLogic::E_DesType::hit: return config.HitBubbleScore;
        case GameLogic::E_DesType::fall: return config.FailBubbleScore;
        case GameLogic::E_DesType::end: return config.DefaultBubbleScore;
        case GameLogic::E_DesType::no: break;
    }
    return 0;
}

}  // namespace

void GameLogic::ClearCurrentExplodingBubbles() {
    currentExplodingBubbles.clear();
    shotHasBurst = false;
}

void GameLogic::DestroyTiles(const BubbleList& tiles, BurstStyle style) {
    currentExplodingBubbles = tiles;
    if (!playerBubbles->LastShotBubble) {
        RingExplodeBubbles(tiles, style);
    } else if (std::exchange(shotHasBurst, true)) {
        RingExplodeBubbles(SimulatedRingExplodeBubbles(tiles), style);
    } else {
        BubbleList apart = tiles;
        const auto layers =
            CalcContinuousEliminationBubblesOrderTeam(GetLevel(), *playerBubbles->LastShotBubble, apart);
        if (tiles.size() >= kLeastForGroups) {
            RingExplodeBubblesList(layers, style);
        } else {
            RingExplodeBubbles(CalcContinuousEliminationBubblesOrder(layers), style);
        }
        if (!apart.empty()) RingExplodeBubblesList({apart}, style);
    }
    UpdateAvailableColors();
}

BubbleList GameLogic::SimulatedRingExplodeBubbles(BubbleList bubbles) const {
    std::erase_if(bubbles,
                  [](const Ref<Bubble>& bubble) { return bubble->IsBeingDestroyed || !bubble->CanBeDestroyed(); });
    BubbleList ordered;
    for (int radius = 0; radius < kMostRings && !bubbles.empty(); ++radius) {
        for (const Ref<Bubble>& bubble : LevelUtils::GetRing(GetLevel(), *playerBubbles->LastShotBubble, radius)) {
            if (std::erase(bubbles, bubble) > 0) ordered.push_back(bubble);
        }
    }
    if (!bubbles.empty()) LogError("This should never happen. Aborting loop. in level {0}", GetTargetLevel());
    return ordered;
}

float GameLogic::GetBubbleDDime() const { return GameplayConstants::arr.back().second / (1 + GetLevelInfo().addSpeed); }

void GameLogic::RingExplodeBubbles(const BubbleList& bubbles, BurstStyle style) {
    std::vector<BubbleList> steps;
    for (const Ref<Bubble>& bubble : bubbles) {
        bubble->IsIterateDestroiing = true;
        steps.push_back({bubble});
    }
    PlayWave(steps, style.isSlow ? kSlowChainStep : GetBubbleDDime(), style);
}

void GameLogic::RingExplodeBubblesList(const std::vector<BubbleList>& bubbleTeams, BurstStyle style) {
    const float usualStep = style.transformVoids ? kGroupStep : kQuickGroupStep;
    PlayWave(bubbleTeams, style.isSlow ? kSlowGroupStep : usualStep, style);
}

void GameLogic::PlayWave(const std::vector<BubbleList>& groups, float stepSeconds, BurstStyle style) {
    if (groups.empty()) return;
    ++m_needRemoveFloating;
    LockInput();
    const Tween wave = Sequence(*this);
    for (const BubbleList& group : groups) {
        // A bubble may have gone, and been dealt again, before its turn comes.
        wave.AppendInterval(stepSeconds)
            .AppendCallback([this, style, due = std::vector<UseRef<Bubble>>(group.begin(), group.end())] {
                for (const UseRef<Bubble>& bubble : due) {
                    if (bubble && bubble->IsLive() && bubble->CanBeDestroyed())
                        DestroyBubble(*bubble, E_DesType::hit, style);
                }
            });
    }
    wave.OnComplete([this] {
        RemoveFloatingBubbles();
        UnlockInput();
    });
}

// Gives the change in the number of shots.
int GameLogic::ApplyCover(ColorBubble& bubble, E_DesType desType) {
    const CoverType cover = bubble.GetCoverType();
    if (cover == CoverType::Cloud) bubble.RemoveCover();
    const bool gives = cover == CoverType::Add;
    const bool takes = cover == CoverType::Reduce && playerBubbles->NumBubblesLeft > 0;
    if (desType != E_DesType::hit || (!gives && !takes)) return 0;
    const int change = gives ? 1 : -1;
    playerBubbles->SetBubblesNum(change);
    return change;
}

void GameLogic::DestroyBubble(Bubble& bubble, E_DesType desType, BurstStyle style) {
    if (bubble.IsBeingDestroyed || !bubble.IsLive()) return;
    ColorBubble* colored = bubble.AsColor();
    if (colored != nullptr && colored->GetCoverType() == CoverType::Ice && desType != E_DesType::end) {
        colored->RemoveCover();
        bubble.IsIterateDestroiing = false;
        return;
    }
    bubble.IsBeingDestroyed = true;
    int bubblesNum = 0;
    if (colored != nullptr) {
        bubblesNum = ApplyCover(*colored, desType);
        isTimeLen = isTimeLen || style.transformVoids;
        EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type, 1});
        SoundPlayer::PlaySoundFx("Explode");
    }
    const bool soap = desType == E_DesType::no && Ref(&bubble).Is<TransparentBubble>();
    if (soap) SoundPlayer::PlaySoundFx("53");
    if (soap || (desType != E_DesType::no && bubble.CanBeDestroyed())) bubble.ShowExplosionFx(*FxPool::Instance());
    GetLevel().Remove(bubble);
    bubble.DestroyBubble();
    OnBubbleExploded(bubble, desType, bubblesNum);
}

void GameLogic::OnBubbleExploded(const Bubble& bubble, E_DesType desType, int bubblesNum) {
    const int score = ScoreOf(desType);
    AddScore(score);
    if (desType != E_DesType::fall && score > 0) {
        EventManager::RaiseEvent(PopScoreText{std::to_string(score), bubble.Self().Position(), false});
        if (bubblesNum != 0)
            EventManager::RaiseEvent(PopScoreText{bubblesNum > 0 ? "+1" : "-1", bubble.Self().Position(), true});
    }
    // A launcher bubble was never counted.
    if (ScreenBubbleNum > 0 && desType != E_DesType::end) gameUi->UpdateBubbleNum(--ScreenBubbleNum);
}

}  // namespace orbwright
