/*
 * Decides whether two specials fuse, takes both off the board and starts the routine of their pair
 * on the level logic. ResolveCombinationProp finds that routine in a table of member functions, or
 * by a separate test for the pac-man. The other methods are steps for the running routines: the
 * claimed list, effect objects, and the conversion and bursting of picks. SetCombinationBombData
 * must come first, because the steps that touch the level go through the screen, logic and factory
 * that it binds.
 */
#include "combos/combination_bomb_manager.h"

#include <algorithm>

#include "bubbles/booster_bubble.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/launcher_specials.h"
#include "bubbles/moving_boosters.h"
#include "combos/fx_pool.h"
#include "combos/line_combo_pickers.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using enum BoosterBubbleType;

// Level 16 does not fuse; level 17 does.
constexpr int kFirstFusingLevel = 17;

using Effect = Routine (CombinationBombManager::*)(FusedBubble);

// One row of the fusion table: two booster types, matched in either order, and the member routine
// that plays for them.
struct BoosterPair {
    BoosterBubbleType one;
    BoosterBubbleType other;
    Effect effect;

    bool Matches(BoosterBubbleType a, BoosterBubbleType b) const {
        return (a == one && b == other) || (a == other && b == one);
    }
};

// No two rows name the same pair. The pac-man's two pairs are tested apart.
const std::array<BoosterPair, 14> kBoosterPairs{{
    {Bomb, OneStar, &CombinationBombManager::BombAndStarCombo},
    {Bomb, TwoStar, &CombinationBombManager::BombAndThreeStarCombo},
    {HorizontalBomb, OneStar, &CombinationBombManager::HorizontalAndOneStarCombo},
    {Bomb, Bomb, &CombinationBombManager::BombDoubleCombo},
    {HorizontalBomb, HorizontalBomb, &CombinationBombManager::HorizontalBombDouble},
    {Bomb, ColorBomb, &CombinationBombManager::ColorBombAndBombCombo},
    {ColorBomb, Lightning, &CombinationBombManager::ColorBombAndLightingCombo},
    {ColorBomb, HorizontalBomb, &CombinationBombManager::ColorBombAndHorizontalCombo},
    {Lightning, Lightning, &CombinationBombManager::LightingDoubleCombo},
    {Lightning, HorizontalBomb, &CombinationBombManager::LightingAndHorizontalCombo},
    {TwoStar, TwoStar, &CombinationBombManager::ThreeStarDoubleCombo},
    {TwoStar, OneStar, &CombinationBombManager::ThreeAndOneStar},
    {ColorBomb, TwoStar, &CombinationBombManager::ColorBombAndThreeStar},
    {Lightning, OneStar, &CombinationBombManager::LightingAndOneStar},
}};

// Empty for a bubble that is no booster, so such a bubble can match no row of the table.
std::optional<BoosterBubbleType> BoosterTypeOf(const Bubble& bubble) {
    const auto* booster = dynamic_cast<const BoosterBubble*>(&bubble);
    return booster != nullptr ? std::optional(booster->Type) : std::nullopt;
}

// Null when either bubble is no booster or no row names the pair. The result points into the
// constant table, not at the bubbles, so it stays valid after both have left the board.
const BoosterPair* FindBoosterPair(const Bubble& one, const Bubble& other) {
    const auto a = BoosterTypeOf(one);
    const auto b = BoosterTypeOf(other);
    if (!a || !b) return nullptr;
    const auto* found =
        std::ranges::find_if(kBoosterPairs, [&](const BoosterPair& pair) { return pair.Matches(*a, *b); });
    return found != kBoosterPairs.end() ? &*found : nullptr;
}

// The pac-man of a pac-man and a booster, and the booster's type.
struct PacManPair {
    const PacManBubble* pacMan;
    BoosterBubbleType booster;
};

// Tries both orders, so it does not matter which of the two was shot. A partner of whatever
// booster type is reported here; IsPacManPair narrows that down to the types that fuse.
std::optional<PacManPair> FindPacManPair(const Bubble& one, const Bubble& other) {
    for (const auto& [pac, partner] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        const auto* pacMan = dynamic_cast<const PacManBubble*>(pac);
        const auto type = BoosterTypeOf(*partner);
        if (pacMan != nullptr && type) return PacManPair{pacMan, *type};
    }
    return std::nullopt;
}

// A pac-man fuses with a two-star or a row bomb; beside a plain bomb, for example, this is false.
bool IsPacManPair(const std::optional<PacManPair>& pair) {
    return pair && (pair->booster == TwoStar || pair->booster == HorizontalBomb);
}

// Copies the cell and position by value, so it has to be called while the bubble is still in its
// cell.
FusedBubble KeepOf(const Bubble& bubble) { return {bubble.At(), bubble.Self().Position()}; }

}  // namespace

CombinationBombManager& CombinationBombManager::GetInstanse() { return Shared<CombinationBombManager>(); }

void CombinationBombManager::SetCombinationBombData(GameScreen& screen, GameLogic& logic, BubbleFactory& factory) {
    gameScreen = &screen;
    gameLogic = &logic;
    bubbleFactory = &factory;
}

Level& CombinationBombManager::level() const { return gameLogic->GetLevel(); }

// Throws instead of returning nothing, so the effects can use the result without a test.
const CombinationComboEffectPool& CombinationBombManager::fxPool() const {
    const Ref<CombinationComboEffectPool> pool = CombinationComboEffectPool::instance();
    if (!pool) throw Fault("the level scene has no fusion effects");
    return *pool;
}

// Compares by address: the question is whether this very bubble is listed, not one like it.
bool CombinationBombManager::IsClaimed(const Bubble& bubble) const {
    return std::ranges::any_of(_cacheBubbleList,
                               [&bubble](const Ref<Bubble>& claimed) { return claimed.Get() == &bubble; });
}

// Claiming twice leaves one entry.
void CombinationBombManager::Claim(Bubble& bubble) {
    if (!IsClaimed(bubble)) _cacheBubbleList.emplace_back(bubble);
}

// Does nothing for a bubble that was not claimed, so callers need not ask first.
void CombinationBombManager::Release(const Bubble& bubble) {
    std::erase_if(_cacheBubbleList, [&bubble](const Ref<Bubble>& claimed) { return claimed.Get() == &bubble; });
}

// The two shared pickers are reset together with the claimed list, so that what one level's
// fusions recorded does not carry over into the next.
void CombinationBombManager::Clear() {
    _cacheBubbleList.clear();
    HorizontalAndOneStarManager::GetInstanse().bubbleList.clear();
    LightingAndHorizontalManager::GetInstanse().Forget();
}

bool CombinationBombManager::IsPair(const Bubble& one, const Bubble& other) {
    return FindBoosterPair(one, other) != nullptr || IsPacManPair(FindPacManPair(one, other));
}

// False means that nothing fused and neither bubble was touched. True means that both are off the
// board and the effect's routine has been handed to the level logic, which needs no further step
// from the caller.
bool CombinationBombManager::ResolveCombinationProp(Bubble& shotBubble, Bubble& propBubble, int level) {
    if (level < kFirstFusingLevel) return false;
    // Both leave their cells without going off; the shot first.
    const auto takeBoth = [&] {
        for (Bubble* bubble : {&shotBubble, &propBubble})
            gameLogic->DestroyBubble(*bubble, GameLogic::E_DesType::no, {.transformVoids = true});
    };
    // Taken before takeBoth, because the cell and position can no longer be relied on once the
    // bubbles are gone. An effect is centred on the bubble that was hit, not on the shot.
    const FusedBubble fused = KeepOf(propBubble);
    bool fusedAny = false;
    if (const BoosterPair* pair = FindBoosterPair(shotBubble, propBubble)) {
        takeBoth();
        gameLogic->Start((this->*pair->effect)(fused));
        fusedAny = true;
    }
    const auto pacManPair = FindPacManPair(shotBubble, propBubble);
    if (!IsPacManPair(pacManPair)) return fusedAny;
    // The triangle starts from the pac-man itself, whichever bubble was shot: a pac-man shot at a
    // row bomb gives the shot's cell, a row bomb shot at a pac-man gives the cell that was hit.
    // The type is copied as well, since it sets the triangle's direction and is needed after the
    // pac-man has left.
    const FusedBubble pacMan = KeepOf(*pacManPair->pacMan);
    const PacManType pacType = pacManPair->pacMan->_type;
    takeBoth();
    gameLogic->Start(pacManPair->booster == TwoStar ? ThreeStarAndPacMan(fused)
                                                    : PacManHorizontalCombo(pacMan, pacType));
    return true;
}

// The steps that the effects share.

void CombinationBombManager::LockInput() const { gameScreen->LockInput(); }

void CombinationBombManager::UnlockInput() const { gameScreen->UnlockInput(); }

Ref<Object> CombinationBombManager::TakeFx(CombinationComboType type, Vec3 at) const { return fxPool().Take(type, at); }

void CombinationBombManager::SetTimeLen() const { gameLogic->SetIsTimeLen(); }

void CombinationBombManager::PutPlaceholder(const FusedBubble& fused) const {
    // The cell may have left the grid or been filled since the fusion; a bubble that sits there
    // now is not replaced.
    if (!level().IsValidTile(fused.cell) || level().GetTile(fused.cell) != nullptr) return;
    const Ref<Bubble> placeholder = bubbleFactory->CreateTransparentBubble();
    placeholder->Self().SetPosition(PositionNow(fused.cell, fused.position));
    level().Place(*placeholder, fused.cell);
}

Vec3 CombinationBombManager::PositionNow(Cell cell, Vec3 otherwise) const { return CellPosition(cell, otherwise); }

Ref<Bubble> CombinationBombManager::ConvertInto(const UseRef<Bubble>& picked, const Ref<Bubble>& made) const {
    if (!made) return nullptr;
    // Time passes between the pick and the conversion, so the pick is tested again here. If it is
    // gone, the new bubble has no cell to go to and is destroyed, so callers must use the returned
    // reference and not the one they passed in.
    if (!picked || !picked->IsLive() || picked->IsBeingDestroyed || !level().Holds(*picked)) {
        made->DestroyBubble();
        return nullptr;
    }
    Bubble& old = *picked;
    // Both are read before the pick is destroyed, since the new bubble takes them over.
    const Cell cell = old.At();
    const Vec3 position = PositionNow(cell, old.Self().Position());
    // Ice would keep the pick on the board; other covers give what they hold as the pick leaves. A gem or candy
    // still reaches its goal.
    if (ColorBubble* colored = old.AsColor(); colored != nullptr && colored->GetCoverType() == CoverType::Ice)
        colored->RemoveCover();
    if (Ref(&old).Is<TokenBubble>()) old.ShowExplosionFx(*FxPool::Instance());
    gameLogic->DestroyBubble(old, GameLogic::E_DesType::no, {.transformVoids = true});
    made->Self().SetPosition(position);
    // Comes after the pick's destruction, when the cell has been vacated.
    level().Place(*made, cell);
    return made;
}

void CombinationBombManager::DestroyTiles(const BubbleList& bubbles) const {
    // An empty list starts no burst at all.
    if (!bubbles.empty()) gameLogic->DestroyTiles(bubbles, {});
}

BubbleList CombinationBombManager::StillOnBoard(const std::vector<UseRef<Bubble>>& bubbles) const {
    // The qualifier is needed: without it the name would find this method, which hides the free
    // function and takes no level.
    return orbwright::StillOnBoard(level(), bubbles);
}

}  // namespace orbwright
