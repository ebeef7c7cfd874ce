/*
 * Plays a hammer's flight to the boss and the boss's reaction to the blow. WaitPlayend starts Fly,
 * which raises HitBossEvent when the hammer lands; an enabled CoinBoss hears it and runs SubHpIE,
 * which lowers the hit points, changes the animation and later raises BossHpInfo with the share
 * left. The two classes meet only through that event. Init must give the boss its hit points
 * first, since hits at zero are ignored.
 */
#include "bubbles/boss_bubbles.h"

#include "combos/fx_pool.h"
#include "engine/core/device/store.h"
#include "engine/scene/component_registry.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "level/game_info.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

constexpr float kFlightSeconds = 0.5F;
// From take-off to the blow: a single hammer, and one of a pair or of three, which swing wider.
constexpr float kStrikeSeconds = 0.833F;
constexpr float kWideStrikeSeconds = 1;
// The hammer lingers on the boss after its blow.
constexpr float kAfterStrikeSeconds = 1;
constexpr std::string_view kFlightState = "Sfx_RZ_UI_SEP_hammer";

// Nothing reads it; it marks a beaten boss in the store.
constexpr std::string_view kBeatenKey = "needOpenSlotString";
// The boss follows the board when it moves, a little behind, as the bubbles glide.
constexpr float kFollowRate = 10;

// Without game rules the burst counts as a single hammer.
int HammersInBurst() {
    const Ref<GameLogic> logic = GameLogic::Instance();
    return logic ? logic->HummerNum : 1;
}

}  // namespace

std::string BeatBossBubble::GetHummerNumStr() const {
    const int hammers = HammersInBurst();
    LogDebug("锤子数量 == ：{0}", hammers);
    switch (hammers) {
        case 1: return {};
        case 2: return "2";
        default: return "3";
    }
}

float BeatBossBubble::GetHummerTime() const {
    const int hammers = HammersInBurst();
    const float seconds = hammers == 2 || hammers == 3 ? kWideStrikeSeconds : kStrikeSeconds;
    LogDebug("锤子落点时间 -- ：{0}", seconds);
    return seconds;
}

Promise BeatBossBubble::WaitPlayend() {
    Promise promise;
    const Ref<FxPool> pools = FxPool::Instance();
    // A missing pool or effect skips only the visuals: Fly still runs, so the blow lands and the
    // promise resolves.
    if (const Ref<Object> effect = pools ? PlayFx(pools->BeatBossPool, Self().Position()) : nullptr) {
        m_hitEffect = effect;
        if (const Ref<Animator> animator = effect->GetInChildren<Animator>())
            animator->Play(std::string(kFlightState) + GetHummerNumStr());
        effect->SetRotation(0);
    }
    // The hammer that takes off is the picture of this bubble.
    Picture().Self().SetActive(false);
    Start(Fly(promise));
    return promise;
}

Routine BeatBossBubble::Fly(Promise promise) {
    // The move ends at 0.5 seconds, before the blow at 0.833 or 1; the promise resolves a second
    // after the blow.
    if (m_hitEffect) TweenMove(*this, m_hitEffect.Get(), m_bossPos, kFlightSeconds);
    co_await Seconds(GetHummerTime());
    SoundPlayer::PlaySoundFx("48");
    EventManager::RaiseEvent(HitBossEvent{kHitValue});
    co_await Seconds(kAfterStrikeSeconds);
    ReturnHitEffect();
    promise.Resolve();
}

void BeatBossBubble::ReturnHitEffect() {
    // The reference is emptied before the effect goes back, so the calls from Fly and OnDisable
    // cannot return it twice.
    if (const Ref<Object> effect = std::exchange(m_hitEffect, {}).Get()) ReturnToPool(effect);
}

// A level left while the hammer flies takes the bubble back to its pool: the hammer goes with it.
void BeatBossBubble::OnDisable() {
    ReturnHitEffect();
    // WaitPlayend hid the picture, and the pooled bubble must show it again on its next use.
    Picture().Self().SetActive(true);
    BoosterBubble::OnDisable();
}

void CoinBoss::Bind(Fields& fields) { fields.Required("m_animator", m_animator); }

void CoinBoss::OnEnable() { EventManager::RegisterListener<HitBossEvent>(*this); }
void CoinBoss::OnDisable() { EventManager::UnregisterListener<HitBossEvent>(*this); }

void CoinBoss::Init(int hp) {
    m_MaxHp = m_curHp = static_cast<float>(hp);
    SetState(std::string(kStates.front()));
}

void CoinBoss::SetState(std::string state) {
    m_bossState = std::move(state);
    m_animator->CrossFade(m_bossState, kFadeSeconds);
}

void CoinBoss::HandleEvent(const HitBossEvent& evt) { Start(SubHpIE(evt.hitValue)); }

// With 50 hit points and blows of 10, the shares 0.8, 0.6, 0.4, 0.2 and 0 give states "0" to "4".
// With 40, the shares 0.75, 0.5, 0.25 and 0 skip state "3".
std::string_view CoinBoss::StateFor(float share) {
    constexpr std::array kLeast{0.75F, 0.5F, 0.25F};
    for (std::size_t state = 0; state < kLeast.size(); ++state) {
        if (share >= kLeast[state]) return kStates[state];
    }
    return share > 0 ? kStates[3] : kStates[4];
}

Routine CoinBoss::SubHpIE(int sub) {
    // Hits after the last point do nothing, so the defeat sound and the store entry come once per
    // Init. It also keeps the division below from a zero maximum.
    if (m_curHp <= 0) co_return;
    const auto damage = static_cast<float>(sub);
    m_curHp = m_curHp > damage ? m_curHp - damage : 0;
    const std::string_view state = StateFor(m_curHp / m_MaxHp);
    if (state == kStates.back()) SoundPlayer::PlaySoundFx("49");
    // A hit that stays within the same band plays the reaction and leaves m_bossState alone; one
    // that crosses a limit fades to the new state instead.
    if (state != m_bossState) {
        SetState(std::string(state));
    } else {
        m_animator->Play(kHitState);
    }
    if (m_curHp <= 0) Store().SetInt(kBeatenKey, 1);
    co_await Seconds(kReportDelay);
    // The share is read after the delay, so two quick hits can both report the later value: 50
    // points hit twice within 0.4 seconds report 0.6 twice.
    if (m_MaxHp != 0) EventManager::RaiseEvent(BossHpInfo{m_curHp / m_MaxHp});
}

Vec3 CoinBoss::RestingPlace() {
    const auto& rows = GameInfo::Current().tilePositions;
    // Both rows need a first cell for the average; a board without them puts the boss at the
    // origin.
    if (rows.size() < 3 || rows[1].empty() || rows[2].empty()) return Vec3(0);
    return {0, (rows[1][0].y + rows[2][0].y) / 2, 0};
}

void CoinBoss::OnUpdate() {
    if (!GameInfo::Instance()) return;
    const Vec3 place = RestingPlace();
    const Vec3 now = Self().Position();
    // Each frame covers a part of the remaining distance, about a sixth at 60 frames a second. The
    // cap at 1 stops frames longer than 0.1 seconds from overshooting.
    const float step = std::min(Time().delta * kFollowRate, 1.0F);
    Self().SetPosition(now + (place - now) * step);
}

void RegisterBossBubbles(ComponentRegistry& registry) { registry.Add<BeatBossBubble, CoinBoss>(); }

}  // namespace orbwright
