/*
 * Runs the life of an ordinary coloured bubble: colour and picture, an optional cover, the glow of
 * a colour bomb, the aim preview and the burst. OnEnable rebuilds state that an earlier use from
 * the pool may have changed. The cover and the glow are pooled objects that the bubble borrows, so
 * DestroyBubble gives both back before the base class takes over. SetDir fills the inherited
 * _exloadBubble list with what the shot would match and sends it out in a preview event.
 */
#include "bubbles/color_bubble.h"

#include <numeric>

#include "combos/fx_pool.h"
#include "framework/config/gameplay_constants.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/sound/sound_player.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr int kHighOrder = 15;
constexpr float kCoverBreakSeconds = 0.1F;

}  // namespace

void ColorBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", parts);
}

void ColorBubble::OnCreate() {
    Bubble::OnCreate();
    m_oldOrder = spriteRenderer->order;
    originalScale = spriteRenderer->Self().Scale();
}

void ColorBubble::OnEnable() {
    Bubble::OnEnable();
    // ReplaceBubble overwrites Type, so it is built anew from the bound parts; two parts are
    // joined by a bitwise or into one value.
    Type = std::accumulate(parts.begin(), parts.end(), ColorBubbleType{}, std::bit_or());
    cover = CoverType::None;
    isShowClear = false;
    ClearColorBombBubbleFx();
    spriteRenderer->Self().SetLocalPosition(Vec2(0));
    spriteRenderer->Self().SetScale(originalScale);
    ResetOrder();
}

void ColorBubble::SetHighOrder() { spriteRenderer->order = kHighOrder; }
void ColorBubble::ResetOrder() { spriteRenderer->order = m_oldOrder; }

bool ColorBubble::Visible() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !spriteRenderer->Self().IsActive()) return false;
    // Two boxes overlap when, on both axes, their centres are closer than the sum of their half
    // sizes. With a view reaching 3 to each side and a picture 0.8 wide, the bubble shows while it
    // is less than 3.4 from the camera sideways.
    const Vec2 apart = glm::abs(Vec2(spriteRenderer->Self().Position() - camera->Self().Position()));
    const Vec2 reach = Vec2(camera->HalfWidth(), camera->HalfHeight()) + spriteRenderer->WorldSize() / 2.0F;
    return apart.x < reach.x && apart.y < reach.y;
}

void ColorBubble::ReplaceBubble(ColorBubbleType bubbleType) {
    const Sprite sprite = Sprite::Find(ColorBubbleName(bubbleType));
    // Without a picture neither field changes, so Type and the sprite keep agreeing.
    if (!sprite) return;
    spriteRenderer->sprite = sprite;
    Type = bubbleType;
}

void ColorBubble::ReplaceBubble(ColorBubbleType bubbleType, const FxPool& fxPool, PaintType painType) {
    PlayFx(fxPool.GetPaintBubbleHitParticlesPools(painType), Self().Position());
    ReplaceBubble(bubbleType);
}

void ColorBubble::PaintColor(const FxPool& fxPool) {
    PlayFx(fxPool.GetPaintColorParticlePool(Type), Self().Position());
    IsPaintColor = true;
}

void ColorBubble::ColorBombHitBubble(const FxPool& fxPool, PaintType colorType) {
    if (!IsDestroy && !isShowClear && !colorBombHitFx)
        colorBombHitFx = PlayFx(fxPool.GetColorBombHitParticlesPools(colorType), Self().Position());
}

// The field is emptied as its effect is handed over, so a second call cannot give the same effect
// back again.
void ColorBubble::ClearColorBombBubbleFx() { ReturnToPool(std::exchange(colorBombHitFx, {}).Get()); }

Ref<Object> ColorBubble::CoverObject() const { return Self().ChildCount() > 1 ? Self().Child(1) : nullptr; }

void ColorBubble::Cover(CoverType type, Object& coverObject) {
    // This has to come first: it finds the old cover as child 1, before a new child joins, and it
    // sets cover to None, which would undo the next line.
    ReturnCoverGo();
    cover = type;
    coverObject.SetParent(Self());
    coverObject.SetLocalPosition(Vec3(0));
    coverObject.SetScale(1);
    if (const auto twoLooks = coverObject.Get<AddorReduceCover>()) twoLooks->SetSpriteShow(Type);
}

void ColorBubble::ReturnCoverGo() {
    cover = CoverType::None;
    ReturnToPool(CoverObject());
}

void ColorBubble::RemoveCover() {
    const CoverType type = std::exchange(cover, CoverType::None);
    if (type == CoverType::None) return;
    if (type == CoverType::Ice) SoundPlayer::PlaySoundFx("10");
    if (type == CoverType::Cloud) SoundPlayer::PlaySoundFx("44");

    // It breaks on its own, whatever becomes of the bubble meanwhile.
    const Ref<Object> object = CoverObject();
    // Once it hangs under its pool, CoverObject no longer finds it, so a DestroyBubble in the
    // meantime leaves the animation alone.
    object->SetParent(object->Get<PooledObject>()->Pool->Self(), Keep::World);
    if (const auto animator = object->Get<Animator>(); animator && animator->IsLive()) animator->SetTrigger("Explode");
    // The position is copied now, since the bubble may have moved or gone by the time the burst
    // plays.
    FxPool::Instance()->After(kCoverBreakSeconds, [type, at = Self().Position(), breaking = UseRef(object)] {
        PlayFx(FxPool::Instance()->GetCoverParticlePool(type), at);
        ReturnToPool(breaking.Get());
    });
}

void ColorBubble::SetDir(Vec2 dir, float topHeight) {
    Bubble::SetDir(dir, topHeight);
    const auto path = Shooter::Instance()->ShootPath();
    if (path.empty() || (!path.back()._hitBubble && !path.back()._hitWall)) {
        LogDebug("hit else");
        EventManager::RaiseEvent(PreviewSelectEvent{});
        return;
    }
    const Cell landing = path.back()._cell;
    // GetMatches appends the group to the list and returns its size, so the resize below cuts
    // exactly those entries off the end. If three were needed, a group of one plus the shot would
    // make two, and that one entry would go.
    const int group = LevelUtils::GetMatches(GameInfo::Current().level, landing, Type, topHeight, _exloadBubble);
    // The shot is one of the match.
    if (group + 1 < GameplayConstants::NumBubblesNeededForMatch) _exloadBubble.resize(_exloadBubble.size() - group);
    RemoveFromExpload(landing);
    if (_exloadBubble.empty()) {
        EventManager::RaiseEvent(PreviewSelectColorEvent{});
    } else {
        EventManager::RaiseEvent(PreviewSelectEvent{_exloadBubble});
    }
}

void ColorBubble::ShowExplosionFx(FxPool& fxPool) {
    isShowClear = true;
    if (GameLogic::Instance()->GameWon) {
        PlayFx(fxPool.GetWinColorPool(), Self().Position());
    } else if (!IsPaintColor) {
        PlayFx(fxPool.GetColorBubbleParticlePool(Type), Self().Position());
    }
}

void ColorBubble::DestroyBubble() {
    ClearColorBombBubbleFx();
    ReturnCoverGo();
    Bubble::DestroyBubble();
}

void AddorReduceCover::Bind(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Required("spriteRed", spriteRed);
}

void AddorReduceCover::SetSpriteShow(ColorBubbleType colorBubbleType) const {
    using enum ColorBubbleType;
    const bool warm = colorBubbleType == Red || colorBubbleType == Yellow;
    // A colour outside these four leaves both looks as they were.
    if (!warm && colorBubbleType != Blue && colorBubbleType != Green) return;
    sprite->SetActive(!warm);
    spriteRed->SetActive(warm);
}

}  // namespace orbwright
