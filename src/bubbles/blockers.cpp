/*
 * Runs the blocker bubbles and the animations they own: a flower that opens petal by petal, a
 * black hole that spins a swallowed bubble away, and ghosts that leave the grid and come back. The
 * objects are pooled, so a timer or tween can end after its object has been reused; OnEnable
 * resets state, and the flower and the black hole check a use reference in their delayed calls.
 * GhostBubbleManager keeps a shared list of the ghosts, since the level does not hold them while
 * they are off the grid.
 */
#include "bubbles/blockers.h"

#include "combos/collect_flights.h"
#include "combos/fx_pool.h"
#include "engine/motion/rig.h"
#include "engine/scene/component_registry.h"
#include "framework/sound/sound_player.h"
#include "level/game_info.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// Where the swallowed bubble shows up, in the box's units: on the side that the shot came from.
Vec2 SwallowStart(BlackHoleDirection direction) {
    using enum BlackHoleDirection;
    switch (direction) {
        case Left: return {-0.58F, 0};
        case Right: return {0.58F, 0};
        case LeftUp: return {-0.3F, 0.5F};
        case RightUp: return {0.3F, 0.5F};
        case LeftDown: return {-0.3F, -0.5F};
        case RightDown: return {0.3F, -0.5F};
    }
    return {};
}

}  // namespace

void BlockerBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", Type);
}

void BlockerBubble::OnEnable() {
    Bubble::OnEnable();
    // Only the delayed petal gives it back, and that ends with the level that made it.
    isFlowerFly = true;
}

bool BlockerBubble::CanBeDestroyed() const {
    return Type != BlockerBubbleType::IronBubble && Type != BlockerBubbleType::PlaceHolderBubble;
}

void BlockerBubble::ShowExplosionFx(FxPool& fxPool) {
    PlayFx(fxPool.GetBlockerBubbleParticlePool(Type), Self().Position());
    if (Type != BlockerBubbleType::StickyBubble) return;
    if (const Ref<FlowerBubbleAction> flower = Get<FlowerBubbleAction>()) flower->InitFlower();
    // The exchange lets one petal through: a second call before the delay is over finds false and
    // returns.
    if (!std::exchange(isFlowerFly, false)) return;
    // The flower has gone back to its pool by then, and may be out again elsewhere.
    After(kFlowerFlySeconds, [this, at = Self().Position()] {
        isFlowerFly = true;
        const Ref<FxPool> pools = FxPool::Instance();
        const Ref<Object> petal = pools ? PlayFx(pools->Flower_Fly_ParticlesPool, at) : nullptr;
        if (const Ref<Flower_Fly_Particles> flight = petal ? petal->Get<Flower_Fly_Particles>() : nullptr)
            flight->SetPosition(at);
    });
}

void FlowerBubbleAction::Bind(Fields& fields) {
    fields.Required("CloseBox", CloseBox);
    fields.Required("BloomBox", BloomBox);
    fields.Required("BloomParticles", BloomParticles);
    fields.Required("CloseChildList", CloseChildList);
    fields.Required("BloomChildList", BloomChildList);
}

void FlowerBubbleAction::InitFlower() {
    CloseBox->SetActive(true);
    BloomBox->SetActive(true);
    FlowerBubble = Get<BlockerBubble>();
    for (const Ref<Object>& petal : CloseChildList) petal->SetActive(true);
    for (const Ref<Object>& petal : BloomChildList) petal->SetActive(false);
    BloomParticles->SetActive(false);
    blooming = 0;
}

// Numbers the sides: 1 left, 2 lower left, 3 lower right, 4 right, 5 upper right, 6 upper left.
// For a flower at {4, 3} in a shifted row, a neighbour at {5, 4} is one row and one column on,
// with `left` at 0, which gives petal 3. In an unshifted row the same cell does not touch the
// flower and gives none.
std::optional<int> FlowerBubbleAction::PetalFacing(Cell flower, Cell neighbour, bool shifted) {
    const int dRow = neighbour.row - flower.row;
    const int dColumn = neighbour.column - flower.column;
    if (dRow == 0 && dColumn == -1 && flower.column > 0) return 1;
    if (dRow == 0 && dColumn == 1) return 4;
    if (dRow != 1 && dRow != -1) return std::nullopt;
    // A shifted row leans right, so its lower and upper neighbours lie one column further on.
    const int left = shifted ? 0 : -1;
    if (dColumn == left) return dRow == 1 ? 2 : 6;
    if (dColumn == left + 1) return dRow == 1 ? 3 : 5;
    return std::nullopt;
}

void FlowerBubbleAction::ResolveOpenIndex(const Bubble& bubbleItem, const Level& level) {
    const Ref<BlockerBubble> flower = FlowerBubble ? FlowerBubble : Get<BlockerBubble>();
    if (!flower) return;
    const bool shifted = LevelUtils::NeedOffSet(level.RowLength(flower->Row));
    if (const auto petal = PetalFacing(flower->At(), bubbleItem.At(), shifted)) GetFlowerMovieIndex(*petal);
}

// Petals count from 1, and both lists need an entry for the index. `blooming` counts the openings
// still waiting: two asked for together make it 2, the first to finish leaves 1 and the particles
// on, the second ends them.
void FlowerBubbleAction::GetFlowerMovieIndex(int index) {
    if (index < 1 || index > std::ssize(BloomChildList) || index > std::ssize(CloseChildList)) return;
    const auto slot = static_cast<std::size_t>(index - 1);
    if (BloomChildList[slot]->IsActiveSelf()) return;
    ++blooming;
    BloomParticles->SetActive(true);
    After(kBloomSeconds, [this, slot, use = UseRef(Ref(&Self()))] {
        // A flower that has gone, and come out closed elsewhere, opens nothing.
        if (!use) return;
        // Counted down before the test for an open petal, so a repeated request is paid back too.
        // If InitFlower zeroed the count meanwhile it falls to -1, and `<=` still stops the
        // particles.
        if (--blooming <= 0) BloomParticles->SetActive(false);
        // Two bubbles of one burst may ask for the same petal.
        if (BloomChildList[slot]->IsActiveSelf()) return;
        CloseChildList[slot]->SetActive(false);
        BloomChildList[slot]->SetActive(true);
        SoundPlayer::PlaySoundFx("Bloom");
    });
}

// A petal shows once its delay is over, so asking for the last one does not make this true at
// once. An empty list counts as open.
bool FlowerBubbleAction::ResolveOpenFlower() const {
    return std::ranges::all_of(BloomChildList, [](const Ref<Object>& petal) { return petal->IsActiveSelf(); });
}

void BlackHoleBubble::Bind(Fields& fields) {
    BlockerBubble::Bind(fields);
    fields.Required("spriteBox", spriteBox);
}

void BlackHoleBubble::OnEnable() {
    BlockerBubble::OnEnable();
    // The shrink that would end the spin may have been cut off by the return to the pool.
    isRotation = false;
    rotation = 0;
    spriteBox->SetActive(false);
}

// The picture sits off the box's centre, so turning and shrinking the box draws it inward in a
// spiral. An unknown sprite returns before anything changes.
void BlackHoleBubble::ReplaceBubble(ColorBubbleType bubbleType, BlackHoleDirection direction) {
    const Sprite sprite = Sprite::Find(fmt::format("{0}Bubble", EnumName(bubbleType)));
    if (!sprite) return;
    Swallowed().sprite = sprite;
    SetPosition(direction);
    rotation = 0;
    spriteBox->SetRotation(0);
    spriteBox->SetScale(1);
    isRotation = true;
    // A shrink left from an earlier swallow would go on scaling the same box against the new one.
    KillTweensOf(*spriteBox);
    TweenScale(*this, spriteBox, kSwallowedScale, kSwallowSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, use = UseRef(Ref(&Self()))] {
            if (!use) return;
            isRotation = false;
            spriteBox->SetActive(false);
        });
}

// Looked up once and kept. ReplaceBubble calls this while the box may still be inactive, because
// SetPosition activates it afterwards. The box must hold a renderer.
SpriteRenderer& BlackHoleBubble::Swallowed() {
    if (!swallowed) swallowed = spriteBox->GetInChildren<SpriteRenderer>(Search::All);
    return *swallowed;
}

void BlackHoleBubble::SetPosition(BlackHoleDirection direction) {
    spriteBox->SetActive(true);
    Object& picture = Swallowed().Self();
    picture.SetPosition(Vec3(0));
    picture.SetPosition(WithZ(spriteBox->ToWorld().Point(SwallowStart(direction))));
}

void BlackHoleBubble::OnUpdate() {
    if (!isRotation) return;
    rotation -= kSpinStep;
    spriteBox->SetRotation(static_cast<float>(rotation));
}

void GhostBubble::Bind(Fields& fields) {
    BlockerBubble::Bind(fields);
    fields.Required("movie", movie);
}

void GhostBubble::OnEnable() {
    BlockerBubble::OnEnable();
    // Only the end of a flinch clears it, and a ghost may go back to its pool mid-flinch.
    touch = false;
}

void GhostBubble::SetGhostBubbleType(bool bubbleType) {
    skeletonanimation = movie->Get<Rig>();
    GhostType = bubbleType;
    // A flinch plays out, and then stands as the ghost now is.
    if (touch) return;
    if (skeletonanimation->CurrentClip() != StandClip()) skeletonanimation->Loop(StandClip());
}

// `touch` is up while the flinch plays and keeps SetGhostBubbleType from changing the clip;
// completeEvent takes it down and starts the standing clip.
void GhostBubble::Hurt() {
    skeletonanimation = movie->Get<Rig>();
    touch = true;
    skeletonanimation->PlayOnce("hurt", {*this, [this] { completeEvent(); }});
}

void GhostBubble::completeEvent() {
    if (!std::exchange(touch, false)) return;
    skeletonanimation->Loop(StandClip());
}

void PropsBubble::Bind(Fields& fields) {
    BlockerBubble::Bind(fields);
    fields.Required("_addPropType", _addPropType);
}

// The enum's number ends the name: a value of 3 gives "AddProp3".
std::string PropsBubble::GetBubbleIconName() const { return fmt::format("AddProp{0}", static_cast<int>(_addPropType)); }

GhostBubbleManager& GhostBubbleManager::GetInstanse() { return Shared<GhostBubbleManager>(); }

void GhostBubbleManager::Reset(GameLogic& logic) {
    GhostBubbleList.clear();
    gameLogic = logic;
}

void GhostBubbleManager::Add(GhostBubble& ghost) {
    // The old entry goes first, so a ghost added again is listed once.
    std::erase_if(GhostBubbleList, [&ghost](const UseRef<GhostBubble>& known) { return known.Get() == &ghost; });
    GhostBubbleList.emplace_back(&ghost);
}

// Returns a list of its own, and callers rely on that: SetGhostType can drop entries from
// `GhostBubbleList` while it walks the result.
std::vector<Ref<GhostBubble>> GhostBubbleManager::Live() {
    // One that went back to its pool without the board knowing is forgotten here.
    std::erase_if(GhostBubbleList, [](const UseRef<GhostBubble>& ghost) { return !ghost || !ghost->IsLive(); });
    std::vector<Ref<GhostBubble>> live;
    for (const UseRef<GhostBubble>& ghost : GhostBubbleList) live.push_back(ghost.Get());
    return live;
}

// False takes the ghosts off the grid, true puts them back at the cell they remember. Without a
// current game just the ghosts themselves change.
void GhostBubbleManager::SetGhostType(bool bubbleType) {
    bubbleTypeBoo = bubbleType;
    const std::shared_ptr<GameInfo>& info = GameInfo::Instance();
    for (const Ref<GhostBubble>& ghost : Live()) {
        ghost->SetGhostBubbleType(bubbleType);
        if (!info) continue;
        Level& level = info->level;
        if (!bubbleType) {
            level.Remove(*ghost);
            continue;
        }
        if (!level.IsValidTile(ghost->At())) continue;
        const Bubble* holder = level.GetTile(ghost->At());
        if (holder == nullptr || holder == ghost.Get()) {
            level.Place(*ghost, ghost->At());
        } else {
            // Something else has taken the cell meanwhile. The ghost gives way, as it does to a shot.
            RemoveBubbleList(*ghost);
        }
    }
}

// Gives a shot the cell of the first other ghost found there. The shot is placed last, so it holds
// the cell whatever the ghost's destruction does to the grid.
void GhostBubbleManager::SetColorBubblePosition(Bubble& shootBubble) {
    for (const Ref<GhostBubble>& ghost : Live()) {
        if (ghost.Get() == &shootBubble || ghost->At() != shootBubble.At()) continue;
        std::erase(GhostBubbleList, UseRef(ghost));
        ghost->DestroyBubble();
        if (const std::shared_ptr<GameInfo>& info = GameInfo::Instance())
            info->level.Place(shootBubble, shootBubble.At());
        return;
    }
}

void GhostBubbleManager::RemoveBubbleList(const Bubble& bubbleModel) {
    for (auto ghost = GhostBubbleList.rbegin(); ghost != GhostBubbleList.rend();) {
        const Ref<GhostBubble> known = ghost->Get();
        if (known && known->At() == bubbleModel.At()) {
            known->DestroyBubble();
            // `std::next(ghost).base()` points at the matched entry itself. With A, B, C and B
            // matched, erase returns C, and the reverse iterator made from that stands on A, so
            // nothing is skipped.
            ghost = std::make_reverse_iterator(GhostBubbleList.erase(std::next(ghost).base()));
        } else {
            ++ghost;
        }
    }
}

// Shifts the ghosts whose cell is empty on the grid; the others stay put. An `ynum` of -0.5 takes
// y from 4 to 3.5.
void GhostBubbleManager::SetGhostPosition(float ynum) {
    const std::shared_ptr<GameInfo>& info = GameInfo::Instance();
    if (!info) return;
    for (const Ref<GhostBubble>& ghost : Live()) {
        Object& absent = ghost->Self();
        if (info->level.GetTile(ghost->At()) == nullptr) absent.SetPosition(absent.Position() + Vec3(0, ynum, 0));
    }
}

void RegisterBlockers(ComponentRegistry& registry) {
    registry.Add<BlockerBubble, FlowerBubbleAction, BlackHoleBubble, GhostBubble, PropsBubble>();
}

}  // namespace orbwright
