// Values that change over time. The first argument of each is the owner, with which the tween ends:
//
//     TweenMove(*this, coin, counter->Position(), 0.4F).SetEase(Ease::InSine).OnComplete([this] { Land(); });
//     Sequence(*this).AppendInterval(0.3F).Append(TweenFade(*this, backdrop, 1, 0.1F));
//
// A tween starts on the next frame and reads its start value then. When its target is destroyed or handed out again it
// stops writing, but its callbacks still run on time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

class Picture;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class PathType { Straight, CatmullRom };

// A handle. Every operation is harmless on one that is empty or has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> of) : state(std::move(of)) {}

    // Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    // A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Lets Restart work after the tween has completed.
    Tween KeepAfterCompletion() const;

    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    // After completion, or at a kill; not when the owner has ended.
    Tween OnKill(std::function<void()> call) const;

    // For sequences. A tween that is put into one plays only as part of it.
    Tween Append(const Tween& tween) const;
    // Starts together with what was last appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> call) const;
    Tween InsertCallback(float at, std::function<void()> call) const;

    bool IsRunning() const;
    // Plays again from the same start value, delay included, on the present use of its target.
    void Restart() const;
    // Stops where it is. A sequence takes its parts with it.
    void Kill() const;

private:
    std::shared_ptr<TweenState> state;
};

// Runs every callback that falls due in a frame, in order.
Tween Sequence(const Scope& owner);
Tween TweenValue(const Scope& owner, float from, float to, float seconds, std::function<void(float)> set);

// In world space.
Tween TweenMove(const Scope& owner, const Ref<Object>& target, Vec3 to, float seconds);
Tween TweenMoveX(const Scope& owner, const Ref<Object>& target, float to, float seconds);
Tween TweenMoveY(const Scope& owner, const Ref<Object>& target, float to, float seconds);
// Hops on the way, each `height` high.
Tween TweenJump(const Scope& owner, const Ref<Object>& target, Vec3 to, float height, int jumps, float seconds);
// From where the target is through the points, at an even speed.
Tween TweenPath(const Scope& owner, const Ref<Object>& target, std::vector<Vec3> points, float seconds, PathType type);

Tween TweenLocalMove(const Scope& owner, const Ref<Object>& target, Vec3 to, float seconds);
Tween TweenLocalMoveX(const Scope& owner, const Ref<Object>& target, float to, float seconds);
Tween TweenLocalMoveY(const Scope& owner, const Ref<Object>& target, float to, float seconds);
Tween TweenAnchoredMove(const Scope& owner, const Ref<Object>& target, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(const Scope& owner, const Ref<Object>& target, float to, float seconds);
Tween TweenAnchoredMoveY(const Scope& owner, const Ref<Object>& target, float to, float seconds);

Tween TweenScale(const Scope& owner, const Ref<Object>& target, Vec2 to, float seconds);
Tween TweenScale(const Scope& owner, const Ref<Object>& target, float to, float seconds);
// By the whole difference, not the shortest way round.
Tween TweenRotate(const Scope& owner, const Ref<Object>& target, float toDegrees, float seconds);
Tween TweenSize(const Scope& owner, const Ref<Object>& target, Vec2 toSizeDelta, float seconds);
// The object and everything below it.
Tween TweenAlpha(const Scope& owner, const Ref<Object>& target, float to, float seconds);

Tween TweenFade(const Scope& owner, const Ref<Graphic>& target, float to, float seconds);
Tween TweenColor(const Scope& owner, const Ref<Graphic>& target, Color to, float seconds);
Tween TweenFill(const Scope& owner, const Ref<Picture>& target, float to, float seconds);

// Those that write to the object or one of its graphics, apart from parts of a sequence.
void KillTweensOf(const Object& target);
// Routines, delayed calls, animators and rigs go on.
void KillAllTweens();

}  // namespace orbwright::engine
