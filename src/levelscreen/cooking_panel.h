// The cooking panel of a cooking level: the dish's name and a cell for each ingredient that it needs. Ingredients that
// leave the board fly into their cells; when the last goal is met the panel has the goals checked.
#pragma once

#include <map>

#include "framework/events.h"
#include "framework/pools/object_pool.h"
#include "level/level_info.h"

namespace orbwright {

// One ingredient of the dish: empty until the first of its kind arrives, then its picture and how many came.
class CookingTaskCell : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    void SetData(CookingBubbleType type_, int amount);

    // Where an ingredient flies, and what dips when it lands.
    Ref<Image> _Icon;
    CookingBubbleType type = CookingBubbleType::Max;
    int curCollectNum = 0;

private:
    Ref<Object> _NotEmpty;
    Ref<Text> _num;
    // One picture for each ingredient, by its number.
    std::vector<Sprite> _atlas;
};

// A flying ingredient: one picture for each kind, of which it shows one.
class CookingFlyEffectCtrl : public Component {
public:
    void Bind(Fields& fields) override;
    void SetIconShow(CookingBubbleType type) const;

private:
    std::vector<Ref<Object>> IconList;
};

class CookingCollectPanel : public Component {
public:
    void Bind(Fields& fields) override;

    // Hides the panel; at the start of every level.
    void Init();
    // Builds the panel for the level's goals, if it is a cooking level.
    void SetData(const LevelInfo& levelInfo);
    // The cell that an ingredient of this kind flies to, or none.
    Ref<CookingTaskCell> GetFillPos(CookingBubbleType type) const;
    Ref<ObjectPool> GetStartPool() const { return startPool; }
    Ref<ObjectPool> GetMovePool(CookingBubbleType type) const;
    Ref<ObjectPool> GetEndPool() const { return endPool; }
    // Fades while the player aims, so that the board shows through.
    void SetShowFade(bool show) const;
    void OnShowAnim();
    void OnHideAnim();
    bool IsShown() const { return Self().IsActiveSelf(); }
    // Ingredients on their way to a cell.
    void OnFlightStarted() { ++flights; }
    void OnFlightEnded() { flights = std::max(flights - 1, 0); }
    bool HasFlights() const { return flights > 0; }
    const std::vector<Ref<CookingTaskCell>>& Cells() const { return cellList; }

    void HandleEvent(const CollectCookingEvent& event);

protected:
    // The panel comes to rest where the scene puts it.
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // It slides this far up into its place, in design pixels.
    static constexpr float kSlide = 200;
    static constexpr float kShowSeconds = 0.3F;
    static constexpr float kHideSeconds = 0.15F;
    static constexpr float kFadedAlpha = 0.2F;

    void ResetPools() const;

    TemplateName _OriCell;
    Ref<Object> _CellParent;
    Ref<Text> _title;
    Ref<ObjectPool> startPool;
    std::vector<Ref<ObjectPool>> movePoolList;
    Ref<ObjectPool> endPool;
    // The panel's place when it has slid in.
    Vec2 restingPlace{0};
    std::vector<Ref<CookingTaskCell>> cellList;
    std::map<CookingBubbleType, LevelGoal> _GoalTask;
    Tween slide;
    // On its way out it no longer fades for the aim.
    bool hiding = false;
    int flights = 0;
};

}  // namespace orbwright
