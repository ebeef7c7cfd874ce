// A shot takes its cell, and the board answers.
#include "bubbles/area_boosters.h"
#include "bubbles/blockers.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/launcher_specials.h"
#include "bubbles/purchasable_boosters.h"
#include "bubbles/special_level_bubbles.h"
#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "shooter/bubble_factory.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using GameplayConstants::NumBubblesNeededForMatch;

// The push is seen for this long before anything bursts.
constexpr float kImpactSeconds = 0.08F;
// Rows reached on each side of the shot, above and below, one distance at a time.
constexpr int kPushedRows = 3;
// How far a bubble beside the shot is nudged, in world units. MoveNeighbours divides it by the
// distance in rows, so it gives 0.15, 0.075 and 0.05 at distances 1, 2 and 3.
constexpr float kPushStrength = 0.15F;
// The way out takes this long and the way back as long again, so a whole shake lasts 0.2 seconds.
constexpr float kShakeSeconds = 0.1F;
constexpr HitCombEvent kHit{true, 1};
constexpr HitCombEvent kMiss{false, -1};

bool IsClouded(const Ref<Bubble>& bubble) {
    // Neighbour lists may hold empty entries, so the null test has to come before AsColor.
    if (!bubble) return false;
    return bubble->AsColor() != nullptr && bubble->AsColor()->GetCoverType() == CoverType::Cloud;
}

// Nudges the picture and the cover, each from where it rests and back. The bubble itself stays in its cell.
void ShakeBubble(const Scope& owner, const Bubble& bubble, Vec2 push) {
    for (const Ref<Object>& part : bubble.Self().Children()) {
        const Vec2 rest(part->LocalPosition());
        // The phase runs from -1 to 1, so the factor 1 - |phase| goes 0, 1, 0: at -0.5 the part is
        // halfway out, at 0 fully out, and at 1 exactly back at rest. A part that has been given
        // another parent meanwhile is left alone, since its rest position was measured under this
        // bubble.
        TweenValue(owner, -1, 1, 2 * kShakeSeconds, [part, push, rest, holder = Ref(&bubble.Self())](float phase) {
            if (part->Parent() == holder) part->SetLocalPosition(rest + push * (1 - std::abs(phase)));
        }).SetEase(Ease::Linear);
    }
}

}  // namespace

// Every shot sets both the last shot and whether it met the top, so that no flag outlives its shot.
void GameLogic::HandleMatches(Bubble& shotColorBubble, Bubble& touchedBubble, bool needHand) {
    didBubbleCollideWithTop = false;
    lastShotBubble = &shotColorBubble;
    // A shot reported as touching itself is not snapped to a cell. The rules run at once from
    // where it is, with no push, no input lock and no hit or miss event from
    // StartRunPostShootingLogic. With needHand set it goes through Snap like any other shot.
    if (&shotColorBubble == &touchedBubble && !needHand) {
        RunPostShootingLogic(shotColorBubble);
        return;
    }
    // Kept for ResolveOwnedBooster, which aims its burst at the bubble that was touched.
    lastTouchedBubble = touchedBubble;
    Snap(shotColorBubble, touchedBubble.At());
}

void GameLogic::HandleTopRowMatches(Bubble& bubble) {
    bubble.ForceStop();
    didBubbleCollideWithTop = true;
    lastShotBubble = &bubble;
    // No bubble was touched, so the cell is worked out: row 0, and the column under the shot's
    // position. Stopping the shot first keeps that position fixed.
    Snap(bubble, {0, LevelUtils::CaculateColum(Info(), bubble.Self().Position())});
}

// Turns the touched cell into a landing cell, puts the shot there and starts the rules. A touched
// cell that is valid, empty and not behind the picture is used as it is. Otherwise, as when the
// shot met a bubble, LandingBeside picks a cell from the shot's position.
void GameLogic::Snap(Bubble& shot, Cell touched) {
    Level& level = GetLevel();
    Cell cell = touched;
    // On a paint level no shot comes to rest behind the picture, where it could not be seen.
    if (!level.IsValidTile(touched) || level.Tiles[touched.row][touched.column] || IsBehindPicture(Info(), touched)) {
        const auto nearest = LandingBeside(Info(), touched, shot.Self().Position());
        // With no cell to land in, the shot is a miss: it is not placed, and none of the board
        // rules run for it.
        if (!nearest) {
            shot.Miss();
            return;
        }
        cell = nearest.cell;
        // The board grows when the row above an empty last row is touched. With 12 rows, a touch
        // in row 10 while row 11 is empty adds a row. The touched row decides this, not the row
        // where the shot lands.
        if (touched.row == level.RowCount() - 2 && level.IsRowEmpty(level.RowCount() - 1)) Info().AddBottomRow();
    }
    // LandingBeside may choose a cell that still holds something. It has to go before Place, so
    // that the cell has one occupant.
    if (const Ref<Bubble> placeholder = level.Tiles[cell.row][cell.column])
        DestroyBubble(*placeholder, E_DesType::no, {.transformVoids = true});
    level.Place(shot, cell);

    // Shots without colour act at once. Only colour bubbles get the push and the short wait.
    if (shot.AsColor() == nullptr) {
        StartRunPostShootingLogic(shot);
        return;
    }
    // Paired with the UnlockInput in the callback below, which stands outside the test of the
    // shot. The lock is therefore given back even when the shot has gone before the wait is over.
    LockInput();
    MoveNeighbours(shot);
    // A shot that has burst and been dealt again meanwhile is no longer this one.
    After(kImpactSeconds, [this, landed = UseRef<Bubble>(&shot)] {
        if (landed) StartRunPostShootingLogic(*landed);
        UnlockInput();
    });
}

void GameLogic::MoveNeighbours(const Bubble& shot) {
    const Level& level = GetLevel();
    const auto pushRow = [&](int row, float strength) {
        for (int column = shot.Column - 1; column <= shot.Column + 1; ++column) {
            if (const Bubble* bubble = level.GetTile({row, column}))
                ShakeBubble(*this, *bubble,
                            Normalized(Vec2(bubble->Self().Position() - shot.Self().Position())) * strength);
        }
    };
    // The push dies away behind a gap above the shot.
    int stop = kPushedRows;
    for (int distance = 1; distance <= kPushedRows; ++distance) {
        const Cell above{shot.Row - distance, shot.Column};
        if (!level.IsValidTile(above)) continue;
        if (level.GetTile(above) == nullptr) stop = distance;
        if (distance > stop) continue;
        pushRow(shot.Row - distance, kPushStrength / static_cast<float>(distance));
        pushRow(shot.Row + distance, kPushStrength / static_cast<float>(distance));
    }
    // The shot itself is shaken along its line of flight, not away from a neighbour.
    ShakeBubble(*this, shot, playerBubbles->LastShotDir * GameplayConstants::BubbleHitStrength);
}

// A neighbour that answers a shot makes it a hit even without a match.
bool GameLogic::TouchedDoubleHitBubbles(const Bubble& shot) const {
    return std::ranges::any_of(LevelUtils::GetNeighbours(GetLevel(), shot.At()), [](const Ref<Bubble>& neighbour) {
        return IsClouded(neighbour) || neighbour.Is<PacManBubble>() || neighbour.Is<BoxBubble>() ||
               neighbour.Is<PaintBubble>() || neighbour.Is<BoosterBubble>();
    });
}

void GameLogic::StartRunPostShootingLogic(Bubble& shot) {
    // Asked before the rules run, because they may destroy the very neighbours that make this a
    // hit.
    const bool doubleHit = TouchedDoubleHitBubbles(shot);
    RunPostShootingLogic(shot);
    ColorBubble* colored = shot.AsColor();
    if (colored == nullptr) {
        // ResolveShotKind bursts nothing for such a shot, so it is set off here through
        // DestroyTiles.
        if (Ref(&shot).Is<BoosterBubble>()) {
            DestroyTiles({shot}, {.transformVoids = true});
            EventManager::RaiseEvent(kHit);
            return;
        }
        // Of the remaining colourless shots only this kind reports a hit here. The others are
        // destroyed without a hit or miss event from this method.
        if (Ref(&shot).Is<SpecialBubble>()) EventManager::RaiseEvent(kHit);
        DestroyBubble(shot, E_DesType::hit, {.transformVoids = true});
        return;
    }
    // A group that bursts is still on the board: its wave begins in a later frame.
    const bool matched =
        LevelUtils::GetMatches(GetLevel(), *colored, Shooter::Instance()->topHeight).size() >= NumBubblesNeededForMatch;
    EventManager::RaiseEvent(matched || doubleHit || !currentExplodingBubbles.empty() ? kHit : kMiss);
    // On a paint level a shot that matched nothing does not stay on the board. The goal check
    // comes first, and starts the losing sequence if this was the last shot.
    if (!matched && GetLevelType() == LevelType::PaintColor) {
        CheckGoals();
        DestroyBubble(shot, E_DesType::no, {.transformVoids = true});
    }
}

void GameLogic::RunPostShootingLogic(Bubble& shot) {
    if (GameWon) return;
    ResolveTouchedClouds(shot);
    // Stays true unless the shot's own group bursts. ResolveIsNonColor then lets a black hole take
    // the shot, so one shot never both matches and is swallowed.
    bool swallow = true;
    if (const ColorBubble* colored = shot.AsColor()) {
        BubbleList group;
        LevelUtils::GetMatches(GetLevel(), shot.At(), colored->Type, Shooter::Instance()->topHeight, group);
        // The shot has to count towards its own group, and is added if the search left it out.
        if (std::ranges::count(group, Ref(&shot)) == 0) group.emplace_back(shot);
        if (group.size() >= NumBubblesNeededForMatch) {
            SoundPlayer::PlaySoundFx("ClearColorBubbles");
            DestroyTiles(group, {.transformVoids = true});
            swallow = false;
        }
    }
    ResolveIsStone(shot);
    ResolveIsNonColor(shot, swallow);
    isEnergyBomb = Ref(&shot).Is<SpecialBubble>();
    ResolveShotKind(shot);
    gameScroll->PerformScroll(false);
}

// Runs the effect that belongs to the kind of shot, after the rules for its neighbours. A colour
// bubble matches no branch and passes through unchanged.
void GameLogic::ResolveShotKind(Bubble& shot) {
    // Takes the list by value, so filtering it leaves the caller's list whole. The rocket and the
    // owned boosters use it; the energy orb's targets go to DestroyTiles unfiltered.
    const auto destroyable = [](BubbleList list) {
        std::erase_if(list, [](const Ref<Bubble>& bubble) { return !bubble->CanBeDestroyed(); });
        return list;
    };
    if (auto* energy = dynamic_cast<SpecialBubble*>(&shot)) {
        EventManager::RaiseEvent(SharkCam{});
        const Object& touched = lastShotBubble ? lastShotBubble->Self() : shot.Self();
        DestroyTiles(energy->Resolve(GetLevel(), touched, didBubbleCollideWithTop), {});
        playerBubbles->OnSpecialBubbleShot(PlayerBubbles::SpecialShot::Energy);
    } else if (auto* owned = dynamic_cast<PurchasableBoosterBubble*>(&shot)) {
        ResolveOwnedBooster(*owned, destroyable);
    } else if (Ref(&shot).Is<BoosterBubble>()) {
        playerBubbles->OnPropUsed();
        if (Ref(&shot).Is<BombBubble>()) EventManager::RaiseEvent(SharkCam{});
    } else if (Ref(&shot).Is<RocketBubble>()) {
        SoundPlayer::PlaySoundFx("6");
        const BubbleList strip = destroyable(shot.GetExloadBubble());
        EventManager::RaiseEvent(SharkCam{});
        DestroyTiles(strip, {});
        playerBubbles->OnSpecialBubbleShot(PlayerBubbles::SpecialShot::Rocket);
    }
}

void GameLogic::ResolveOwnedBooster(PurchasableBoosterBubble& shot,
                                    const std::function<BubbleList(BubbleList)>& destroyable) {
    // A shot that met the top touched no bubble, so the occupied cell with the highest column in
    // row 0 serves instead. With columns 2, 5 and 7 filled, that is the bubble in column 7. If the
    // row is empty, the earlier touched bubble stays.
    if (didBubbleCollideWithTop) {
        const BubbleList& top = GetLevel().Tiles.front();
        const auto last = std::ranges::find_if(top.rbegin(), top.rend(),
                                               [](const Ref<Bubble>& cell) { return static_cast<bool>(cell); });
        if (last != top.rend()) lastTouchedBubble = *last;
    }
    // Without a touched bubble, the booster works from itself.
    Bubble& touched = lastTouchedBubble ? *lastTouchedBubble : static_cast<Bubble&>(shot);
    DestroyTiles(destroyable(shot.Resolve(GetLevel(), shot, touched)), {});
    // Read before the shot is destroyed, because the effect is played afterwards and still needs
    // the place.
    const Vec3 at = didBubbleCollideWithTop ? shot.Self().Position() : touched.Self().Position();
    DestroyBubble(shot, E_DesType::hit, {.transformVoids = true});
    const FxPool& pools = *FxPool::Instance();
    if (Ref<Bubble>(&shot).Is<HorizontalBombBoosterBubble>()) {
        isTimeLen = true;
        PlayFx(pools.GetBoosterBubbleParticlePool(BoosterBubbleType::HorizontalBomb), at);
    } else {
        PlayFx(pools.EnergyBubblePool, at);
    }
    playerBubbles->OnSpecialBubbleShot(PlayerBubbles::SpecialShot::Booster);
    // A booster that landed is used up here; OnHaveOnBubble makes the same call for one that found
    // no cell.
    playerBubbles->OnPropUsed();
    didBubbleCollideWithTop = false;
}

// Adds the transparent bubble in the given cell to the caller's list, unless it is there already.
// An empty or absent list is left as it is, so this can extend a list but never start one.
void GameLogic::SupplementSoapBubble(const ShootPointInfo& info) const {
    const Ref<Bubble> holder = GetLevel().GetTile(info._cell);
    BubbleList* passed = info._emptyList;
    if (holder.Is<TransparentBubble>() && passed != nullptr && !passed->empty() &&
        std::ranges::count(*passed, holder) == 0)
        passed->push_back(holder);
}

// Recolours the loaded bubble once its colour is no longer on the board. If only red and blue are
// left, a loaded green bubble changes, while a red one stays. Nothing happens after a win or when
// the loaded bubble has no colour.
void GameLogic::ResetCurBubbleColor() {
    ColorBubble* current = playerBubbles->currentBubble ? playerBubbles->currentBubble->AsColor() : nullptr;
    if (current == nullptr || GameWon ||
        std::ranges::count(ColorDealer::GetCurScreenColorType(GetLevel()), current->Type) > 0)
        return;
    // The factory may find no colour, or the one already loaded. In both cases the bubble keeps
    // its colour and no effect is played.
    if (const auto color = BubbleFactory::Instance()->CaculateNeedColor(); color && *color != current->Type) {
        current->ReplaceBubble(*color);
        playerBubbles->CreatePrimaryBubbleEffect();
    }
}

void GameLogic::UpdateAvailableColors() const { BubbleFactory::Instance()->PostLevelInitialize(GetLevel()); }

}  // namespace orbwright
