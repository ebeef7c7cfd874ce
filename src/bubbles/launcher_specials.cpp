/*
 * Aims, launches and resolves the energy bubble, the rocket and the pac-man. For the first two,
 * SetDir turns the aim into a list in _exloadBubble and preview events: the energy bubble works
 * from the end of the shooter's path, the rocket from a straight strip. The energy bubble's
 * Resolve measures its blast afresh from its own cell and does not read the preview list. The
 * pac-man has no aim of its own here and reports what lies in its direction.
 */
#include "bubbles/launcher_specials.h"

#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "services/analytics/report_events.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr float kDegreesPerRadian = 57.29578F;
constexpr float kNoLength = 1e-15F;
constexpr float kRocketLingerSeconds = 2;
// The slanting pac-men give up past these columns, in a long row and in a short one.
constexpr int kLastLongColumn = 11;
constexpr int kLastShortColumn = 10;

void ClearMarks() {
    EventManager::RaiseEvent(PreviewSelectEvent{});
    EventManager::RaiseEvent(PreviewSelectPosEvent{});
}

void SetChildActive(const Object& parent, std::string_view name, bool active) {
    if (const Ref<Object> child = parent.Find(name)) child->SetActive(active);
}

}  // namespace

void SpecialBubble::OnEnable() {
    Bubble::OnEnable();
    // A flight that the level cut short leaves its trail on.
    SetChildActive(Self(), kFlyEffect, false);
    SetChildActive(Self(), kRestEffect, true);
    if (const Ref<Object> spin = Self().FindDescendant(kSpin)) spin->SetActive(true);
}

void SpecialBubble::SetDir(Vec2 dir, float topHeight) {
    Bubble::SetDir(dir, topHeight);
    const std::span<const ShootPointInfo> path = Shooter::Instance()->ShootPath();
    // A path that lands nowhere marks nothing, and clears what an earlier aim marked.
    if (path.empty()) return ClearMarks();
    const GameInfo& info = GameInfo::Current();
    const ShootPointInfo& last = path.back();
    Cell landing{};
    bool lands = true;
    if (last._hitBubble) {
        landing = last._hitBubble->At();
        // While the hit bubble still stands in its cell, GetPos has to find a free cell from the
        // point of contact; if the level has nothing there, the shot lands in that very cell.
        if (info.level.GetTile(landing) != nullptr) {
            const LevelUtils::EmptyTileInfo free = LevelUtils::GetPos(info, landing, last._pos);
            lands = static_cast<bool>(free);
            if (lands) landing = free.cell;
        }
    } else if (last._hitWall) {
        // At the wall the row is fixed at 0, so the column alone has to be worked out.
        landing = {0, LevelUtils::CaculateColum(info, last._pos)};
    } else {
        return ClearMarks();
    }
    if (lands) {
        const BubbleList reached = LevelUtils::GetNeighboursInRadius(info.level, landing, kPreviewRings);
        _exloadBubble.insert(_exloadBubble.end(), reached.begin(), reached.end());
        std::erase(_exloadBubble, Ref<Bubble>(this));
        RemoveFromExpload(landing);
    }
    const std::vector<Vec3> cells =
        LevelUtils::GetNoOutPos(info, LevelUtils::GetNeighboursPosInRadius(info.level, landing, kPreviewRings));
    EventManager::RaiseEvent(PreviewSelectPosEvent{cells});
}

BubbleList SpecialBubble::Resolve(const Level& level, const Object& lastTouchedBubble,
                                  bool didBubbleCollideWithTop) const {
    BubbleList area = LevelUtils::GetNeighboursInRadius(level, At(), range);
    std::erase_if(area, [](const Ref<Bubble>& bubble) { return !bubble->CanBeDestroyed(); });
    // Sound and effect follow even when nothing within reach can be destroyed.
    SoundPlayer::PlaySoundFx("7");
    if (const Ref<FxPool> pools = FxPool::Instance()) {
        PlayFx(pools->EnergyBubblePool, didBubbleCollideWithTop ? Self().Position() : lastTouchedBubble.Position());
    }
    return area;
}

void RocketBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Optional("m_idle", m_idle);
    fields.Optional("m_fire", m_fire);
}

void RocketBubble::OnEnable() {
    Bubble::OnEnable();
    if (m_idle) m_idle->SetActive(true);
    if (m_fire) m_fire->SetActive(false);
}

float RocketBubble::AimAngle(Vec2 up, Vec2 dir) {
    const float root = std::sqrt(glm::dot(up, up) * glm::dot(dir, dir));
    // The clamp keeps a rounding error such as 1.0000001 from making acos return NaN, and a vector
    // without length gives 0. The sign below comes from the cross product: with up (0, 1), dir (1,
    // 0) gives -1 and so -90 degrees, and dir (-1, 0) gives +90.
    const float angle =
        root < kNoLength ? 0 : std::acos(std::clamp(glm::dot(up, dir) / root, -1.0F, 1.0F)) * kDegreesPerRadian;
    return up.x * dir.y - up.y * dir.x >= 0 ? angle : -angle;
}

void RocketBubble::SetDir(Vec2 dir, float topHeight) {
    const Ref<Object> parent = Self().Parent();
    // The angle is measured from the parent's up direction and not the world's, so that a turned
    // parent does not add its own turn to the aim.
    Self().SetRotation(AimAngle(Rotated(Vec2(0, 1), parent ? parent->WorldRotation() : 0), dir));
    _exloadBubble = LevelUtils::GetNeighboursInWidth(GameInfo::Current().level, Self().Position(),
                                                     kStripCells * GetSize().x, dir, topHeight);
    EventManager::RaiseEvent(PreviewSelectEvent{_exloadBubble});
}

void RocketBubble::Shoot(Vec2 dir, float topHeight) {
    Bubble::Shoot(dir, topHeight);
    if (m_idle) m_idle->SetActive(false);
    if (m_fire) m_fire->SetActive(true);
    Use_Rocket(Player().LastSelectLevel.Value()).Track();
}

Routine RocketBubble::DODelayDestroy() {
    // The reference is empty once the rocket has gone back to its pool. Without the test after the
    // wait, a rocket taken out again within those two seconds would be returned in the middle of
    // its new use.
    const UseRef<Bubble> held(this);
    co_await Seconds(kRocketLingerSeconds);
    if (held) ReturnToPool(held->Self());
}

void PacManBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("_type", _type);
}

void PacManBubble::ShowExplosionFx(FxPool& fxPool) { PlayFx(fxPool.GetPacManParticlesPool(_type), Self().Position()); }

BubbleList PacManBubble::GetOneDirectionAllBubble() const {
    const GameInfo& info = GameInfo::Current();
    const Level& level = info.level;
    const auto [row, column] = At();
    BubbleList eaten;
    const auto eat = [&](Cell cell) {
        if (Bubble* bubble = level.GetTile(cell)) eaten.emplace_back(bubble);
    };
    // Gives false at the first bubble that stands above the screen.
    const auto eatBelowTop = [&](Cell cell) {
        Bubble* bubble = level.GetTile(cell);
        if (bubble == nullptr) return true;
        // Each step goes one row up, so whatever follows stands higher still and the walk can end
        // here.
        if (bubble->Height() >= info.top) return false;
        eaten.emplace_back(bubble);
        return true;
    };
    const auto shifted = [&level](int at) { return LevelUtils::NeedOffSet(level.RowLength(at)); };

    switch (_type) {
        case PacManType::LeftHorizontal:
            for (int c = column - 1; c >= 0; --c) eat({row, c});
            break;
        case PacManType::RightHorizontal:
            for (int c = column + 1; c < level.RowLength(row); ++c) eat({row, c});
            break;
        case PacManType::LeftVertical:
            // The column moves on entering a shifted row and stays on entering the other kind,
            // since the half-cell stagger makes up the rest of the slant. With alternating rows,
            // column 4 in an unshifted row leads to 3, 3, 2, 2, 1, 1, 0, 0, and the limit of 2 *
            // column ends the walk after those 8 steps.
            for (int k = 1, c = column; k <= 2 * column && row - k >= 0; ++k) {
                if (shifted(row - k) && c > 0) --c;
                if (!eatBelowTop({row - k, c})) break;
            }
            break;
        case PacManType::RightVertical:
            // The mirror image: here the column grows on entering an unshifted row. With
            // alternating rows, column 9 in an unshifted row leads to 9, 10, 10, 11, and the next
            // shifted row ends the walk because 11 is past 10.
            for (int k = 1, c = column; k <= 2 * level.RowLength(row) && row - k >= 0; ++k) {
                if (!shifted(row - k)) {
                    if (++c > kLastLongColumn) break;
                } else if (c > kLastShortColumn) {
                    break;
                }
                if (!eatBelowTop({row - k, c})) break;
            }
            break;
    }
    return eaten;
}

void RegisterLauncherSpecials(ComponentRegistry& registry) {
    registry.Add<SpecialBubble, RocketBubble, PacManBubble>();
}

}  // namespace orbwright
