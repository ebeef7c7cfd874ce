// Stones, clouds and ghosts beside a shot; voids that take on colour and chain; chests that hatch; flowers that open.
#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "bubbles/goal_bubbles.h"
#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using GameplayConstants::NumBubblesNeededForMatch;

// Before the new bubbles are looked at.
constexpr float kVoidWait = 0.1F;
constexpr float kVoidStep = 0.024F;
constexpr float kVoidSettle = 0.01F;
constexpr float kChainCloseDelay = 0.12F;
constexpr float kChainWait = 1;
constexpr float kChainEnd = 0.1F;
// The trail of a hatching chest waits, then rises past the top of the view.
constexpr float kTrailWait = 0.9F;
constexpr float kTrailRise = 0.35F;
constexpr float kTrailAboveView = 1;

bool IsBlockerOf(const Bubble& bubble, BlockerBubbleType type) {
    const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble);
    return blocker != nullptr && blocker->Type == type;
}

BlockerBubble* AsBlocker(const Ref<Bubble>& bubble, BlockerBubbleType type) {
    return bubble && IsBlockerOf(*bubble, type) ? dynamic_cast<BlockerBubble*>(bubble.Get()) : nullptr;
}

// The top of the playing area as it is now. The shooter's own copy dates from the last aim, and a scroll or a chain
// may come long after it.
float TopHeight(const GameScreen& screen) { return std::min(Camera::Main()->HalfHeight(), screen.GetTop()); }

bool IsIced(const Bubble& bubble) {
    const auto* colored = dynamic_cast<const ColorBubble*>(&bubble);
    return colored != nullptr && colored->GetCoverType() == CoverType::Ice;
}

}  // namespace

void GameLogic::ResolveTouchedClouds(const Bubble& shot) const {
    for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(GetLevel(), shot.At())) {
        ColorBubble* colored = neighbour ? neighbour->AsColor() : nullptr;
        if (colored != nullptr && colored->GetCoverType() == CoverType::Cloud) colored->RemoveCover();
    }
}

// Answers a landed shot's surroundings with sounds for stone and iron and hurt for live ghosts.
// Breaking stones is left to DestroyStones.
void GameLogic::ResolveIsStone(Bubble& shotBubble) {
    // A shot that landed in an absent ghost's cell keeps it, even with nothing beside it.
    GhostBubbleManager& ghosts = GhostBubbleManager::GetInstanse();
    const BubbleList neighbours = LevelUtils::GetNeighbours(GetLevel(), shotBubble.At());
    if (neighbours.empty()) {
        // Both paths make this call once; this early one leaves ghostType as it was.
        ghosts.SetColorBubblePosition(shotBubble);
        return;
    }
    const float top = TopHeight(*gameScreen);
    for (const Ref<Bubble>& neighbour : neighbours) {
        // Bubbles at or above the top edge stay silent. The ghosts further down get no such height
        // test.
        if (neighbour->Height() >= top) continue;
        if (AsBlocker(neighbour, BlockerBubbleType::Stone) != nullptr) SoundPlayer::PlaySoundFx("Stone");
        if (AsBlocker(neighbour, BlockerBubbleType::IronBubble) != nullptr) SoundPlayer::PlaySoundFx("56");
    }
    ghosts.SetColorBubblePosition(shotBubble);
    bool flinched = false;
    for (const Ref<Bubble>& neighbour : neighbours) {
        if (const Ref<GhostBubble> ghost = neighbour.As<GhostBubble>(); ghost && ghost->IsLive()) {
            ghost->Hurt();
            flinched = true;
        }
    }
    if (flinched) SoundPlayer::PlaySoundFx("GhostHurt");
    // Flips once for each shot that had neighbours, whether or not a ghost was among them.
    gameScroll->ghostType = !gameScroll->ghostType;
}

void GameLogic::DestroyStones(const Bubble& bubble) {
    const float top = TopHeight(*gameScreen);
    for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(GetLevel(), bubble.At())) {
        // Neighbours already listed as exploding are left alone, so they are not destroyed a
        // second time from here.
        if (std::ranges::count(currentExplodingBubbles, neighbour) > 0) continue;
        const bool gift = AsBlocker(neighbour, BlockerBubbleType::AddProp) != nullptr;
        // A gift goes at whatever height it sits, a stone only when it is below the top edge; iron
        // matches neither test and stays.
        const bool stone = AsBlocker(neighbour, BlockerBubbleType::Stone) != nullptr && neighbour->Height() < top;
        if (gift || stone) DestroyBubble(*neighbour, E_DesType::hit, {.transformVoids = true});
    }
}

// Gathers the voids within radius 1 of the listed bubbles, in the order they are met.
// PlayVoidBubbleList turns them in that same order.
std::vector<Ref<BlockerBubble>> GameLogic::TransformVoidBubblesList(const BubbleList& bubbles) const {
    std::vector<Ref<BlockerBubble>> voids;
    for (const Ref<Bubble>& bubble : bubbles) {
        if (!bubble) continue;
        for (const Ref<Bubble>& near : LevelUtils::GetNeighboursInRadius(GetLevel(), bubble->At(), 1)) {
            BlockerBubble* blank = AsBlocker(near, BlockerBubbleType::VoidBubble);
            // A void between two burst bubbles is met twice but listed once; otherwise it would
            // get two steps in the turning sequence.
            if (blank == nullptr || std::ranges::count(voids, Ref(blank)) > 0 ||
                std::ranges::count(currentExplodingBubbles, near) > 0)
                continue;
            voids.emplace_back(blank);
        }
    }
    return voids;
}

// Turns the voids beside a burst into bubbles of its colour, then decides whether these start a
// chain. The list comes by value because the routine reads it again after its first wait.
Routine GameLogic::PlayVoidBubbleList(BubbleList _bubbleList) {
    if (!GetLevelInfo().haveVoid) co_return;
    std::vector<UseRef<BlockerBubble>> voids;
    for (const Ref<BlockerBubble>& blank : TransformVoidBubblesList(_bubbleList)) voids.emplace_back(blank);
    // The first of the destroyed bubbles gives the colour. It has gone back to its pool by the time the voids turn.
    ColorBubble* first = _bubbleList.empty() || !_bubbleList.front() ? nullptr : _bubbleList.front()->AsColor();
    // When the list starts with something other than a colour bubble, there is no colour: the
    // callbacks then change nothing, but the waits and the floating search still run.
    const std::optional<ColorBubbleType> color = first != nullptr ? std::optional(first->Type) : std::nullopt;
    co_await Seconds(kVoidWait);
    if (_bubbleList.empty()) co_return;

    const auto made = std::make_shared<BubbleList>();
    const Tween turning = Sequence(*this);
    for (const UseRef<BlockerBubble>& blank : voids) {
        turning.AppendInterval(kVoidStep).AppendCallback([this, blank, color, made] {
            // A void that has dropped or burst meanwhile is no longer there to turn.
            if (!color || !blank || !blank->IsLive() || blank->IsBeingDestroyed || !GetLevel().Holds(*blank)) return;
            const Ref<Bubble> colored = BubbleFactory::Instance()->CreateColorBubble(*color);
            if (!colored) return;
            // Position and cell are read from the void while it still stands in place, before it
            // goes back to its pool.
            colored->Self().SetPosition(blank->Self().Position());
            GetLevel().Place(*colored, blank->At());
            made->push_back(colored);
            ReturnToPool(Ref(&blank->Self()));
            blank->ShowExplosionFx(*FxPool::Instance());
            SoundPlayer::PlaySoundFx("9");
        });
    }
    // The sequence takes one step per void. Five voids need 0.12 seconds and this wait is 0.13, so
    // the last one has had its turn before the result is read.
    co_await Seconds(kVoidSettle + kVoidStep * static_cast<float>(voids.size()));
    for (const Ref<Bubble>& bubble : *made) {
        ColorBubble* colored = bubble->AsColor();
        if (!GetLevel().Holds(*bubble) || colored == nullptr ||
            LevelUtils::GetMatches(GetLevel(), *colored, TopHeight(*gameScreen)).size() < NumBubblesNeededForMatch)
            continue;
        // One new bubble in a large enough group is enough to queue all the new bubbles, each
        // once; ChainVoids works out the groups. A second match would add nothing, hence the
        // break.
        shouldChainVoids = true;
        for (const Ref<Bubble>& fresh : *made) {
            if (std::ranges::find(newBubbles, UseRef(fresh)) == newBubbles.end()) newBubbles.emplace_back(fresh);
        }
        break;
    }
    RemoveFloatingBubbles();
}

Routine GameLogic::DoDelayDestroyVoidChain() {
    co_await Seconds(kChainCloseDelay);
    // The flag is read after the delay, so a void that finds its group during those 0.12 seconds
    // still counts.
    if (shouldChainVoids) RemoveFloatingBubbles();
    _isRingExplodeBubbles = false;
}

// Bursts the groups that the turned voids have formed, and closes the chain when it is the last
// run still counted.
Routine GameLogic::ChainVoids() {
    co_await Seconds(kChainWait);
    BubbleList handled;
    // The queue is emptied before any group bursts, so bubbles queued later wait for another run
    // instead of changing the list being walked.
    for (const UseRef<Bubble>& entry : std::exchange(newBubbles, {})) {
        // One that has burst or dropped since it was made starts no group.
        if (!entry || !entry->IsLive() || entry->IsBeingDestroyed || !GetLevel().Holds(*entry)) continue;
        const ColorBubble* colored = entry->AsColor();
        if (colored == nullptr) continue;
        BubbleList group;
        LevelUtils::GetMatches(GetLevel(), entry->At(), colored->Type, TopHeight(*gameScreen), group);
        BubbleList fresh;
        // Two new bubbles can share one group. If both find the same five members, the second has
        // none fresh and bursts nothing.
        std::ranges::copy_if(group, std::back_inserter(fresh), [&handled](const Ref<Bubble>& member) {
            return std::ranges::count(handled, member) == 0;
        });
        handled.insert(handled.end(), group.begin(), group.end());
        if (fresh.size() >= NumBubblesNeededForMatch) DestroyTiles(fresh, {.transformVoids = true});
    }
    co_await Seconds(kChainEnd);
    // With two runs counted, the first leaves 1 and only the second clears the chaining flag. The
    // floor at zero keeps a run that ends after ResetBlockers from leaving -1.
    if (--voidCounter <= 0) {
        voidCounter = 0;
        IsChainingVoids = false;
        co_await Seconds(kChainEnd);
    }
    gameScreen->UnlockInput();
}

void GameLogic::ResolveBoxEggBubble(BoxBubble& boxBubble) {
    if (boxBubble._type != BoxBubbleType::Box) return;
    const Vec3 at = boxBubble.Self().Position();
    const Ref<Object> trail = PlayFx(FxPool::Instance()->BoxBubbleTrailParticlesPool, at);
    isTimeLen = true;
    if (trail) {
        // With a half-height of 5 the trail ends at height 6, and it goes back to its pool after
        // 0.9 + 0.35 = 1.25 seconds.
        const Vec3 above{at.x, Camera::Main()->HalfHeight() + kTrailAboveView, at.z};
        Sequence(*this)
            .AppendInterval(kTrailWait)
            .Append(TweenMove(*this, trail, above, kTrailRise).SetEase(Ease::Linear))
            .AppendCallback([use = UseRef(trail)] { ReturnToPool(use.Get()); });
    }
    RandomCreateBubble(boxBubble);
}

void GameLogic::RandomCreateBubble(Bubble& bubble) {
    using enum BoosterBubbleType;
    const BubbleFactory& factory = *BubbleFactory::Instance();
    // The upper bound is left out, so the draw is 0 to 4 and the default case stands for 4 alone.
    switch (Random().Range(0, 5)) {
        case 0: factory.CreateBubbleBooster(Bomb, bubble); break;
        case 1: factory.CreateBubbleBoxBubble(BoxBubbleType::OneCoin, bubble); break;
        case 2: factory.CreateBubbleBooster(Lightning, bubble); break;
        case 3: factory.CreateBubbleBoxBubble(BoxBubbleType::FiveCoin, bubble); break;
        default: factory.CreateBubbleBooster(TwoStar, bubble); break;
    }
}

// Tells the flowers beside a burst cell to open. A cell's flowers are remembered, so a later burst
// there reaches them without a new search.
void GameLogic::ResolveDestroyBubbleFlower(const Bubble& tiles) {
    if (IsBlockerOf(tiles, BlockerBubbleType::StickyBubble)) {
        isTimeLen = true;
        return;
    }
    const Level& level = GetLevel();
    // A bubble that only loses its ice opens nothing, even where a flower is known; so a group, which is looked at
    // here once before it bursts, opens no petal for its iced members either.
    const bool opens = !IsIced(tiles);
    // The flowers that this cell has opened before, as far as they are still about.
    if (const auto recorded = _flowerBubblePool.find(tiles.At()); recorded != _flowerBubblePool.end()) {
        // Dead references go first, so that the emptiness test below speaks of living flowers
        // only.
        std::erase_if(recorded->second,
                      [](const UseRef<FlowerBubbleAction>& flower) { return !flower || !flower->IsLive(); });
        for (const UseRef<FlowerBubbleAction>& flower : recorded->second) {
            if (opens) flower->ResolveOpenIndex(tiles, level);
        }
        // A living flower in the record ends the work here; searching the neighbours as well would
        // open the same flower twice in one call.
        if (!recorded->second.empty()) return;
        _flowerBubblePool.erase(recorded);
    }
    for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, tiles.At())) {
        if (AsBlocker(neighbour, BlockerBubbleType::StickyBubble) == nullptr) continue;
        isTimeLen = true;
        const Ref<FlowerBubbleAction> flower = neighbour->Get<FlowerBubbleAction>();
        if (!flower) continue;
        if (opens) flower->ResolveOpenIndex(tiles, level);
        // Two flowers beside one cell are both remembered.
        std::vector<UseRef<FlowerBubbleAction>>& flowers = _flowerBubblePool[tiles.At()];
        // Recorded even for an iced bubble, so that the cell's next burst finds the flower in the
        // record.
        if (std::ranges::find(flowers, UseRef(flower)) == flowers.end()) flowers.emplace_back(flower);
    }
}

void GameLogic::ResolveDestroyBubbleFlower(const std::vector<BubbleList>& tileTeams) {
    for (const BubbleList& team : tileTeams) {
        for (const Ref<Bubble>& bubble : team) {
            if (bubble) ResolveDestroyBubbleFlower(*bubble);
        }
    }
}

// The flower record is keyed by cell, so entries left over could be met again by the same cells of
// another board.
void GameLogic::ResetBlockers() {
    newBubbles.clear();
    shouldChainVoids = IsChainingVoids = _isRingExplodeBubbles = false;
    voidCounter = 0;
    _flowerBubblePool.clear();
}

}  // namespace orbwright
