// Boss levels: hammer bubbles that fly to the boss when they burst, and the boss that they hit.
#pragma once

#include "bubbles/booster_bubble.h"
#include "framework/events.h"

namespace orbwright {

// A bubble whose part in a shot ends some time after it bursts; the board holds its lock until then.
template <class T>
class INeedWaitPlayEnd {
public:
    INeedWaitPlayEnd() = default;
    INeedWaitPlayEnd(const INeedWaitPlayEnd&) = delete;
    INeedWaitPlayEnd& operator=(const INeedWaitPlayEnd&) = delete;
    virtual ~INeedWaitPlayEnd() = default;

    // Resolved once its show has played.
    virtual Promise WaitPlayend() = 0;
};

// What a hammer-covered bubble turns into when it bursts. It stays out of the grid while its hammer flies.
class BeatBossBubble : public BoosterBubble, public INeedWaitPlayEnd<Bubble> {
public:
    // Every hammer deals the same, however many fly together.
    static constexpr int kHitValue = 10;

    // A hammer has no targets.
    BubbleList Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) override { return {}; }
    // Sends the hammer to m_bossPos; resolved once it has struck and faded.
    Promise WaitPlayend() override;
    void SetBossHitPoss(Vec3 pos) { m_bossPos = pos; }

    // By the hammers that burst together: the suffix of the flight's animator state, "", "2" or "3", and the
    // seconds from take-off to the blow.
    std::string GetHummerNumStr() const;
    float GetHummerTime() const;

    Vec3 m_bossPos{0};

protected:
    void OnDisable() override;

private:
    Routine Fly(Promise promise);
    void ReturnHitEffect();

    UseRef<Object> m_hitEffect;
};

// The boss above the board. It loses hit points to hammers and shows how hurt it is.
class CoinBoss : public Component {
public:
    // Its states by the share of hit points left, and the hit reaction that plays over them on the second layer.
    static constexpr std::array<std::string_view, 5> kStates{"0", "1", "2", "3", "4"};
    static constexpr std::string_view kHitState = "5";

    void Bind(Fields& fields) override;
    void Init(int hp);
    void SetState(std::string state);
    void HandleEvent(const HitBossEvent& evt);

    float HitPoints() const { return m_curHp; }
    const std::string& State() const { return m_bossState; }
    // Between the second and the third row of the board.
    static Vec3 RestingPlace();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kFadeSeconds = 0.1F;
    static constexpr float kReportDelay = 0.4F;

    void OnUpdate() override;
    Routine SubHpIE(int sub);
    static std::string_view StateFor(float share);

    float m_MaxHp = 0;
    float m_curHp = 0;
    std::string m_bossState{kStates.front()};
    Ref<Animator> m_animator;
};

void RegisterBossBubbles(ComponentRegistry& registry);

}  // namespace orbwright
