// Waves of bursts, and what the end of one bubble brings.
#include "bubbles/blockers.h"
#include "bubbles/boss_bubbles.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/launcher_specials.h"
#include "bubbles/moving_boosters.h"
#include "bubbles/special_level_bubbles.h"
#include "combos/combination_bomb_manager.h"
#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "levelscreen/score_widget.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

// A smaller request bursts bubble by bubble.
constexpr std::size_t kLeastForGroups = 4;
// Limits the ring walk in SimulatedRingExplodeBubbles to radii 0 to 49, so that a bubble no ring
// can meet does not keep the loop going.
constexpr int kMostRings = 50;
// Seconds before each bubble of a slow or Pac-Man chain, in place of the pace from GetBubbleDDime.
constexpr float kSlowChainStep = 0.09F;
constexpr float kSlowGroupStep = 0.08F;
// Seconds before each group when the style transforms voids; the quick step below serves the other
// styles.
constexpr float kGroupStep = 0.04F;
constexpr float kQuickGroupStep = 0.015F;
// A gem or a candy waits this much longer for its turn in a chain, so that the tokens fly apart.
constexpr float kTokenPause = 0.05F;

// Takes what is connected to the start out of the bubbles, layer by layer. The start itself is the first layer, or
// an empty one when it is not among the bubbles: a request that comes later than the shot must not burst the shot,
// which may have been dealt again by then.
std::vector<BubbleList> CalcContinuousEliminationBubblesOrderTeam(const Level& level, Bubble& start,
                                                                  BubbleList& bubbles) {
    // A breadth-first walk over the board. With the start S touching A and B, and C touching only
    // B, the layers are {S}, {A, B}, {C}. A bubble with no path of asked bubbles to S stays in the
    // list, and the caller deals with it.
    std::vector<BubbleList> layers;
    // Taken out before the walk, or the first neighbour would find the start again and put it in a
    // later layer too.
    const bool startIsAsked = std::erase(bubbles, Ref(&start)) > 0;
    for (BubbleList layer{start}; !layer.empty();) {
        BubbleList next;
        for (const Ref<Bubble>& bubble : layer) {
            for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, bubble->At())) {
                // Erasing is also the visited mark: a bubble that touches two members of the layer
                // is added once, and the loop ends because the list can only shrink.
                if (std::erase(bubbles, neighbour) > 0) next.push_back(neighbour);
            }
        }
        layers.push_back(std::exchange(layer, std::move(next)));
    }
    // Emptied but not removed, so the list of layers has at least one entry and the first
    // neighbours remain the second step.
    if (!startIsAsked) layers.front().clear();
    return layers;
}

// The same order, one bubble after another.
BubbleList CalcContinuousEliminationBubblesOrder(const std::vector<BubbleList>& layers) {
    // An empty first layer adds nothing here, so the chain then begins with the neighbours of the
    // shot.
    BubbleList chain;
    for (const BubbleList& layer : layers) chain.insert(chain.end(), layer.begin(), layer.end());
    return chain;
}

// Points for one bubble by the way it ends. The zero for `no` also keeps OnBubbleExploded from
// showing a score text.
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

// False for a bubble that is no blocker at all, because the cast then gives null.
bool IsBlocker(const Bubble& bubble, BlockerBubbleType type) {
    const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble);
    return blocker != nullptr && blocker->Type == type;
}

bool IsToken(const Ref<Bubble>& bubble) { return bubble.Is<GemBubble>() || bubble.Is<CandyBubble>(); }

}  // namespace

// Makes the next DestroyTiles count as the first burst of a shot again, so that it spreads from
// the shot's own cell. With the list empty, a booster leaves nothing out of its area either.
void GameLogic::ClearCurrentExplodingBubbles() {
    currentExplodingBubbles.clear();
    shotHasBurst = false;
}

// Gives back what the caller still has to burst in a wave. For a drop that is nothing, because
// each bubble has already been handed to DestroyBubbleFalling here.
BubbleList GameLogic::BeginDestruction(const BubbleList& tiles, bool fall) {
    // Ghosts stand in their cells while the board changes; the level screen lets them fade when it is at rest.
    GhostBubbleManager::GetInstanse().SetGhostType(true);
    // FireBooster takes these out of a booster's area. Each request replaces the list, so it holds
    // the latest request and not the whole chain.
    currentExplodingBubbles = tiles;
    Start(PlayVoidBubbleList(tiles));
    if (!fall) return tiles;
    // The largest single drop of the attempt: drops of 4, 9 and 6 bubbles leave 9.
    maxFaillNum = std::max(maxFaillNum, static_cast<int>(tiles.size()));
    for (const Ref<Bubble>& bubble : tiles) DestroyBubbleFalling(*bubble);
    return {};
}

void GameLogic::EndDestruction(bool fall) {
    // Runs when the wave has been set up, not when it has ended, so bubbles waiting for their turn
    // still stand. DropIslands therefore chooses the colours once more.
    UpdateAvailableColors();
    // The field follows a drop, and waits longer for it after a long effect.
    if (fall) gameScroll->PerformScroll(std::exchange(isTimeLen, false));
}

// Chooses the order of the wave. Without a shot the bubbles go as given; the first burst of a shot
// spreads from it through touching bubbles; later bursts go in rings round the cell it hit.
void GameLogic::DestroyTiles(const BubbleList& tiles, BurstStyle style, bool fall) {
    // Empty for a drop. Apart from the rocket, the branches below then end in RingExplodeBubbles
    // with an empty list, which starts no wave.
    const BubbleList bursting = BeginDestruction(tiles, fall);
    const Ref<Bubble>& lastShot = playerBubbles->LastShotBubble;
    if (!lastShot) {
        RingExplodeBubbles(bursting, style);
    } else if (lastShot.Is<RocketBubble>()) {
        // After a rocket even what drops passes through a wave, whose end looks for islands once more.
        RingExplodeBubbles(tiles, style);
    } else if (std::exchange(shotHasBurst, true)) {
        // The shot may be gone by now, so the order comes from the stored shotCell and not from
        // the shot.
        RingExplodeBubbles(SimulatedRingExplodeBubbles(bursting), style);
    } else {
        // Kept as a cell, so that later bursts of this shot have a centre whatever becomes of the
        // bubble.
        shotCell = lastShot->At();
        // A copy, because the walk takes the connected bubbles out of it. What remains has no link
        // to the shot.
        BubbleList apart = bursting;
        const auto layers = CalcContinuousEliminationBubblesOrderTeam(GetLevel(), *lastShot, apart);
        // The size of the whole request decides, including bubbles apart from the shot. Four asked
        // bubbles S, A, B, C with A and B next to S and C behind them burst in three steps; S, A
        // and B alone burst one by one.
        if (bursting.size() >= kLeastForGroups) {
            RingExplodeBubblesList(layers, style);
        } else {
            RingExplodeBubbles(CalcContinuousEliminationBubblesOrder(layers), style);
        }
        // These burst together in a second wave beside the first. Both are counted in
        // m_needRemoveFloating, so the search for islands waits for the later one.
        if (!apart.empty()) RingExplodeBubblesList({apart}, style);
    }
    EndDestruction(fall);
}

// Uses ring order from the first burst on, and neither reads nor sets shotHasBurst. For a drop
// after any shot but a rocket the ordered list is empty and no wave follows.
void GameLogic::DestroyTilesInRings(const BubbleList& tiles, BurstStyle style, bool fall) {
    const BubbleList bursting = BeginDestruction(tiles, fall);
    const Ref<Bubble>& lastShot = playerBubbles->LastShotBubble;
    RingExplodeBubbles(lastShot.Is<RocketBubble>() ? tiles : SimulatedRingExplodeBubbles(bursting), style);
    EndDestruction(fall);
}

BubbleList GameLogic::SimulatedRingExplodeBubbles(BubbleList bubbles) const {
    // Done before the walk, because a bubble already on its way out may have left the grid, where
    // no ring would meet it and it would be reported below as left over.
    std::erase_if(bubbles,
                  [](const Ref<Bubble>& bubble) { return bubble->IsBeingDestroyed || !bubble->CanBeDestroyed(); });
    // A shot that burst nowhere on the board leaves no centre: the bubbles go in the order given.
    if (!GetLevel().IsValidTile(shotCell)) return bubbles;
    BubbleList ordered;
    for (int radius = 0; radius < kMostRings && !bubbles.empty(); ++radius) {
        for (const Ref<Bubble>& bubble : LevelUtils::GetRing(GetLevel(), shotCell, radius)) {
            // Erasing tests whether the bubble was asked for and also lets the loop stop at the
            // radius where the last one is found.
            if (std::erase(bubbles, bubble) > 0) ordered.push_back(bubble);
        }
    }
    if (bubbles.empty()) return ordered;
    // Reached when an asked bubble stands in no ring up to the limit. Those left are logged and
    // dropped from the wave, while the ones already ordered still burst.
    LogError("This should never happen. Aborting loop. in level {0}", GetTargetLevel());
    LogError("{0} bubbles left", bubbles.size());
    for (const Ref<Bubble>& bubble : bubbles)
        LogError("{0} at {1}, {2}", bubble->Self().Name(), bubble->Row, bubble->Column);
    return ordered;
}

// The last pause of the table, shortened by the level: an addSpeed of 0 leaves it as it is, and 1
// halves it.
float GameLogic::GetBubbleDDime() const { return GameplayConstants::arr.back().second / (1 + GetLevelInfo().addSpeed); }

void GameLogic::RingExplodeBubbles(const BubbleList& bubbles, BurstStyle style) {
    // An empty request must not set the ring flag, lock input or add to the count of waves.
    if (bubbles.empty()) return;
    const float step = style.isSlow || style.isPacMan ? kSlowChainStep : GetBubbleDDime();
    std::vector<BubbleList> steps;
    std::vector<float> pauses;
    for (const Ref<Bubble>& bubble : bubbles) {
        // The whole chain is marked before the first turn comes. DestroyBubble takes the mark off
        // again for a bubble that loses just its ice.
        bubble->IsIterateDestroiing = true;
        steps.push_back({bubble});
        // In a slow chain a colour bubble waits 0.09 seconds after the one before it, a gem 0.09 +
        // 0.05 = 0.14.
        pauses.push_back(step + (IsToken(bubble) ? kTokenPause : 0));
    }
    _isRingExplodeBubbles = true;
    SetHammerNum(bubbles);
    PlayWave(steps, pauses, style, [this] {
        // When voids wait to chain, their routine goes first: in this branch the count raised by
        // PlayWave is not lowered and the ring flag stays set.
        if (shouldChainVoids) {
            Start(DoDelayDestroyVoidChain());
        } else {
            RemoveFloatingBubbles();
            _isRingExplodeBubbles = false;
        }
    });
}

void GameLogic::RingExplodeBubblesList(const std::vector<BubbleList>& bubbleTeams, BurstStyle style) {
    // A team inside the list may still be empty, as the first layer is when the shot was not asked
    // for. It bursts nothing but takes its pause.
    if (bubbleTeams.empty()) return;
    const float usualStep = style.transformVoids ? kGroupStep : kQuickGroupStep;
    // Slow and Pac-Man styles override the usual step. Five groups at 0.04 seconds finish after
    // 0.2, at 0.08 after 0.4.
    const float step = style.isSlow || style.isPacMan ? kSlowGroupStep : usualStep;
    ResolveDestroyBubbleFlower(bubbleTeams);
    SetHammerNum(bubbleTeams);
    PlayWave(bubbleTeams, std::vector(bubbleTeams.size(), step), style, [this] {
        RemoveFloatingBubbles();
        Start(DoDelayDestroyVoidChain());
    });
}

// Each pause comes before its group, so even the first group waits, and the pauses add up.
// `pauses` needs an entry for each group.
void GameLogic::PlayWave(const std::vector<BubbleList>& groups, const std::vector<float>& pauses, BurstStyle style,
                         std::function<void()> ended) {
    // Counts the waves under way. RemoveFloatingBubbles lowers it and searches for islands at
    // zero: with two waves running, the end of the first takes it from 2 to 1 and nothing falls
    // yet.
    ++m_needRemoveFloating;
    LockInput();
    const Tween wave = Sequence(*this);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // A bubble may have gone, and been dealt again, before its turn comes.
        wave.AppendInterval(pauses[index])
            .AppendCallback(
                [this, style, due = std::vector<UseRef<Bubble>>(groups[index].begin(), groups[index].end())] {
                    for (const UseRef<Bubble>& bubble : due) {
                        if (bubble && bubble->IsLive()) BurstInWave(*bubble, style);
                    }
                });
    }
    wave.OnComplete([this, ended = std::move(ended)] {
        // Goes before the unlock, so that what it starts can take its own lock before this one is
        // given back.
        ended();
        UnlockInput();
    });
}

void GameLogic::BurstInWave(Bubble& bubble, BurstStyle style) {
    // Asked at the bubble's turn and not just at the request, since earlier turns of the wave may
    // have changed its state.
    if (!bubble.CanBeDestroyed()) return;
    // Under ice the bubble survives this hit, so its own explosion must not play.
    if (const ColorBubble* colored = bubble.AsColor();
        colored != nullptr && colored->GetCoverType() != CoverType::Ice) {
        const Ref<Animator> animator =
            bubble.Self().ChildCount() > 0 ? bubble.Self().Child(0)->Get<Animator>() : nullptr;
        if (animator && animator->IsLive()) animator->SetTrigger("Explode");
    }
    DestroyBubble(bubble, E_DesType::hit, style);
}

// Gives the change in the number of shots.
int GameLogic::ApplyCover(ColorBubble& bubble, E_DesType desType) {
    // Read before the cover is given back, because the cases below still need its kind.
    const CoverType cover = bubble.GetCoverType();
    switch (cover) {
        case CoverType::Cloud: bubble.RemoveCover(); return 0;
        case CoverType::Add:
        case CoverType::Reduce: {
            const bool gives = cover == CoverType::Add;
            // Only a hit changes the number of shots, and Reduce needs one left to take. With none
            // left the cover goes, the result is 0 and no "-1" is shown.
            const bool counts = desType == E_DesType::hit && (gives || playerBubbles->NumBubblesLeft > 0);
            bubble.ReturnCoverGo();
            if (!counts) return 0;
            playerBubbles->SetBubblesNum(gives ? 1 : -1);
            return gives ? 1 : -1;
        }
        case CoverType::OneStarBuff:
            bubble.ReturnCoverGo();
            // Makes the scroll after the next drop wait longer, as for the other long effects.
            isTimeLen = true;
            ResolveNewStarBubbles(bubble);
            return 0;
        case CoverType::ThreeStarBuff:
        case CoverType::HorseBuff:
        case CoverType::Hammer: HatchCoverBooster(bubble, cover); return 0;
        default: return 0;
    }
}

// Puts a new booster in the bubble's cell and sets it off at once through DestroyBubble. The cover
// must be one of the three in the table, because the search result is used without a check;
// ApplyCover passes no other.
void GameLogic::HatchCoverBooster(ColorBubble& bubble, CoverType cover) {
    // The names do not match one to one: ThreeStarBuff becomes a TwoStar booster, which
    // FireBooster answers with ThreeStar.
    static constexpr std::array<std::pair<CoverType, BoosterBubbleType>, 3> kHatched{
        {{CoverType::ThreeStarBuff, BoosterBubbleType::TwoStar},
         {CoverType::HorseBuff, BoosterBubbleType::Horse},
         {CoverType::Hammer, BoosterBubbleType::BeatBoss}}};
    const BoosterBubbleType type =
        std::ranges::find(kHatched, cover, &std::pair<CoverType, BoosterBubbleType>::first)->second;
    bubble.ReturnCoverGo();
    if (cover != CoverType::Hammer) isTimeLen = true;
    const Ref<Bubble> booster =
        BubbleFactory::Instance()->CreateBoosterBubble(type, bubble.At(), bubble.Self().Position());
    if (!booster) return;
    // The booster must be on the board first, since DestroyBubble works out its effect from there
    // and then takes it off.
    GetLevel().Place(*booster, bubble.At());
    DestroyBubble(*booster, E_DesType::hit, {.transformVoids = true});
}

void GameLogic::CollectCooking(Bubble& bubble) {
    // The reference cast throws for any other kind, so callers test for CookingBubble first.
    auto& cooking = dynamic_cast<CookingBubble&>(bubble);
    // Leaves the grid at once, although it still has its flight ahead. The event is raised twice,
    // with false at the start and true on landing.
    GetLevel().Remove(bubble);
    bubble.IsBeingDestroyed = true;
    EventManager::RaiseEvent(CollectCookingEvent{cooking._type, 1, cooking.FlyCell, false});
    // Set before the flight begins below. If the bubble has been dealt again by the time of
    // landing, the reference is empty and nothing is counted.
    cooking.FallingEnd = {*this, [held = UseRef<Bubble>(&bubble)] {
                              auto* landed = held ? dynamic_cast<CookingBubble*>(&*held) : nullptr;
                              if (landed == nullptr) return;
                              EventManager::RaiseEvent(CollectCookingEvent{landed->_type, 1, landed->FlyCell, true});
                              landed->DestroyBubble();
                              landed->Self().SetScale(1);
                          }};
    cooking.OnFallingToCell();
}

// The common end of a bubble that bursts or crumbles: mark it, release its claim, settle its
// cover, show the burst, fire a booster, free the cell, then score. Covers and boosters can start
// further destruction from inside this call.
void GameLogic::DestroyBubble(Bubble& bubble, E_DesType desType, BurstStyle style) {
    // Lets overlapping waves and booster areas ask for the same bubble without counting it twice.
    if (bubble.IsBeingDestroyed || !bubble.IsLive()) return;
    if (Ref(&bubble).Is<CookingBubble>()) {
        CollectCooking(bubble);
        return;
    }
    // Set before covers and boosters act, since what they start may reach this bubble again.
    bubble.IsBeingDestroyed = true;
    if (IsBlocker(bubble, BlockerBubbleType::StickyBubble)) isTimeLen = true;
    if (IsBlocker(bubble, BlockerBubbleType::GhostBubble)) GhostBubbleManager::GetInstanse().RemoveBubbleList(bubble);
    clearCacheBubble(bubble);
    ResolveDestroyBubbleFlower(bubble);

    ColorBubble* colored = bubble.AsColor();
    int bubblesNum = 0;
    if (colored != nullptr) {
        // Ice takes one hit. The marks are cleared so that a later burst can take the bubble,
        // which keeps its cell and scores nothing. The `end` type goes through ice.
        if (colored->GetCoverType() == CoverType::Ice && desType != E_DesType::end) {
            colored->RemoveCover();
            bubble.IsBeingDestroyed = bubble.IsIterateDestroiing = false;
            return;
        }
        DestroyStones(bubble);
        bubblesNum = ApplyCover(*colored, desType);
        isTimeLen = isTimeLen || style.transformVoids;
        EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type, 1});
        SoundPlayer::PlaySoundFx("Explode");
    }

    // Becomes false for the boss hammer, which stays until its animation has played and then ends
    // itself.
    bool endsNow = true;
    if (desType != E_DesType::no && bubble.CanBeDestroyed()) ShowBurst(bubble, style);
    // Only a hit sets off a booster; one that drops or ends otherwise goes without its effect.
    if (desType == E_DesType::hit) {
        ResolveIsTrigger(bubble);
        if (auto* booster = dynamic_cast<BoosterBubble*>(&bubble)) endsNow = FireBooster(*booster);
    } else if (desType == E_DesType::no && Ref(&bubble).Is<TransparentBubble>()) {
        SoundPlayer::PlaySoundFx("53");
        bubble.ShowExplosionFx(*FxPool::Instance());
    }

    const bool paints = GetLevelType() == LevelType::PaintColor;
    if (paints && colored != nullptr && desType != E_DesType::no) {
        // In a paint level the coloured bubble is handed over here and not destroyed in this call.
        PaintColorChunk(*colored);
    } else if (endsNow) {
        bubble.DestroyBubble();
    }
    // Comes after FireBooster, so a booster still has its cell while its area is worked out.
    GetLevel().Remove(bubble);
    // Iron in a paint level brings no score and does not lower the number of bubbles on screen.
    if (paints && IsBlocker(bubble, BlockerBubbleType::IronBubble)) return;
    OnBubbleExploded(bubble, desType, bubblesNum);
}

void GameLogic::clearCacheBubble(const Bubble& bubble) { CombinationBombManager::GetInstanse().Release(bubble); }

// A gem keeps its own burst under a bite, where a candy shows the snake's mark like any colour.
void GameLogic::ShowBurst(Bubble& bubble, BurstStyle style) {
    FxPool& pools = *FxPool::Instance();
    const Ref<Bubble> held(&bubble);
    const bool colored = bubble.AsColor() != nullptr;
    // Under a bite, tokens and bubbles without colour fall through to the later branches.
    if (colored && style.isPacMan && !IsToken(held)) {
        bubble.IsPacManHitParticles(pools);
    } else if (colored && style.isSnake && !held.Is<GemBubble>()) {
        bubble.IsSnakeHitParticles(pools);
    } else {
        bubble.ShowExplosionFx(pools);
    }
}

// Tells DestroyBubble whether to end the booster at once. Kinds with an effect of their own return
// inside the switch; the rest burst the area that Resolve gives.
bool GameLogic::FireBooster(BoosterBubble& booster) {
    using enum BoosterBubbleType;
    switch (booster.Type) {
        case ColorBomb: return true;
        case TwoStar: ThreeStar(booster); return true;
        case OneStar: ResolveStarBubbles(booster); return true;
        case Aircraft:
            if (auto* aircraft = dynamic_cast<AircraftBubble*>(&booster)) {
                LockInput();
                isTimeLen = true;
                aircraft->Resolve();
            }
            return true;
        case Horse: ResolveHorseBubble(booster, booster.Self().Position()); return true;
        case Cardioid:
            HitStarBubble = true;
            ResolveCardioidBubble(booster);
            return true;
        case Butterfly: ResolveButterflyBubble(booster); return true;
        case Snake: ResolveSnakeBubble(booster); return true;
        case BeatBoss:
            if (auto* hammer = dynamic_cast<BeatBossBubble*>(&booster)) {
                LockInput();
                hammer->m_bossPos = gameScreen->BossPosition();
                // Input stays locked until the animation ends. The unlock does not depend on the
                // hammer still being there, or a lost bubble would leave the board locked.
                hammer->WaitPlayend().Then(*this, [this, held = UseRef<Bubble>(hammer)] {
                    UnlockInput();
                    if (held) held->DestroyBubble();
                });
                return false;
            }
            return true;
        default: break;
    }
    // Without a shot the booster stands in for it.
    BubbleList area = booster.Resolve(GetLevel(), lastShotBubble ? *lastShotBubble : booster);
    // Bubbles of the current request have their own turn in its wave and must not be queued a
    // second time.
    std::erase_if(
        area, [this](const Ref<Bubble>& bubble) { return std::ranges::count(currentExplodingBubbles, bubble) > 0; });
    // A Bomb leaves isTimeLen alone. Its burst also goes without transformVoids, because
    // DestroyBubble would set isTimeLen through that for each coloured bubble.
    const bool bomb = booster.Type == Bomb;
    if (!bomb) isTimeLen = true;
    DestroyTiles(area, {.transformVoids = !bomb});
    if (bomb) EventManager::RaiseEvent(SharkCam{});
    return true;
}

// Counts and scores a bubble once it has gone: straight from DestroyBubble, or for a plain drop
// after its fall.
void GameLogic::OnBubbleExploded(const Bubble& bubble, E_DesType desType, int bubblesNum) {
    const Ref<Bubble> held(const_cast<Bubble*>(&bubble));
    if (const auto* collectable = dynamic_cast<const CollectableBubble*>(&bubble)) {
        EventManager::RaiseEvent(CollectablesCollectedEvent{collectable->Type, 1});
        // A dropped one is counted when it has left the screen, after the board has settled.
        if (desType == E_DesType::fall) CheckGoals();
    }
    const int score = ScoreOf(desType);
    AddScore(score);
    // A dropped bubble adds its score without a text. The change in shots is shown only beside a
    // score.
    if (desType != E_DesType::fall && score > 0) {
        EventManager::RaiseEvent(PopScoreText{std::to_string(score), bubble.Self().Position(), false});
        if (bubblesNum != 0)
            EventManager::RaiseEvent(PopScoreText{bubblesNum > 0 ? "+1" : "-1", bubble.Self().Position(), true});
    }
    // Boxes bring coins only in a level not below NextLevel.
    if (const auto* box = dynamic_cast<const BoxBubble*>(&bubble);
        box != nullptr && GetTargetLevel() >= Player().NextLevel.Value()) {
        // Indexed by the box's type: 0 gives nothing, 1 one coin, 2 five. A higher type makes at()
        // throw.
        static constexpr std::array kCoins{0, 1, 5};
        SccessiveVctoryManager::GetInstanse().inCoinNum += kCoins.at(static_cast<std::size_t>(box->_type));
    }
    // A launcher bubble was never counted.
    if (ScreenBubbleNum > 0 && desType != E_DesType::end) gameUi->UpdateBubbleNum(--ScreenBubbleNum);
}

void GameLogic::SetHammerNum(const BubbleList& bubbles) {
    if (GetLevelType() != LevelType::Boss) return;
    // Set anew and not added up, so the number belongs to the wave that started last.
    HummerNum = static_cast<int>(std::ranges::count_if(bubbles, [](const Ref<Bubble>& bubble) {
        return bubble->AsColor() != nullptr && bubble->AsColor()->GetCoverType() == CoverType::Hammer;
    }));
    LogDebug("锤子数量：{0}", HummerNum);
}

void GameLogic::SetHammerNum(const std::vector<BubbleList>& bubbleTeams) {
    // Counted as one list, since a call for each team would leave just the last team's number.
    BubbleList all;
    for (const BubbleList& team : bubbleTeams) all.insert(all.end(), team.begin(), team.end());
    SetHammerNum(all);
}

}  // namespace orbwright
