#include "bubbles/bubble.h"

#include "bubbles/area_boosters.h"
#include "bubbles/launcher_specials.h"
#include "combos/fx_pool.h"
#include "framework/event_manager.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr float kLongestSegmentSeconds = 0.15F;
// A rocket takes this for each segment, however long; an energy bubble this for its whole path.
constexpr float kRocketSegmentSeconds = 0.5F;
constexpr float kEnergyFlightSeconds = 0.4F;
// A placeholder this far past the landing cell is not reached.
constexpr float kPlaceholderReach = 0.1F;

// The row bomb of the booster bar leaves a placeholder in its landing cell to the landing.
void BurstPlaceholders(const Bubble& shot, const Shooter::ShootPointInfo& point) {
    if (point._emptyList == nullptr) return;
    GameLogic& logic = *GameLogic::Instance();
    if (dynamic_cast<const HorizontalBombPropBubble*>(&shot) == nullptr) logic.SupplementSoapBubble(point);
    if (point._emptyList->empty()) return;
    for (const Ref<Bubble>& placeholder : std::exchange(*point._emptyList, {}))
        logic.DestroyBubble(*placeholder, GameLogic::E_DesType::no, {.transformVoids = true});
    logic.SearchFloatingBubbles();
    Shooter::Instance()->haveEmpty = true;
}

// The energy bubble trails its flight, and rests with its glow on.
void ShowEnergyFlight(const Object& energy, bool flying) {
    if (const Ref<Object> rest = energy.Find(SpecialBubble::kRestEffect)) rest->SetActive(!flying);
    if (const Ref<Object> trail = energy.Find(SpecialBubble::kFlyEffect)) trail->SetActive(flying);
}

// The energy bubble stops its spin for a frame as it strikes, then lands beside what it touched.
Routine EnergyImpact(UseRef<Bubble> energy, Ref<Bubble> touched, Promise arrived) {
    const Ref<Object> spin = energy->Self().FindDescendant(SpecialBubble::kSpin);
    if (spin) spin->SetActive(false);
    co_await NextFrame();
    if (!energy) co_return;
    ShowEnergyFlight(energy->Self(), false);
    if (spin) spin->SetActive(true);
    if (touched) energy->Stop(*touched);
    arrived.Resolve();
}

// A shot that is off the board hands the launcher back: a rocket or an energy bubble by ending its turn, an owned
// booster by freeing its slot.
void GiveLauncherBack(const Bubble& shot) {
    GameLogic& logic = *GameLogic::Instance();
    if (dynamic_cast<const RocketBubble*>(&shot) != nullptr) {
        logic.EmptyRocket();
    } else if (dynamic_cast<const SpecialBubble*>(&shot) != nullptr) {
        logic.EmptyEnergy();
    } else {
        if (dynamic_cast<const BoosterBubble*>(&shot) != nullptr) FindComponent<PlayerBubbles>()->OnPropUsed();
        return;
    }
    EventManager::RaiseEvent(HitCombEvent{false, 0});
}

// A rocket, or an energy bubble that landed nowhere, goes off where its flight ended.
void FlyOff(Bubble& shot) {
    GameLogic& logic = *GameLogic::Instance();
    shot.Row = shot.Column = Bubble::kNowhere;
    shot.IsBeingDestroyed = false;
    logic.DestroyBubble(shot, GameLogic::E_DesType::hit, {.transformVoids = true});
    logic.OnHaveOnBubble();
    // Pooled by now, but its list is still whole.
    if (shot.GetExloadBubble().empty()) {
        GiveLauncherBack(shot);
    } else {
        shot.Distruggere();
    }
}

}  // namespace

void Bubble::Bind(Fields& fields) { fields.Optional("Speed", Speed); }

void Bubble::OnCreate() {
    spriteRenderer = Self().GetInChildren<SpriteRenderer>(Search::All);
    originalSprite = spriteRenderer->sprite;
}

void Bubble::OnEnable() {
    // The launcher hides the bubbles that wait behind a special shot.
    Self().SetAlpha(1);
    Row = Column = kNowhere;
    shooting = IsIterateDestroiing = IsBeingDestroyed = IsDestroy = IsPaintColor = false;
    _exloadBubble.clear();
}

void Bubble::OnDisable() {
    if (spriteRenderer) spriteRenderer->sprite = originalSprite;
}

void Bubble::DestroyBubble() {
    IsDestroy = true;
    IsIterateDestroiing = false;
    ReturnToPool(Self());
}

Vec2 Bubble::GetSize() {
    const ScreenLayoutInfo& layout = GameInfo::Current().GetLayout();
    return {layout.TileWidth, layout.TileHeight};
}

void Bubble::IsPacManHitParticles(const FxPool& fxPool) const {
    PlayFx(fxPool.PacManHitParticlesPool, Self().Position());
}
void Bubble::IsSnakeHitParticles(const FxPool& fxPool) const {
    PlayFx(fxPool.SnakeBubbleHitParticlesPool, Self().Position());
}

void Bubble::RemoveFromExpload(Cell cell) {
    std::erase_if(_exloadBubble, [cell](const Ref<Bubble>& bubble) { return bubble->At() == cell; });
}

void Bubble::SetDir(Vec2 /*dir*/, float /*topHeight*/) {
    _exloadBubble.clear();
    for (const Shooter::ShootPointInfo& point : Shooter::Instance()->ShootPath()) {
        if (point._emptyList == nullptr) continue;
        if (point._hitBubble) {
            std::erase_if(*point._emptyList, [&point](const Ref<Bubble>& placeholder) {
                return (placeholder->Height() - point._pos.y) * glm::sign(point._dir.y) > kPlaceholderReach;
            });
        }
        _exloadBubble.insert(_exloadBubble.end(), point._emptyList->begin(), point._emptyList->end());
    }
}

void Bubble::Shoot(Vec2 dir, float topHeight) {
    GameLogic& logic = *GameLogic::Instance();
    Shooter& shooter = *Shooter::Instance();
    shooter.haveEmpty = false;
    logic.ClearCurrentExplodingBubbles();
    shooting = true;
    segmentSeconds = kLongestSegmentSeconds;
    // The rocket's strip is taken from the launcher, before it moves.
    if (dynamic_cast<RocketBubble*>(this) != nullptr) SetDir(dir, topHeight);

    std::vector<std::function<Promise()>> steps;
    for (std::size_t i = 0; i < shooter.ShootPath().size(); ++i)
        steps.emplace_back([this, i] { return FlySegment(i); });
    // The flight belongs to the level: the bubble itself outlives the scene.
    Promise::InSequence(logic, std::move(steps)).Then(logic, [this] { EndFlight(); });
}

Promise Bubble::FlySegment(std::size_t index) {
    const std::span<const Shooter::ShootPointInfo> path = Shooter::Instance()->ShootPath();
    const Vec2 end = path[index]._pos;
    segmentSeconds = std::min(segmentSeconds, glm::distance(Vec2(Self().Position()), end) / Speed);
    float seconds = segmentSeconds;
    if (dynamic_cast<RocketBubble*>(this) != nullptr) {
        seconds = kRocketSegmentSeconds;
    } else if (dynamic_cast<SpecialBubble*>(this) != nullptr) {
        seconds = kEnergyFlightSeconds / static_cast<float>(path.size());
        if (index == 0) ShowEnergyFlight(Self(), true);
    }
    const Promise arrived;
    TweenMove(*GameLogic::Instance(), Self(), WithZ(end), seconds).OnComplete([this, index, arrived] {
        // A level that was left has taken its bubbles back.
        if (!IsLive()) return;
        EndSegment(index, arrived);
    });
    return arrived;
}

void Bubble::EndSegment(std::size_t index, const Promise& arrived) {
    // A copy, since a touch empties the path.
    const Shooter::ShootPointInfo point = Shooter::Instance()->ShootPath()[index];
    BurstPlaceholders(*this, point);
    if (point._hitBubble) {
        Shooter::Instance()->ResetShooter();
        if (point._hitBubble != this) {
            if (dynamic_cast<SpecialBubble*>(this) != nullptr) {
                // The impact resolves the step when the energy bubble has landed.
                GameLogic::Instance()->Start(EnergyImpact(this, point._hitBubble, arrived));
                return;
            }
            Stop(*point._hitBubble);
        }
    } else if (point._hitempty) {
        Distruggere();
    }
    arrived.Resolve();
}

void Bubble::EndFlight() {
    GameLogic& logic = *GameLogic::Instance();
    Shooter& shooter = *Shooter::Instance();
    shooting = false;
    // A touch has emptied the path, and the rules have the bubble.
    if (shooter.ShootPath().empty()) {
        logic.UnlockInput();
        return;
    }
    if (shooter.ShootPath().back()._hitWall) {
        shooter.ResetShooter();
        logic.UnlockInput();
        logic.HandleTopRowMatches(*this);
        return;
    }
    shooter.ResetShooter();
    if (dynamic_cast<RocketBubble*>(this) != nullptr || dynamic_cast<SpecialBubble*>(this) != nullptr) {
        FlyOff(*this);
    } else {
        Miss();
    }
    logic.UnlockInput();
}

void Bubble::Miss() {
    Row = Column = kNowhere;
    ReturnToPool(Self());
    GameLogic::Instance()->OnHaveOnBubble();
    GiveLauncherBack(*this);
}

void Bubble::Stop(Bubble& touchedBubble) {
    if (std::exchange(shooting, false)) GameLogic::Instance()->HandleMatches(*this, touchedBubble, false);
}

void Bubble::Distruggere() { GameLogic::Instance()->HandleMatches(*this, *this, false); }

void TransparentBubble::ShowExplosionFx(FxPool& fxPool) {
    PlayFx(fxPool.TransparentBubbleParticlesPool, Self().Position());
}

}  // namespace orbwright
