// The goals at the top of the level screen.
#pragma once

#include <map>

#include "framework/event_manager.h"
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

// Shows how many are still wanted.
class CountdownGoalWidget : public LevelGoalWidget {
public:
    void Initialize(const LevelGoal& levelGoal) override;

protected:
    void Count(int amount);
};

class CollectBubblesGoalWidget : public CountdownGoalWidget {
public:
    void HandleEvent(const BubblesCollectedEvent& event);

protected:
    void OnCreate() override { EventManager::RegisterListener<BubblesCollectedEvent>(*this); }
};

class CollectCollectablesGoalWidget : public CountdownGoalWidget {
public:
    void HandleEvent(const CollectablesCollectedEvent& event);

protected:
    void OnCreate() override { EventManager::RegisterListener<CollectablesCollectedEvent>(*this); }
};

class CollectLeavesGoalWidget : public CountdownGoalWidget {
public:
    void HandleEvent(const LeavesCollectedEvent& event) { Count(event.Amount); }

protected:
    void OnCreate() override { EventManager::RegisterListener<LeavesCollectedEvent>(*this); }
};

// Shows how many have arrived, out of how many.
class CountUpGoalWidget : public LevelGoalWidget {
public:
    void Bind(Fields& fields) override;
    void Initialize(const LevelGoal& levelGoal) override;

protected:
    void Count(int amount, std::string_view doneSound);

private:
    void Pop();

    Ref<Text> Num1;
    Ref<Text> Num2;
    Ref<Text> textCopy;
    Ref<Object> fallEffectGo;
    Ref<Object> finishEffect;
    Tween pop;
    int curBubblesNum = 0;
};

class CollectGemsGoalWidget : public CountUpGoalWidget {
public:
    void HandleEvent(const CollectablesGemEvent& event) { Count(event.Amount, "45"); }

protected:
    void OnCreate() override { EventManager::RegisterListener<CollectablesGemEvent>(*this); }
};

class CollectCandyGoalWidget : public CountUpGoalWidget {
public:
    void HandleEvent(const CollectablesCandyEvent& event) { Count(event.Amount, "46"); }

protected:
    void OnCreate() override { EventManager::RegisterListener<CollectablesCandyEvent>(*this); }
};

class LevelGoalsWidget : public Component {
public:
    void Bind(Fields& fields) override;
    // Goals of a boss or of cooking have their own displays.
    void Initialize(std::span<const LevelGoal> goals);
    void Reset();

private:
    std::map<GoalKind, TemplateName> prefabs;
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
    // The boss's bar is shown afresh, full, for every boss level, a replay in place included.
    void HandleEvent(const TopUITypeInfo& event) const {
        m_BossHp->SetActive(false);
        m_BossHp->SetActive(event.levelType == LevelType::Boss);
    }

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
    Routine CheckGoalsAfter(float seconds);

    Ref<ProgressBar> m_HpProgress;
    float time = 0.3F;
};

}  // namespace orbwright
