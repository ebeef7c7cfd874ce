// The goals at the top of the level screen.
#pragma once

#include "engine/render/particles.h"
#include "framework/events.h"
#include "level/level_goal.h"

namespace orbwright {

class ProgressBar;

class LevelGoalWidget : public Component {
public:
    void Bind(Fields& fields) override;
    virtual void Initialize(const LevelGoal& levelGoal);

    Ref<Image> image;

protected:
    LevelGoal goal;
    Ref<Object> TickImage;
    Ref<Text> text;
};

// Shows how many bubbles, collectables or leaves are still wanted.
class CountdownGoalWidget : public LevelGoalWidget {
public:
    void Initialize(const LevelGoal& levelGoal) override;
    void HandleEvent(const BubblesCollectedEvent& event);
    void HandleEvent(const CollectablesCollectedEvent& event);
    void HandleEvent(const LeavesCollectedEvent& event) { Count(event.Amount); }

private:
    void Count(int amount);
};

// Shows how many gems or candies have arrived, out of how many.
class CountUpGoalWidget : public LevelGoalWidget {
public:
    void Bind(Fields& fields) override;
    void Initialize(const LevelGoal& levelGoal) override;
    void HandleEvent(const CollectablesGemEvent& event) { Count(event.Amount, "45"); }
    void HandleEvent(const CollectablesCandyEvent& event) { Count(event.Amount, "46"); }

private:
    void Count(int amount, std::string_view doneSound);

    Ref<Particles> fallEffect;
    int curBubblesNum = 0;
};

class LevelGoalsWidget : public Component {
public:
    void Bind(Fields& fields) override;
    // Goals of a boss or of cooking have their own displays.
    void Initialize(std::span<const LevelGoal> goals);
    void Reset();

private:
    TemplateName countdown;
    TemplateName countUp;
    std::vector<Ref<Object>> goalWidgets;
};

// A goal's outcome.
class EndGameGoalWidget : public Component {
public:
    void Bind(Fields& fields) override;
    void Initialize(bool completed, const LevelGoalWidget& widget) const;

private:
    Ref<Image> image;
    Ref<Object> TickImage;
    Ref<Object> CrossImage;
};

// A goal with its amount.
class GoalItem : public Component {
public:
    void Bind(Fields& fields) override;
    void Initialize(Sprite sprite, int amount) const;

private:
    Ref<Image> bubbleImage;
    Ref<Text> amountText;
};

class GameUITop : public Component {
public:
    void Bind(Fields& fields) override;
    void HandleEvent(const TopUITypeInfo& event) const { m_BossHp->SetActive(event.levelType == LevelType::Boss); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> m_BossHp;
};

// Has the goals checked once the bar has followed the last hit.
class BossHpUI : public Component {
public:
    void Bind(Fields& fields) override;
    void HandleEvent(const BossHpInfo& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ProgressBar> m_HpProgress;
    float time = 0.3F;
};

}  // namespace orbwright
