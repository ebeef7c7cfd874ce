/*
 * Shows a level's goals with their progress, their outcome at the end, and a boss's health.
 * LevelGoalsWidget creates a widget for each goal whose kind has a template and hands it the goal;
 * from then on the widget hears its own event and passes the amount to Count(). Countdown widgets
 * lower their copy of the amount to 0, while count-up widgets raise curBubblesNum to it. BossHpUI
 * moves its bar on each BossHpInfo and afterwards raises CheckGoals.
 */
#include "levelscreen/goal_widgets.h"

#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/progress_bars.h"

namespace orbwright {

namespace {

constexpr float kPopSeconds = 0.1F;
constexpr float kPopScale = 3;
constexpr float kPopAlpha = 0.6F;

}  // namespace

using enum GoalKind;

void LevelGoalWidget::Bind(Fields& fields) {
    fields.Required("Image", image);
    fields.Required("TickImage", TickImage);
    fields.Required("Text", text);
}

void LevelGoalWidget::Initialize(const LevelGoal& levelGoal) {
    // A copy, so that counting down does not change the level's own goal.
    goal = levelGoal;
    image->sprite = GoalIcon(goal);
    TickImage->SetActive(false);
}

void CountdownGoalWidget::Initialize(const LevelGoal& levelGoal) {
    LevelGoalWidget::Initialize(levelGoal);
    text->Set(goal.Amount);
}

void CollectBubblesGoalWidget::HandleEvent(const BubblesCollectedEvent& event) {
    if (event.Type == goal.ConcreteType()) Count(event.Amount);
}

void CollectCollectablesGoalWidget::HandleEvent(const CollectablesCollectedEvent& event) {
    if (event.Type == goal.CollectableType) Count(event.Amount);
}

void CountdownGoalWidget::Count(int amount) {
    // The tick marks a goal as done. Without this return, anything collected later would play the
    // sound again.
    if (TickImage->IsActiveSelf()) return;
    // With 2 left and 5 collected the widget shows 0, not -3.
    goal.Amount = std::max(goal.Amount - amount, 0);
    text->Set(goal.Amount);
    if (goal.Amount > 0) return;
    SoundPlayer::PlaySoundFx("45");
    TickImage->SetActive(true);
}

void CountUpGoalWidget::Bind(Fields& fields) {
    LevelGoalWidget::Bind(fields);
    fields.Required("Num1", Num1);
    fields.Required("Num2", Num2);
    fields.Required("textCopy", textCopy);
    fields.Required("fallEffectGo", fallEffectGo);
    fields.Required("finishEffect", finishEffect);
}

void CountUpGoalWidget::Initialize(const LevelGoal& levelGoal) {
    LevelGoalWidget::Initialize(levelGoal);
    Num1->Set(0);
    Num2->Set(goal.Amount);
}

void CountUpGoalWidget::Count(int amount, std::string_view doneSound) {
    // Capped at the goal: 8 of 10 with 5 more arriving gives 10.
    curBubblesNum = std::min(curBubblesNum + amount, goal.Amount);
    // Switched off first, so that an effect still on from the last arrival starts afresh.
    fallEffectGo->SetActive(false);
    fallEffectGo->SetActive(true);
    Get<Animator>()->Play("GoalChange");
    Num1->Set(curBubblesNum);
    Pop();
    if (curBubblesNum < goal.Amount) return;
    // The wait lets the pop end before the labels are hidden. doneSound is only a view and is read
    // after the wait, so callers must pass text that outlives the call, such as the literals used
    // now.
    After(kPopSeconds, [this, doneSound] {
        // Arrivals after the goal is met come through here again; the active effect keeps them
        // silent.
        if (!finishEffect->IsActiveSelf()) SoundPlayer::PlaySoundFx(doneSound);
        for (const Ref<Text>& label : {text, Num1, Num2}) label->Self().SetActive(false);
        finishEffect->SetActive(true);
    });
}

void CountUpGoalWidget::Pop() {
    Object& copy = textCopy->Self();
    textCopy->Set(curBubblesNum);
    copy.SetActive(true);
    copy.SetScale(kPopScale);
    copy.SetAlpha(kPopAlpha);
    // An older pop left running would pull at the same scale and alpha, and its OnComplete would
    // hide the copy halfway through the new one.
    pop.Kill();
    pop = Sequence(*this)
              .Append(TweenScale(*this, copy, 1, kPopSeconds).SetEase(Ease::InCirc))
              .Join(TweenAlpha(*this, copy, 1, kPopSeconds))
              .OnComplete([&copy] { copy.SetActive(false); });
}

void LevelGoalsWidget::Bind(Fields& fields) {
    fields.Required("CollectBubblesGoalPrefab", prefabs[CollectBubblesGoal]);
    fields.Required("CollectCollectablesGoalPrefab", prefabs[CollectCollectablesGoal]);
    fields.Required("CollectLeavesGoalPrefab", prefabs[CollectLeavesGoal]);
    fields.Required("CollectGemsGoalPrefab", prefabs[CollectGemsGoal]);
    fields.Required("CollectCandyGoalPrefab", prefabs[CollectCandyGoal]);
}

// Widgets are added to those already there, so Reset() has to come before a second call. The scale
// follows from their number: one stays at 1, two get 0.75 and three 0.5.
void LevelGoalsWidget::Initialize(std::span<const LevelGoal> goals) {
    for (const LevelGoal& goal : goals) {
        // Goals for random bubbles share the template of the plain bubble goal.
        const auto prefab = prefabs.find(goal.Kind == CollectRandomBubblesGoal ? CollectBubblesGoal : goal.Kind);
        if (prefab != prefabs.end())
            goalWidgets.emplace_back(Instantiate(prefab->second.name, Self()))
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

// It appears with a boss in full health.
void BossHpUI::OnEnable() {
    m_HpProgress->SetPercentage(1);
    EventManager::RegisterListener<BossHpInfo>(*this);
}
void BossHpUI::OnDisable() { EventManager::UnregisterListener<BossHpInfo>(*this); }

void BossHpUI::HandleEvent(const BossHpInfo& event) {
    m_HpProgress->SetPercentage(event.perValue, time);
    // The goal is checked once the last of a run of hits has been shown.
    StopRoutines();
    // Each hit begins the wait anew: with a time of 0.3, hits at 0 and 0.2 seconds raise
    // CheckGoals once, at 0.5.
    Start(CheckGoalsAfter(time));
}

Routine BossHpUI::CheckGoalsAfter(float seconds) {
    co_await Seconds(seconds);
    EventManager::RaiseEvent(CheckGoals{});
}

}  // namespace orbwright
