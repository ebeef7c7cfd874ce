#include "levelscreen/goal_widgets.h"

#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/progress_bars.h"

namespace orbwright {

using enum GoalKind;

void LevelGoalWidget::Bind(Fields& fields) {
    fields.Required("Image", image);
    fields.Required("TickImage", TickImage);
    fields.Required("Text", text);
}

void LevelGoalWidget::Initialize(const LevelGoal& levelGoal) {
    goal = levelGoal;
    image->sprite = GoalIcon(goal);
    TickImage->SetActive(false);
}

void CountdownGoalWidget::Initialize(const LevelGoal& levelGoal) {
    LevelGoalWidget::Initialize(levelGoal);
    text->Set(goal.Amount);
    if (goal.Kind == CollectLeavesGoal) {
        EventManager::RegisterListener<LeavesCollectedEvent>(*this);
    } else if (goal.Kind == CollectCollectablesGoal) {
        EventManager::RegisterListener<CollectablesCollectedEvent>(*this);
    } else {
        EventManager::RegisterListener<BubblesCollectedEvent>(*this);
    }
}

void CountdownGoalWidget::HandleEvent(const BubblesCollectedEvent& event) {
    if (event.Type == goal.ConcreteType()) Count(event.Amount);
}

void CountdownGoalWidget::HandleEvent(const CollectablesCollectedEvent& event) {
    if (event.Type == goal.CollectableType) Count(event.Amount);
}

void CountdownGoalWidget::Count(int amount) {
    if (TickImage->IsActiveSelf()) return;
    goal.Amount = std::max(goal.Amount - amount, 0);
    text->Set(goal.Amount);
    Get<Animator>()->Play("GoalChange");
    if (goal.Amount > 0) return;
    SoundPlayer::PlaySoundFx("45");
    TickImage->SetActive(true);
}

void CountUpGoalWidget::Bind(Fields& fields) {
    LevelGoalWidget::Bind(fields);
    fields.Required("fallEffect", fallEffect);
}

void CountUpGoalWidget::Initialize(const LevelGoal& levelGoal) {
    LevelGoalWidget::Initialize(levelGoal);
    text->Set(fmt::format("0/{}", goal.Amount));
    if (goal.Kind == CollectGemsGoal) {
        EventManager::RegisterListener<CollectablesGemEvent>(*this);
    } else {
        EventManager::RegisterListener<CollectablesCandyEvent>(*this);
    }
}

void CountUpGoalWidget::Count(int amount, std::string_view doneSound) {
    constexpr float kFinishDelay = 0.1F;
    curBubblesNum = std::min(curBubblesNum + amount, goal.Amount);
    fallEffect->Play();
    Get<Animator>()->Play("GoalChange");
    text->Set(fmt::format("{}/{}", curBubblesNum, goal.Amount));
    if (curBubblesNum < goal.Amount) return;
    After(kFinishDelay, [this, doneSound] {
        if (!TickImage->IsActiveSelf()) SoundPlayer::PlaySoundFx(doneSound);
        text->Self().SetActive(false);
        TickImage->SetActive(true);
    });
}

void LevelGoalsWidget::Bind(Fields& fields) {
    fields.Required("countdown", countdown);
    fields.Required("countUp", countUp);
}

void LevelGoalsWidget::Initialize(std::span<const LevelGoal> goals) {
    for (const LevelGoal& goal : goals) {
        if (goal.Kind == BeatBossGoal || goal.Kind == CollectCookingGoal) continue;
        const bool countsUp = goal.Kind == CollectGemsGoal || goal.Kind == CollectCandyGoal;
        goalWidgets.emplace_back(Instantiate((countsUp ? countUp : countdown).name, Self()))
            ->Get<LevelGoalWidget>()
            ->Initialize(goal);
    }
    // Several goals share the room of one and a half.
    Self().SetScale(std::min(1.0F, 1.5F / static_cast<float>(std::max<std::size_t>(goalWidgets.size(), 1))));
}

void LevelGoalsWidget::Reset() {
    for (const Ref<Object>& widget : std::exchange(goalWidgets, {})) widget->Destroy();
}

void EndGameGoalWidget::Bind(Fields& fields) {
    fields.Required("Image", image);
    fields.Required("TickImage", TickImage);
    fields.Required("CrossImage", CrossImage);
}

void EndGameGoalWidget::Initialize(bool completed, const LevelGoalWidget& widget) const {
    image->sprite = widget.image->sprite;
    TickImage->SetActive(completed);
    CrossImage->SetActive(!completed);
}

void GoalItem::Bind(Fields& fields) {
    fields.Required("bubbleImage", bubbleImage);
    fields.Required("amountText", amountText);
}

void GoalItem::Initialize(Sprite sprite, int amount) const {
    bubbleImage->sprite = sprite;
    amountText->Set(amount);
}

void GameUITop::Bind(Fields& fields) { fields.Required("BossHp", m_BossHp); }
void GameUITop::OnEnable() { EventManager::RegisterListener<TopUITypeInfo>(*this); }
void GameUITop::OnDisable() { EventManager::UnregisterListener<TopUITypeInfo>(*this); }

void BossHpUI::Bind(Fields& fields) {
    fields.Required("HpProgress", m_HpProgress);
    fields.Optional("time", time);
}

void BossHpUI::OnEnable() { EventManager::RegisterListener<BossHpInfo>(*this); }
void BossHpUI::OnDisable() { EventManager::UnregisterListener<BossHpInfo>(*this); }

void BossHpUI::HandleEvent(const BossHpInfo& event) {
    m_HpProgress->SetPercentage(event.perValue, time);
    StopRoutines();
    After(time, [] { EventManager::RaiseEvent(CheckGoals{}); });
}

}  // namespace orbwright
