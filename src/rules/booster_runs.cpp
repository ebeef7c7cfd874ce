// The heart, butterfly, snake and horse: boosters that play a short run before their bubbles burst. Each run is a
// routine of the rules, so leaving or restarting the level ends it with everything else, and its input lock is a hold
// that such an end gives back.
#include "bubbles/moving_boosters.h"
#include "combos/flight_effects.h"
#include "combos/fx_pool.h"
#include "framework/sound/sound_player.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"
#include "rules/input_hold.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using enum BoosterBubbleType;

constexpr float kHeartAloneDelay = 0.01F;
constexpr float kHeartTakeOff = 0.65F;
constexpr float kHeartFlight = 0.21F;
constexpr float kTwinBlastDelay = 0.6F;

// The butterfly's effect is timed in frames of fifteen a second.
constexpr float kButterflyRise = 16.0F / 15;
constexpr float kStarInterval = 1.0F / 15;
constexpr float kStarsLand = 0.7F;

constexpr float kSnakeWakes = 0.5F;
constexpr int kFewestBites = 8;
constexpr int kMostBites = 9;
constexpr float kBiteInterval = 0.2F;
constexpr float kBiteSeconds = 0.1F;
constexpr float kSnakeHomeSeconds = 0.5F;

constexpr int kMostJumps = 3;
constexpr float kHorseReads = 0.43F;

Vec3 PositionOf(const UseRef<Bubble>& bubble, Vec3 whenGone) {
    return bubble && bubble->IsLive() ? bubble->Self().Position() : whenGone;
}

// Turns its up side towards a point.
void Face(const UseRef<Object>& effect, Vec3 point) {
    constexpr float kUp = 90;
    if (effect) effect->SetRotation(AngleOf(Vec2(point - effect->Position())) - kUp);
}

// Until the horse has landed on the bubble. An effect without its hop lands at once.
Wait Hop(const Scope& owner, const UseRef<Object>& effect, Vec3 to, UseRef<Object> onto) {
    const Ref<HorseFlyParticles> hop = effect ? effect->Get<HorseFlyParticles>() : nullptr;
    if (!hop) return Seconds(0);
    auto landed = std::make_shared<bool>(false);
    hop->OnAddCall = {owner, [landed] { *landed = true; }};
    hop->Follow(std::move(onto));
    hop->SetPosition(effect->Position());
    hop->Fly(to);
    // A flight that was put away with its effect never lands.
    return Until(
        [landed, effect, hop] { return *landed || !effect || !effect->IsActive() || !hop || !hop->IsFlying(); });
}

}  // namespace

// The heart: alone it blasts its neighbours; with another heart low on the board, it flies there and that heart
// blasts its heart pattern instead.

void GameLogic::ResolveCardioidBubble(Bubble& cardioidBubble) {
    auto* heart = dynamic_cast<CardioidBubble*>(&cardioidBubble);
    if (heart == nullptr) return;
    BubbleList others = heart->ResolveIdenticalBubble();
    SoundPlayer::PlaySoundFx("57");
    BubbleList ownBlast = others.empty() ? heart->Resolve(GetLevel(), *heart) : BubbleList{};
    Start(HeartRun(heart->Self().Position(), std::move(others), std::move(ownBlast)));
}

Routine GameLogic::HeartRun(Vec3 at, BubbleList others, BubbleList ownBlast) {
    InputHold hold(*this);
    const FxPool& pools = *FxPool::Instance();
    if (others.empty()) {
        const HeldBubbles blast = Hold(ownBlast);
        co_await Seconds(kHeartAloneDelay);
        PlayFx(pools.GetBoosterBubbleParticlePool(Cardioid), at);
        hold.Release();
        DestroyTiles(StillOnBoard(GetLevel(), blast), {});
        co_return;
    }

    const UseRef<Bubble> twin = others.front();
    const Cell twinCell = twin->At();
    const Vec3 twinFirstSeen = twin->Self().Position();
    const auto twinSpot = [twin, twinCell, twinFirstSeen] {
        return PositionOf(twin, CellPosition(twinCell, twinFirstSeen));
    };
    const UseRef<Object> flight = PlayFx(pools.CardioidBubbleFlyParticlesPool, at);
    co_await Seconds(kHeartTakeOff);
    isTimeLen = true;
    co_await Travel(*this, flight, twinSpot, kHeartFlight);

    // The lock stays until the blast has begun, so that no shot flies into it.
    PlayFx(pools.CardioidBubbleDoubleBoomParticlesPool, twinSpot());
    const bool twinStays = twin && twin->IsLive() && GetLevel().Holds(*twin);
    const HeldBubbles blast =
        Hold(CardioidBubble::ResolveBoomBubble(GetLevel(), twinCell, twinStays ? twin.Get() : nullptr));
    ReturnToPool(flight.Get());
    if (twinStays) DestroyBubble(*twin, E_DesType::no, {.transformVoids = true});
    co_await Seconds(kTwinBlastDelay);
    DestroyTiles(StillOnBoard(GetLevel(), blast), {});
    hold.Release();
}

// The butterfly: a swarm rises, and one butterfly flies to each pick; then the picks burst with their colour groups.

void GameLogic::ResolveButterflyBubble(Bubble& butterflyBubble) {
    if (!Ref(&butterflyBubble).Is<ButterflyBubble>()) return;
    Start(ButterflyRun(butterflyBubble.Self().Position()));
}

Routine GameLogic::ButterflyRun(Vec3 at) {
    InputHold hold(*this);
    const UseRef<Object> effect = PlayFx(FxPool::Instance()->GetBoosterBubbleParticlePool(Butterfly), at);
    SoundPlayer::PlaySoundFx("Butterfly");
    co_await Seconds(kButterflyRise);
    const BubbleList targets = ButterflyBubble::Resolve(GetLevel());
    if (targets.empty()) {
        ReturnToPool(effect.Get());
        co_return;
    }

    const HeldBubbles held = Hold(targets);
    std::vector<Vec3> destinations;
    for (const Ref<Bubble>& target : targets) destinations.push_back(target->Self().Position());
    const auto swarm = [&effect] { return effect ? effect->Get<ThreeStarDoubleParticles>() : nullptr; };
    if (const auto carrier = swarm()) carrier->SetStarPosition();
    for (std::size_t index = targets.size(); index-- > 0;) {
        co_await Seconds(kStarInterval);
        const auto carrier = swarm();
        if (!carrier || index >= carrier->starList.size()) continue;
        const Ref<Object>& star = carrier->starList[index];
        star->SetActive(true);
        if (const auto flight = star->Get<ButterflyItemFlyParticles>()) {
            flight->SetPosition(star->Position());
            flight->Fly(PositionOf(held[index], destinations[index]));
        }
    }
    co_await Seconds(kStarsLand);

    hold.Release();
    if (const auto carrier = swarm()) carrier->ClearStarActive();
    ReturnToPool(effect.Get());
    DestroyTiles(ButterflyBubble::GetClearBubbleList(StillOnBoard(GetLevel(), held)), {});
}

// The snake: its head eats the nearest colour bubble eight or nine times, leaving soap behind, and then carries what
// it ate to the shot counter as extra shots.

void GameLogic::ResolveSnakeBubble(Bubble& snakeBubble) {
    auto* snake = dynamic_cast<SnakeBubble*>(&snakeBubble);
    if (snake == nullptr) return;
    Start(SnakeRun(snake, snake->At(), snake->Self().Position(), snake->_colorType));
}

Routine GameLogic::SnakeRun(UseRef<Bubble> snake, Cell cell, Vec3 at, ColorBubbleType color) {
    InputHold hold(*this);
    const FxPool& pools = *FxPool::Instance();
    PlayFx(pools.SnakeBubbleStartParticlesPool, at);
    co_await Seconds(kSnakeWakes);
    const UseRef<Object> head = PlayFx(pools.GetBoosterBubbleParticlePool(Snake), at);
    if (const auto tint = head ? head->Get<SnakeBubbleParticles>() : nullptr) tint->SetParticlesColor(color);
    SoundPlayer::PlaySoundFx("Snake");

    int bubbleNum = 0;
    const int steps = Random().Range(kFewestBites, kMostBites + 1);
    for (int step = 0; step < steps; ++step) {
        co_await Seconds(kBiteInterval);
        // What it ate is soap by now, and is passed over.
        const Ref<Bubble> target = SnakeBubble::ResolveNearbyColorBubble(GetLevel(), cell);
        if (!target) continue;
        ++bubbleNum;
        Start(SnakeBite(head, target));
    }
    co_await Seconds(kBiteInterval);
    const Vec3 counter = playerBubbles->NumBubblesTextPosition();
    Face(head, counter);
    co_await Travel(*this, head, counter, kSnakeHomeSeconds);

    hold.Release();
    // As a wave would at its end: the search for what no longer hangs waits for any wave that is still running.
    ++m_needRemoveFloating;
    RemoveFloatingBubbles();
    if (const Ref<SnakeBubble> resting = snake.Get().As<SnakeBubble>()) resting->_colorType = ColorBubbleType::Black;
    ReturnToPool(head.Get());
    playerBubbles->Start(playerBubbles->AddBubbleNumText(bubbleNum));
}

Routine GameLogic::SnakeBite(UseRef<Object> head, UseRef<Bubble> target) {
    const Cell cell = target->At();
    const Vec3 at = target->Self().Position();
    Face(head, at);
    co_await Travel(*this, head, at, kBiteSeconds);
    if (target && target->IsLive()) DestroyBubble(*target, E_DesType::hit, {.isSnake = true});
    // A bubble that only lost its ice is still there.
    Level& level = GetLevel();
    if (!level.IsValidTile(cell) || level.Tiles[cell.row][cell.column]) co_return;
    if (const Ref<Bubble> soap = BubbleFactory::Instance()->CreateTransparentBubble()) {
        // Where the cell stands now: the board may have moved on while the head was on its way.
        soap->Self().SetPosition(CellPosition(cell, at));
        level.Place(*soap, cell);
    }
}

// The horse: up to three jumps, each onto a bubble low on the board, which bursts with its neighbours.

void GameLogic::ResolveHorseBubble(Bubble& horseBubble, Vec3 BubblePosition) {
    if (!Ref(&horseBubble).Is<HorseBubble>()) return;
    Start(HorseRun(horseBubble.Row, BubblePosition));
}

Routine GameLogic::HorseRun(int ownRow, Vec3 from) {
    const FxPool& pools = *FxPool::Instance();
    for (int jumpNum = 0; jumpNum < kMostJumps;) {
        InputHold jump(*this);
        const UseRef<Object> horse = PlayFx(pools.GetBoosterBubbleParticlePool(Horse), from);
        co_await Seconds(kHorseReads);
        const BubbleList targets = HorseBubble::Resolve(GetLevel(), ownRow);
        if (targets.empty()) {
            jump.Release();
            ReturnToPool(horse.Get());
            co_return;
        }
        ++jumpNum;
        isTimeLen = true;
        const HeldBubbles held = Hold(targets);
        const Cell landingCell = targets.front()->At();
        const UseRef<Object> landing(&targets.front()->Self());
        Vec3 horsePosition = landing->Position();
        PlayFx(pools.HorseBubbleEffectParticlesPool, horsePosition);
        // It leaps facing the way that it goes.
        if (horse) horse->SetScale(Vec2(horsePosition.x < from.x ? -1 : 1, 1));
        co_await Hop(*this, horse, horsePosition, landing);

        horsePosition = PositionOf(held.front(), CellPosition(landingCell, horsePosition));
        jump.Release();
        SoundPlayer::PlaySoundFx("Horse");
        ReturnToPool(horse.Get());
        PlayFx(pools.HorseBubbleBombParticlesPool, horsePosition);
        DestroyTiles(StillOnBoard(GetLevel(), held), {});
        from = horsePosition;
    }
}

}  // namespace orbwright
