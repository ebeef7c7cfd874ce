#include "bubbles/bubble.h"

#include "bubbles/area_boosters.h"

#include "combos/fx_pool.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr float kLongestSegmentSeconds = 0.15F;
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

}  // namespace

void Bubble::Bind(Fields& fields) { fields.Optional("Speed", Speed); }

void Bubble::OnCreate() {
    spriteRenderer = Self().GetInChildren<SpriteRenderer>(Search::All);
    originalSprite = spriteRenderer->sprite;
}

void Bubble::OnEnable() {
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

void Bubble::Shoot(Vec2 /*dir*/, float /*topHeight*/) {
    GameLogic& logic = *GameLogic::Instance();
    Shooter& shooter = *Shooter::Instance();
    shooter.haveEmpty = false;
    logic.ClearCurrentExplodingBubbles();
    shooting = true;
    segmentSeconds = kLongestSegmentSeconds;

    std::vector<std::function<Promise()>> steps;
    for (std::size_t i = 0; i < shooter.ShootPath().size(); ++i)
        steps.emplace_back([this, i] { return FlySegment(i); });
    // The flight belongs to the level: the bubble itself outlives the scene.
    Promise::InSequence(logic, std::move(steps)).Then(logic, [this] { EndFlight(); });
}

Promise Bubble::FlySegment(std::size_t index) {
    const Vec2 end = Shooter::Instance()->ShootPath()[index]._pos;
    segmentSeconds = std::min(segmentSeconds, glm::distance(Vec2(Self().Position()), end) / Speed);
    const Promise arrived;
    TweenMove(*GameLogic::Instance(), Self(), WithZ(end), segmentSeconds).OnComplete([this, index, arrived] {
        // A level that was left has taken its bubbles back.
        if (!IsLive()) return;
        EndSegment(index);
        arrived.Resolve();
    });
    return arrived;
}

void Bubble::EndSegment(std::size_t index) {
    // A copy, since a touch empties the path.
    const Shooter::ShootPointInfo point = Shooter::Instance()->ShootPath()[index];
    BurstPlaceholders(*this, point);
    if (point._hitBubble) {
        Shooter::Instance()->ResetShooter();
        if (point._hitBubble != this) Stop(*point._hitBubble);
    } else if (point._hitempty) {
        Distruggere();
    }
}

void Bubble::EndFlight() {
    GameLogic& logic = *GameLogic::Instance();
    Shooter& shooter = *Shooter::Instance();
    const bool touched = shooter.ShootPath().empty();
    const bool atTop = !touched && shooter.ShootPath().back()._hitWall;
    shooting = false;
    if (!touched && !atTop) Miss();
    shooter.ResetShooter();
    logic.UnlockInput();
    if (atTop) logic.HandleTopRowMatches(*this);
}

void Bubble::Miss() {
    Row = Column = kNowhere;
    ReturnToPool(Self());
    GameLogic::Instance()->OnHaveOnBubble();
}

void Bubble::Stop(Bubble& touchedBubble) {
    if (std::exchange(shooting, false)) GameLogic::Instance()->HandleMatches(*this, touchedBubble, false);
}

void Bubble::Distruggere() { GameLogic::Instance()->HandleMatches(*this, *this, false); }

void TransparentBubble::ShowExplosionFx(FxPool& fxPool) {
    PlayFx(fxPool.TransparentBubbleParticlesPool, Self().Position());
}

}  // namespace orbwright
