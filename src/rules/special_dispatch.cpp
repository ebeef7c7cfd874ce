// What a landed shot does to the specials beside it, and what sets off a special when it is destroyed.
#include "bubbles/area_boosters.h"
#include "bubbles/blockers.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/launcher_specials.h"
#include "bubbles/moving_boosters.h"
#include "bubbles/special_level_bubbles.h"
#include "combos/combination_bomb_manager.h"
#include "combos/fx_pool.h"
#include "framework/event_manager.h"
#include "framework/rewards/item_key.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

constexpr BurstStyle kTouched{.transformVoids = true};

// What the walk over one shot's neighbours has set off, for the sounds that follow it.
struct Touches {
    // Unlike the other flags this one steers the walk: a shot between two black holes goes into
    // the first one only.
    bool swallowed = false;
    bool paint = false;
    bool pacMan = false;
    bool box = false;
    bool coins = false;
};

}  // namespace

// Lets each special beside the shot answer it. The swallow argument is false when the shot's own
// group has burst, which keeps black holes from taking it; the other specials answer either way.
void GameLogic::ResolveIsNonColor(Bubble& shotBubble, bool swallow) {
    // The list is taken before anything is destroyed, so the walk goes on over the same neighbours
    // while the board changes.
    const BubbleList neighbours = LevelUtils::GetNeighbours(GetLevel(), shotBubble.At());
    if (neighbours.empty()) return;
    Touches touches;
    const int number = GetTargetLevel();
    CombinationBombManager& fusions = CombinationBombManager::GetInstanse();
    // A shot lying between two specials is hit once for each of them, so DestroyBubble must cope
    // with a bubble that is already on its way out.
    const auto hit = [this](Bubble& bubble) { DestroyBubble(bubble, E_DesType::hit, kTouched); };

    for (const Ref<Bubble>& neighbour : neighbours) {
        if (!neighbour) continue;
        Bubble& touched = *neighbour;
        if (auto* hole = dynamic_cast<BlackHoleBubble*>(&touched)) {
            const ColorBubble* colored = shotBubble.AsColor();
            if (touches.swallowed || colored == nullptr || !swallow) continue;
            // The hole takes the shot's colour and side first. Once the shot is destroyed, its
            // colour and cell can no longer be relied on.
            hole->ReplaceBubble(colored->Type, ResolveBlackHoleDirection(shotBubble, *hole));
            SoundPlayer::PlaySoundFx("12");
            DestroyBubble(shotBubble, E_DesType::no, kTouched);
            touches.swallowed = true;
        } else if (Ref(&touched).Is<PaintBubble>()) {
            hit(shotBubble);
            hit(touched);
            touches.paint = true;
        } else if (Ref(&touched).Is<PacManBubble>()) {
            // A fusion replaces the usual answer: neither bubble is hit here, and the flag for the
            // sound stays unset.
            if (fusions.ResolveCombinationProp(shotBubble, touched, number)) continue;
            hit(shotBubble);
            hit(touched);
            touches.pacMan = true;
        } else if (auto* booster = dynamic_cast<BoosterBubble*>(&touched)) {
            ResolveTouchedBooster(shotBubble, *booster);
        } else if (auto* box = dynamic_cast<BoxBubble*>(&touched)) {
            hit(shotBubble);
            hit(touched);
            // Only this type goes on to ResolveBoxEggBubble; every other type just gets the coin
            // sound.
            if (box->_type == BoxBubbleType::Box) {
                ResolveBoxEggBubble(*box);
                touches.box = true;
            } else {
                touches.coins = true;
            }
        } else if (auto* gift = dynamic_cast<PropsBubble*>(&touched)) {
            ResolvePropBubbles(shotBubble, *gift);
        }
    }
    // Played after the walk, so three boxes beside one shot give a single box sound. Different
    // kinds still sound together.
    for (const auto& [flag, sound] : {std::pair(touches.paint, "13"), std::pair(touches.pacMan, "14"),
                                      std::pair(touches.box, "15"), std::pair(touches.coins, "16")}) {
        if (flag) SoundPlayer::PlaySoundFx(sound);
    }
}

// Settles one booster beside the shot. Where a case asks for a fusion, that comes first, and a
// successful one ends the case before either bubble is hit.
void GameLogic::ResolveTouchedBooster(Bubble& shotBubble, BoosterBubble& booster) {
    using enum BoosterBubbleType;
    const int number = GetTargetLevel();
    const auto hit = [this](Bubble& bubble) { DestroyBubble(bubble, E_DesType::hit, kTouched); };
    // This carries out the fusion as well as reporting it, so each case may call it only once.
    const auto fuses = [&] {
        return CombinationBombManager::GetInstanse().ResolveCombinationProp(shotBubble, booster, number);
    };
    // There is no default: a type without a case leaves both the shot and the booster untouched.
    switch (booster.Type) {
        case Bomb:
            // Played before the fusion is tried, so it is heard with a fusion too. The star and
            // lightning sounds are skipped in that case.
            SoundPlayer::PlaySoundFx("ReadyEnergy");
            if (fuses()) return;
            hit(shotBubble);
            hit(booster);
            EventManager::RaiseEvent(SharkCam{});
            return;
        case HorizontalBomb:
            if (fuses()) return;
            hit(shotBubble);
            isTimeLen = true;
            // The booster is not hit directly here. What bursts is the list its own Resolve
            // returns.
            DestroyTiles(booster.Resolve(GetLevel(), shotBubble), {.isSlow = true});
            return;
        case ColorBomb:
            if (fuses()) return;
            isTimeLen = true;
            DestroyBubble(booster, E_DesType::no, kTouched);
            hit(shotBubble);
            playColorBombBubble(booster, shotBubble);
            return;
        case Lightning:
            if (fuses()) return;
            hit(shotBubble);
            hit(booster);
            SoundPlayer::PlaySoundFx("19");
            return;
        case OneStar:
        case TwoStar:
            if (fuses()) return;
            SoundPlayer::PlaySoundFx("20");
            hit(shotBubble);
            hit(booster);
            return;
        case Snake:
            isTimeLen = true;
            // A shot without colour leaves the snake its own.
            if (const ColorBubble* colored = shotBubble.AsColor())
                dynamic_cast<SnakeBubble&>(static_cast<Bubble&>(booster))._colorType = colored->Type;
            // The snake goes first and already carries its new colour. Hitting it before the
            // colour is set would send it off with the old one.
            hit(booster);
            hit(shotBubble);
            return;
        case Aircraft:
        case Horse:
        case Cardioid:
        case Butterfly:
        case BeatBoss:
            // These types try no fusion and play no sound here. The booster is hit before the
            // shot, the reverse of the bomb and star cases.
            isTimeLen = true;
            hit(booster);
            hit(shotBubble);
            return;
    }
}

void GameLogic::ResolvePropBubbles(Bubble& shotBubble, PropsBubble& boxBubble) {
    constexpr int kStockBeforeAnyStored = 4;
    DestroyBubble(shotBubble, E_DesType::hit, kTouched);
    DestroyBubble(boxBubble, E_DesType::hit, kTouched);
    const std::string_view key = ItemKey::Of(boxBubble._addPropType);
    // A key that was never stored counts as 4, so the first gift writes 5 and the next one 6. Any
    // other reader of this stock must assume the same default, or the counts will disagree.
    Store().SetInt(key, Store().GetInt(key, kStockBeforeAnyStored) + 1);
    // Raised after the new count is stored, so listeners that read the store find it up to date.
    EventManager::RaiseEvent(UpdateProps{});
}

// Starts what a special does when it is set off. Paint and Pac-Man get a null shot, because no
// shot has to be destroyed along with them. A colour bomb plays its effect where it stands, and
// other kinds do nothing.
void GameLogic::ResolveIsTrigger(Bubble& bubble) {
    if (auto* paint = dynamic_cast<PaintBubble*>(&bubble)) {
        ResolvePaintBubbles(nullptr, *paint);
    } else if (auto* pacMan = dynamic_cast<PacManBubble*>(&bubble)) {
        ResolveIsPacMan(nullptr, *pacMan);
    } else if (const auto* bomb = dynamic_cast<ColorBombBubble*>(&bubble)) {
        const Ref<Object> effect =
            PlayFx(FxPool::Instance()->GetBoosterBubbleParticlePool(bomb->Type), bomb->Self().Position());
        // PlayFx may give no object, and then the colour bomb's effect is left out.
        if (effect) ColorBombEffect(*effect);
    }
}

void GameLogic::ResolveIsPacMan(Bubble* shotBubble, PacManBubble& pacManBubble) {
    // Collected while the bubble is still in its cell, since the line of targets is read from
    // where it stands.
    const BubbleList targets = pacManBubble.GetOneDirectionAllBubble();
    DestroyBubble(pacManBubble, E_DesType::hit, kTouched);
    DestroyTiles(targets, {.transformVoids = true, .isPacMan = true});
    if (shotBubble != nullptr) DestroyBubble(*shotBubble, E_DesType::hit, kTouched);
    RemoveFloatingBubbles();
}

// Names the side of the hole on which the shot lies. The differences run from shot to hole: a shot
// at row 4, column 3 beside a hole at row 4, column 4 gives dCol 1, which is Left.
BlackHoleDirection GameLogic::ResolveBlackHoleDirection(const Bubble& shotBubble,
                                                        const BlackHoleBubble& blackHoleBubble) const {
    using enum BlackHoleDirection;
    const int dRow = blackHoleBubble.Row - shotBubble.Row;
    const int dCol = blackHoleBubble.Column - shotBubble.Column;
    if (dRow == 0 && dCol == 1) return Left;
    if (dRow == 0 && dCol == -1) return Right;
    // Alternate rows sit half a bubble apart, so the hole's own row decides which columns touch it
    // above and below. An unshifted hole in column 4 meets columns 3 and 4 there, a shifted one
    // columns 4 and 5.
    const bool shifted = LevelUtils::NeedOffSet(GetLevel().RowLength(blackHoleBubble.Row));
    // By (dCol, dRow): the shot is above the hole when dRow is 1.
    struct Side {
        int dCol;
        int dRow;
        BlackHoleDirection direction;
    };
    static constexpr std::array<Side, 4> kUnshifted{
        {{1, 1, LeftUp}, {1, -1, LeftDown}, {0, 1, RightUp}, {0, -1, RightDown}}};
    static constexpr std::array<Side, 4> kShifted{
        {{0, 1, LeftUp}, {0, -1, LeftDown}, {-1, 1, RightUp}, {-1, -1, RightDown}}};
    // For an unshifted hole at row 5, column 4 and a shot at row 4, column 3, the pair (1, 1)
    // gives LeftUp. For a shifted hole in the same cell and a shot at row 4, column 5, the pair
    // (-1, 1) gives RightUp.
    for (const Side& side : shifted ? kShifted : kUnshifted) {
        if (side.dCol == dCol && side.dRow == dRow) return side.direction;
    }
    // Reached only when the two cells are not neighbours.
    return Left;
}

// Makes the same report as a landed rocket in ResolveShotKind, but bursts nothing.
void GameLogic::EmptyRocket() { playerBubbles->OnSpecialBubbleShot(PlayerBubbles::SpecialShot::Rocket); }

// The same for the energy orb: the launcher is told of the shot, and the board stays as it is.
void GameLogic::EmptyEnergy() { playerBubbles->OnSpecialBubbleShot(PlayerBubbles::SpecialShot::Energy); }

}  // namespace orbwright
