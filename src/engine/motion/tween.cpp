/*
 * Builds tweens and the handle that configures them; TweenSystem advances them. The factories for
 * object and graphic properties give a read and a write function to Drive, which wraps them in one
 * apply function, and Begin stores that in a shared state and hands it to the system. Copies of a
 * handle share this state, so chained calls change the same tween. A sequence is a tween without
 * an apply function, whose steps hold other tweens or callbacks. Set the delay and loops of a
 * tween before putting it into a sequence, because its length is read at that moment.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/core/shared_state.h"
#include "engine/motion/tween_system.h"
#include "engine/render/graphic.h"

namespace orbwright::engine {
namespace {

Tween Begin(const Scope& owner, float seconds, std::function<void(float)> apply, const Ref<Object>& target = {}) {
    auto state = std::make_shared<TweenState>();
    state->owner = &owner;
    state->ownerTicket = owner.WaitTicket();
    state->target = target;
    if (target) state->targetUse = target->CurrentUse();
    state->apply = std::move(apply);
    state->seconds = std::max(seconds, 0.0F);
    // Settings chained onto the returned handle still come in time, since the system skips a tween
    // in the frame in which it was played.
    Shared<TweenSystem>().Play(state);
    return Tween(std::move(state));
}

Ref<Object> ObjectOf(Object& object) { return object; }
// A tween of a component records the component's object, so KillTweensOf finds it through that
// object.
Ref<Object> ObjectOf(Component& component) { return component.Self(); }

// Exact at the end, which a plain blend is not.
template <class Value>
Value Between(const Value& from, const Value& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

// `read` gives the start value at the first update; `write` gets the target, that value and the eased progress.
template <class Target, class Read, class Write>
Tween Drive(const Scope& owner, const Ref<Target>& target, float seconds, Read read, Write write) {
    // An init capture takes its type from its initialiser, so this empty optional is what gives
    // `from` its type.
    std::optional<std::invoke_result_t<Read, Target&>> unread;
    // The tween calls this only while the target is alive.
    auto apply = [subject = target.Get(), from = unread, read, write](float t) mutable {
        // Read once and then kept, so loops and Restart play from the same start value.
        if (!from) from = std::invoke(read, *subject);
        write(*subject, *from, t);
    };
    // The target must be set, as it is dereferenced here.
    return Begin(owner, seconds, std::move(apply), ObjectOf(*target));
}

template <class Value>
Tween DriveProperty(const Scope& owner, const Ref<Object>& target, Value to, float seconds,
                    Value (Object::*get)() const, void (Object::*set)(Value)) {
    return Drive(owner, target, seconds, get,
                 [to, set](Object& object, Value from, float t) { (object.*set)(Between(from, to, t)); });
}

enum class Axis { X, Y };

// Leaves the other axes to whatever else moves them.
template <class Point>
Tween DriveAxis(const Scope& owner, const Ref<Object>& target, Axis axis, float to, float seconds,
                Point (Object::*get)() const, void (Object::*set)(Point)) {
    // The enumerators double as component indices: X is 0 and Y is 1.
    const int index = static_cast<int>(axis);
    return Drive(owner, target, seconds, get, [=](Object& object, Point from, float t) {
        // Read afresh at each update. If X goes from 0 to 10 and something else has set Y to 7,
        // halfway through this writes 5 and 7.
        Point point = (object.*get)();
        point[index] = Between(from[index], to, t);
        (object.*set)(point);
    });
}

// A path as a chain of short straight pieces, so that it can be travelled at an even speed.
class Polyline {
public:
    // Needs at least one point. Each distance is the length of the path up to that point: (0, 0),
    // (4, 0), (4, 6) give 0, 4, 10.
    Polyline(std::vector<Vec3> through, PathType type)
        : points(type == PathType::Straight ? std::move(through) : Smoothed(through)) {
        for (std::size_t i = 0; i < points.size(); ++i)
            distances.push_back(i == 0 ? 0 : distances.back() + glm::distance(points[i - 1], points[i]));
    }

    // On that path a fraction of 0.7 is a distance of 7. The first greater entry is 10, so the
    // piece from 4 to 10 is used at (7 - 4) / 6 = 0.5, which gives (4, 3). The clamp holds an ease
    // that overshoots at the ends of the path.
    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * distances.back();
        // The first entry strictly beyond the distance, so the piece chosen below has a length
        // above 0 even where points coincide. As the first entry is 0, `next` is at least 1.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next >= points.size()) return points.back();
        return Lerp(points[next - 1], points[next],
                    (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    }

private:
    // Needs at least one knot, or `last` would wrap round. Three knots give 2 * 12 + 1 = 25
    // points. At either end, the missing outer neighbour is replaced by the end knot itself.
    static std::vector<Vec3> Smoothed(const std::vector<Vec3>& knots) {
        constexpr int kPiecesPerSpan = 12;
        std::vector<Vec3> smooth;
        const std::size_t last = knots.size() - 1;
        for (std::size_t i = 0; i < last; ++i) {
            for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
                smooth.push_back(CatmullRom(knots[i > 0 ? i - 1 : 0], knots[i], knots[i + 1],
                                            knots[std::min(i + 2, last)], static_cast<float>(piece) / kPiecesPerSpan));
            }
        }
        // Each span stops one piece short of its end, where the next span begins, so the last knot
        // has to be added here.
        smooth.push_back(knots.back());
        return smooth;
    }

    std::vector<Vec3> points;
    std::vector<float> distances;
};

// Keeps the steps sorted by start, as playback stops at the first one that is not yet due. Steps
// with equal starts stay in the order in which they were added.
void AddStep(TweenState& sequence, TweenState::Step step, float length) {
    sequence.seconds = std::max(sequence.seconds, step.start + length);
    const auto place = std::ranges::upper_bound(sequence.steps, step.start, {}, &TweenState::Step::start);
    sequence.steps.insert(place, std::move(step));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (state) state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!state) return *this;
    // 0 becomes 1, and any negative count becomes endless.
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->loopType = type;
    return *this;
}

Tween Tween::KeepAfterCompletion() const {
    if (state) state->keepAfterCompletion = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    // Ignored once the tween has ended: after its release nothing would clear the callback, which
    // may hold this very tween.
    if (IsRunning()) state->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (IsRunning()) state->onComplete = std::move(call);
    return *this;
}

Tween Tween::OnKill(std::function<void()> call) const {
    if (IsRunning()) state->onKill = std::move(call);
    return *this;
}

Tween Tween::Append(const Tween& tween) const {
    // After AppendInterval(0.3F), a tween of 0.1 seconds starts at 0.3 and the sequence grows to
    // 0.4. A Join that follows starts at 0.3 too.
    if (state) state->lastAppendedAt = state->seconds;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const { return Insert(state ? state->lastAppendedAt : 0, tween); }

Tween Tween::Insert(float at, const Tween& tween) const {
    if (!IsRunning() || !tween.state) return *this;
    // From now on the system passes over this tween and drops it from its list; the sequence
    // advances it instead.
    tween.state->inSequence = true;
    // An endless tween counts as a single pass here.
    AddStep(*state, {at, tween.state}, tween.state->TotalSeconds());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // Stores the old length as the last appended position, so a following Join starts together
    // with the interval.
    if (state) state->lastAppendedAt = std::exchange(state->seconds, state->seconds + seconds);
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> call) const {
    // Leaves the last appended position alone, so a Join after a callback still goes with the
    // tween or interval before it.
    return InsertCallback(state ? state->seconds : 0, std::move(call));
}

Tween Tween::InsertCallback(float at, std::function<void()> call) const {
    // A callback has no length, but one placed beyond the end extends the sequence up to it.
    if (IsRunning()) AddStep(*state, {at, nullptr, std::move(call)}, 0);
    return *this;
}

bool Tween::IsRunning() const { return state && state->running && state->ownerTicket.IsValid(); }

void Tween::Restart() const {
    // A killed tween cannot come back, and one that completes is killed unless it is kept.
    if (!state || state->killed) return;
    // Also tells an update in progress to stop, if one of its callbacks has called this.
    state->Rewind();
    state->TakePresentUse();
    Shared<TweenSystem>().Play(state);
}

void Tween::Kill() const {
    // The copy keeps the state alive while its kill callback runs, even if that callback drops
    // this handle.
    if (const auto killed = state) killed->Kill();
}

// Starts with no length, which the added steps extend. One left empty completes at its first
// update.
Tween Sequence(const Scope& owner) { return Begin(owner, 0, nullptr); }

Tween TweenValue(const Scope& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // Has no target, so KillTweensOf does not match it.
    return Begin(owner, seconds, [from, to, set = std::move(set)](float t) { set(Between(from, to, t)); });
}

Tween TweenMove(const Scope& owner, const Ref<Object>& target, Vec3 to, float seconds) {
    // Writes the whole position at each update, so where it meets another move of the same target,
    // the one updated later wins.
    return DriveProperty(owner, target, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween TweenMoveX(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveAxis(owner, target, Axis::X, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween TweenMoveY(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveAxis(owner, target, Axis::Y, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween TweenJump(const Scope& owner, const Ref<Object>& target, Vec3 to, float height, int jumps, float seconds) {
    const auto write = [=](Object& object, Vec3 from, float t) {
        // The fraction of the present hop, which 4 * hop * (1 - hop) turns into an arc from 0 to 1
        // and back. With 2 jumps, t = 0.25 gives 0.5, the full height, and t = 0.5 gives 0, a
        // landing.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0F);
        object.SetPosition(Between(from, to, t) + Vec3(0, 4 * height * hop * (1 - hop), 0));
    };
    // The default ease would rush the first hops and drag out the last.
    return Drive(owner, target, seconds, &Object::Position, write).SetEase(Ease::Linear);
}

Tween TweenPath(const Scope& owner, const Ref<Object>& target, std::vector<Vec3> points, float seconds, PathType type) {
    // Runs once, at the first update, so the finished path is the stored start value and is not
    // rebuilt each frame.
    const auto read = [points = std::move(points), type](const Object& object) {
        std::vector<Vec3> through = points;
        // Skips a first point at which the target already stands, and makes sure that the path has
        // at least one point.
        if (through.empty() || through.front() != object.Position()) through.insert(through.begin(), object.Position());
        return Polyline(std::move(through), type);
    };
    return Drive(owner, target, seconds, read,
                 [](Object& object, const Polyline& path, float t) { object.SetPosition(path.At(t)); });
}

Tween TweenLocalMove(const Scope& owner, const Ref<Object>& target, Vec3 to, float seconds) {
    return DriveProperty(owner, target, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween TweenLocalMoveX(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveAxis(owner, target, Axis::X, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween TweenLocalMoveY(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveAxis(owner, target, Axis::Y, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween TweenAnchoredMove(const Scope& owner, const Ref<Object>& target, Vec2 to, float seconds) {
    return DriveProperty(owner, target, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween TweenAnchoredMoveX(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveAxis(owner, target, Axis::X, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween TweenAnchoredMoveY(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveAxis(owner, target, Axis::Y, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween TweenScale(const Scope& owner, const Ref<Object>& target, Vec2 to, float seconds) {
    return DriveProperty(owner, target, to, seconds, &Object::Scale, &Object::SetScale);
}

Tween TweenScale(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return TweenScale(owner, target, Vec2(to), seconds);
}

Tween TweenRotate(const Scope& owner, const Ref<Object>& target, float toDegrees, float seconds) {
    return DriveProperty(owner, target, toDegrees, seconds, &Object::Rotation, &Object::SetRotation);
}

Tween TweenSize(const Scope& owner, const Ref<Object>& target, Vec2 toSizeDelta, float seconds) {
    return DriveProperty(owner, target, toSizeDelta, seconds, &Object::SizeDelta, &Object::SetSizeDelta);
}

Tween TweenAlpha(const Scope& owner, const Ref<Object>& target, float to, float seconds) {
    return DriveProperty(owner, target, to, seconds, &Object::Alpha, &Object::SetAlpha);
}

Tween TweenFade(const Scope& owner, const Ref<Graphic>& target, float to, float seconds) {
    // Touches alpha alone, whereas TweenColor writes the whole colour and would compete with it.
    return Drive(
        owner, target, seconds, [](const Graphic& graphic) { return graphic.color.a; },
        [to](Graphic& graphic, float from, float t) { graphic.color.a = Between(from, to, t); });
}

Tween TweenColor(const Scope& owner, const Ref<Graphic>& target, Color to, float seconds) {
    return Drive(
        owner, target, seconds, [](const Graphic& graphic) { return graphic.color; },
        [to](Graphic& graphic, Color from, float t) { graphic.color = Between(from, to, t); });
}

Tween TweenFill(const Scope& owner, const Ref<Picture>& target, float to, float seconds) {
    return Drive(
        owner, target, seconds, [](const Picture& picture) { return picture.fill; },
        [to](Picture& picture, float from, float t) { picture.fill = Between(from, to, t); });
}

void KillTweensOf(const Object& target) {
    Shared<TweenSystem>().KillWhere([&target](const TweenState& tween) { return tween.target == &target; });
}

void KillAllTweens() {
    Shared<TweenSystem>().KillWhere([](const TweenState&) { return true; });
}

}  // namespace orbwright::engine
