// Boss levels: hammer bubbles that fly to the boss when they burst, and the boss that they hit.
#pragma once

#include "bubbles/booster_bubble.h"
#include "framework/events.h"

namespace orbwright {

class BeatBossBubble : public BoosterBubble {
public:
    // A hammer has no targets.
    BubbleList Resolve(const Level& /*level*/, Bubble& /*shotBubble*/) override { return {}; }
    // Sends the hammer to m_bossPos; resolved once it has struck.
    Promise WaitPlayend();
    void SetBossHitPoss(Vec3 pos) { m_bossPos = pos; }

    Vec3 m_bossPos{0};

private:
    Routine Fly(Promise promise);
    std::string GetHummerNumStr() const;
    float GetHummerTime() const;

    UseRef<Object> m_hitEffect;
};

// The boss above the board. It loses hit points to hammers and shows how hurt it is.
class CoinBoss : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(int hp);
    void SetState(std::string state);
    void HandleEvent(const HitBossEvent& evt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    Routine SubHpIE(int sub);

    float m_MaxHp = 0;
    float m_curHp = 0;
    std::string m_bossState = "0";
    Ref<Animator> m_animator;
};

void RegisterBossBubbles(ComponentRegistry& registry);

}  // namespace orbwright
