#include "bubbles/boss_bubbles.h"

#include "engine/scene/component_registry.h"

namespace orbwright {

Promise BeatBossBubble::WaitPlayend() { return Promise::Resolved(); }
Routine BeatBossBubble::Fly(Promise /*promise*/) { co_return; }
std::string BeatBossBubble::GetHummerNumStr() const { return {}; }
float BeatBossBubble::GetHummerTime() const { return 0; }

void CoinBoss::Bind(Fields& /*fields*/) {}
void CoinBoss::Init(int hp) { m_MaxHp = m_curHp = static_cast<float>(hp); }
void CoinBoss::SetState(std::string state) { m_bossState = std::move(state); }
void CoinBoss::HandleEvent(const HitBossEvent& /*evt*/) {}
void CoinBoss::OnEnable() {}
void CoinBoss::OnDisable() {}
void CoinBoss::OnUpdate() {}
Routine CoinBoss::SubHpIE(int /*sub*/) { co_return; }

void RegisterBossBubbles(ComponentRegistry& registry) { registry.Add<BeatBossBubble, CoinBoss>(); }

}  // namespace orbwright
