/*
 * Moves and dresses the effects of the travelling boosters. For the horse and the butterflies,
 * SetPosition notes the start, Fly fixes the span and the curve, and OnUpdate places the object
 * until Delay has passed and the arrival callback runs; SetPosition therefore has to come before
 * Fly. The snake's head and the row of stars change only when asked. Travel flies any other effect
 * by a tween, and the caller's routine waits on what it returns.
 */
#include "combos/flight_effects.h"

#include "engine/scene/component_registry.h"

namespace orbwright {
namespace {

// A butterfly this close sideways, on its way down, dives; otherwise it leans the way that it goes.
constexpr float kDiveWidth = 1.5F;
constexpr std::string_view kTrailRight = "Sfx_RZ_Match_butterfly_Trail_01";
constexpr std::string_view kTrailLeft = "Sfx_RZ_Match_butterfly_Trail_02";
constexpr std::string_view kTrailDive = "Sfx_RZ_Match_butterfly_Trail_03";

// A list that names none of the four colours would redraw for ever.
constexpr int kMostRedraws = 8;

}  // namespace

void HorseFlyParticles::Bind(Fields& fields) {
    fields.Optional("Delay", Delay);
    fields.Optional("w_curve", w_curve);
    fields.Optional("w_curve2", w_curve2);
}

void HorseFlyParticles::SetPosition(Vec3 start) {
    targetX = start.x;
    targetY = start.y;
}

void HorseFlyParticles::Fly(Vec3 destination) {
    targetPosition = destination;
    m_flystartTime = Time().realNow;
    endPositionX = destination.x - targetX;
    endPositionY = destination.y - targetY;
    // ChooseCurve is asked once per flight and its answer kept as a number, because the
    // butterfly's version also starts a trail. The addresses are compared, not what the curves
    // hold.
    curveType = &ChooseCurve() == &w_curve ? 0 : 1;
    m_startFly = true;
}

const Curve& HorseFlyParticles::ChooseCurve() { return targetPosition.y >= targetY ? w_curve : w_curve2; }

void HorseFlyParticles::OnUpdate() {
    if (!m_startFly) return;
    // The start and the curve stay as Fly set them; only the span follows the target. Once the
    // target is gone, the last destination holds.
    if (followed && followed->IsActive()) {
        targetPosition = followed->Position();
        endPositionX = targetPosition.x - targetX;
        endPositionY = targetPosition.y - targetY;
    }
    const auto elapsed = static_cast<float>(Time().realNow - m_flystartTime);
    if (elapsed > Delay) {
        // Cleared before the callback, so that a callback may call Fly again without its new
        // flight being switched off.
        m_startFly = false;
        // The last step fell a little short.
        Self().SetPosition(Vec2(targetPosition));
        OnAddCall.CallOnce();
        return;
    }
    // With a Delay of 0 the first step can come at elapsed 0, which is not past Delay; this avoids
    // 0 / 0.
    const float t = Delay > 0 ? elapsed / Delay : 1;
    const Curve& curve = curveType == 0 ? w_curve : w_curve2;
    // From y 2 to y 5, a curve value of 1.2 gives 2 + 3 * 1.2 = 5.6, above the destination; x
    // never overshoots.
    Self().SetPosition(Vec2(targetX + endPositionX * t, targetY + endPositionY * curve.Evaluate(t)));
}

void ButterflyItemFlyParticles::Bind(Fields& fields) {
    HorseFlyParticles::Bind(fields);
    fields.Required("all", all);
}

const Curve& ButterflyItemFlyParticles::ChooseCurve() {
    // Every draw below 2 takes the first curve, and the range [1, 2) has nothing else.
    const bool first = DecorRandom().Range(1, 2) < 2;
    const float dx = targetPosition.x - targetX;
    std::string_view trail = kTrailRight;
    // The dive is tested first and wins over the left: from (0, 5), a target at (-1, 2) dives, one
    // at (-1, 7) leans left, and one at (1, 7) keeps the right trail.
    if (std::abs(dx) <= kDiveWidth && targetY > targetPosition.y) {
        trail = kTrailDive;
    } else if (targetPosition.x < targetX) {
        trail = kTrailLeft;
    }
    if (const Ref<Animator> animator = all->Get<Animator>(); animator && animator->IsLive()) animator->Play(trail);
    return first ? w_curve : w_curve2;
}

void SnakeBubbleParticles::Bind(Fields& fields) {
    fields.Required("particle0", particle0);
    fields.Required("particle1", particle1);
    fields.Required("particle2", particle2);
    fields.Required("particle3", particle3);
    fields.Optional("colorTypeList", colorTypeList);
}

void SnakeBubbleParticles::SetParticlesColor(ColorBubbleType color) {
    using enum ColorBubbleType;
    const std::array<std::pair<ColorBubbleType, Ref<Object>>, 4> heads{
        {{Red, particle0}, {Yellow, particle1}, {Blue, particle2}, {Green, particle3}}};
    for (const auto& [headColor, head] : heads) head->SetActive(false);
    for (int draw = 0; draw <= kMostRedraws; ++draw) {
        // The whole value has to match, so a bubble of two colours is redrawn as well.
        if (const auto* head = std::ranges::find(heads, color, &std::pair<ColorBubbleType, Ref<Object>>::first);
            head != heads.end()) {
            head->second->SetActive(true);
            return;
        }
        if (colorTypeList.empty()) break;
        // Only the first three entries can be drawn: a list of five uses places 0 to 2, a list of
        // two uses 0 and 1.
        const int last = std::min<int>(3, static_cast<int>(colorTypeList.size()));
        color = colorTypeList[static_cast<std::size_t>(DecorRandom().Range(0, last))];
    }
    // Reached when the list is empty or no redraw fitted; Shown then still finds a head.
    particle0->SetActive(true);
}

Ref<Object> SnakeBubbleParticles::Shown() const {
    for (const Ref<Object>& head : {particle0, particle1, particle2, particle3}) {
        if (head->IsActiveSelf()) return head;
    }
    return {};
}

void ThreeStarDoubleParticles::Bind(Fields& fields) { fields.Required("starList", starList); }

void ThreeStarDoubleParticles::OnEnable() {
    for (const Ref<Object>& star : starList) star->SetActive(false);
}

// Call it once the carrier stands in its place and before a star moves, as ClearStarActive puts
// the stars back by these notes. Clearing first keeps the places in step with starList.
void ThreeStarDoubleParticles::SetStarPosition() {
    starPositionList.clear();
    for (const Ref<Object>& star : starList) starPositionList.push_back(star->Position());
}

void ThreeStarDoubleParticles::ClearStarActive() {
    for (std::size_t index = 0; index < starList.size(); ++index) {
        starList[index]->SetActive(false);
        if (index < starPositionList.size()) starList[index]->SetPosition(starPositionList[index]);
    }
}

Wait Travel(const Scope& owner, const UseRef<Object>& effect, std::function<Vec3()> to, float seconds) {
    if (!effect) return Seconds(seconds);
    // The start is where the effect stands when the move begins.
    auto from = std::make_shared<std::optional<Vec3>>();
    // Copies of this step share one start through the pointer. It is noted at the first step, and
    // later steps blend from it to wherever the destination is by then.
    const Tween move = TweenValue(owner, 0, 1, seconds, [effect, from, to = std::move(to)](float t) {
        if (!effect) return;
        if (!*from) *from = effect->Position();
        effect->SetPosition(Lerp(**from, to(), t));
    });
    // At an even pace, as every flight of the fusions goes.
    move.SetEase(Ease::Linear);
    // Over with the move, which a kill also ends, or when the effect has been put away meanwhile.
    return Until([move, effect] { return !move.IsRunning() || !effect || !effect->IsActive(); });
}

Wait Travel(const Scope& owner, const UseRef<Object>& effect, Vec3 to, float seconds) {
    return Travel(owner, effect, [to] { return to; }, seconds);
}

void RegisterFlightEffects(ComponentRegistry& registry) {
    registry.Add<HorseFlyParticles, ButterflyItemFlyParticles, SnakeBubbleParticles, ThreeStarDoubleParticles>();
}

}  // namespace orbwright
