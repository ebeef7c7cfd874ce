/*
 * Fills the ingredient cells of a cooking level and keeps track of its goals. SetData makes one
 * cell for each goal and slides the panel in; GetFillPos then picks the cell for an ingredient,
 * and a CollectCookingEvent that carries a cell raises its count and may strike the goal from
 * _GoalTask. When the last goal is struck, the game logic checks the level's goals. Init comes
 * before SetData at each level, since it stops an old slide and zeroes the flight count.
 */
#include "levelscreen/cooking_panel.h"

#include <ranges>

#include "rules/game_logic.h"

namespace orbwright {

void CookingTaskCell::Bind(Fields& fields) {
    fields.Required("_NotEmpty", _NotEmpty);
    fields.Required("_Icon", _Icon);
    fields.Required("_num", _num);
    fields.Required("_atlas", _atlas);
}

void CookingTaskCell::Init() {
    _NotEmpty->SetActive(false);
    // Max marks a cell as empty. GetFillPos looks for this value, so a cell keeps taking new kinds
    // until SetData gives it one.
    type = CookingBubbleType::Max;
    curCollectNum = 0;
    _num->Self().SetActive(false);
}

void CookingTaskCell::SetData(CookingBubbleType type_, int amount) {
    type = type_;
    // Amounts add up: arrivals of 1 and then 2 leave 3 on the cell. Only Init starts the count
    // again.
    curCollectNum += amount;
    _NotEmpty->SetActive(true);
    const auto index = static_cast<std::size_t>(type);
    if (index < _atlas.size()) _Icon->sprite = _atlas[index];
    _num->Set(curCollectNum);
    // One of a kind needs no number.
    _num->Self().SetActive(curCollectNum > 1);
}

void CookingFlyEffectCtrl::Bind(Fields& fields) { fields.Required("IconList", IconList); }

void CookingFlyEffectCtrl::SetIconShow(CookingBubbleType type) const {
    // A type beyond the list matches no index, so every picture is hidden.
    for (std::size_t index = 0; index < IconList.size(); ++index)
        IconList[index]->SetActive(index == static_cast<std::size_t>(type));
}

void CookingCollectPanel::Bind(Fields& fields) {
    fields.Required("_OriCell", _OriCell);
    fields.Required("_CellParent", _CellParent);
    fields.Required("_title", _title);
    fields.Required("startPool", startPool);
    fields.Required("movePoolList", movePoolList);
    fields.Required("endPool", endPool);
}

// Taken before any slide moves the panel. Both slides reckon from this place, not from where the
// panel stands, so one that is cut short can't shift the next.
void CookingCollectPanel::OnCreate() { restingPlace = Self().AnchoredPosition(); }

void CookingCollectPanel::OnStart() { EventManager::RegisterListener<CollectCookingEvent>(*this); }
void CookingCollectPanel::OnDestroy() { EventManager::UnregisterListener<CollectCookingEvent>(*this); }

void CookingCollectPanel::Init() {
    slide.Kill();
    hiding = false;
    flights = 0;
    ResetPools();
    Self().SetActive(false);
}

void CookingCollectPanel::ResetPools() const {
    for (const Ref<ObjectPool>& pool : movePoolList) pool->Reset();
    startPool->Reset();
    endPool->Reset();
}

void CookingCollectPanel::SetData(const LevelInfo& levelInfo) {
    cellList.clear();
    _GoalTask.clear();
    if (!levelInfo.IsCookingBubble || levelInfo.Goals.empty()) {
        Self().SetActive(false);
        return;
    }
    OnShowAnim();
    _title->Set(levelInfo.cookingTaskTitle);
    for (const Ref<Object>& child : _CellParent->Children() | std::views::reverse) child->Destroy();
    for (const LevelGoal& goal : levelInfo.Goals) {
        const Ref<Object> made = Instantiate(_OriCell.name, _CellParent);
        made->SetScale(1);
        made->SetLocalPosition(Vec3(0));
        made->SetActive(true);
        const Ref<CookingTaskCell> cell = made->Get<CookingTaskCell>();
        cell->Init();
        // Goals are keyed by kind: two goals of one kind make two cells but leave one entry, the
        // later goal.
        _GoalTask[goal.CookingType] = goal;
        cellList.push_back(cell);
    }
}

// The last cell that already holds the kind, else the last that is empty. Cells are searched from the end, so the
// first of several in list order wins.
Ref<CookingTaskCell> CookingCollectPanel::GetFillPos(CookingBubbleType type) const {
    Ref<CookingTaskCell> same;
    Ref<CookingTaskCell> empty;
    // With cells holding A, Max, Max, a search for B meets the third cell, then overwrites it with
    // the second, and returns the second.
    for (const Ref<CookingTaskCell>& cell : cellList | std::views::reverse) {
        if (!cell) continue;
        if (cell->type == type && type != CookingBubbleType::Max) same = cell;
        if (cell->type == CookingBubbleType::Max) empty = cell;
    }
    if (same) return same;
    if (empty) return empty;
    LogError("no cell of the cooking panel takes {0}", EnumName(type));
    return {};
}

Ref<ObjectPool> CookingCollectPanel::GetMovePool(CookingBubbleType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < movePoolList.size() ? movePoolList[index] : nullptr;
}

void CookingCollectPanel::SetShowFade(bool show) const {
    // While the panel hides, its alpha belongs to the hiding tween, so the aim must not set it.
    if (IsShown() && !hiding) Self().SetAlpha(show ? 1 : kFadedAlpha);
}

void CookingCollectPanel::OnShowAnim() {
    slide.Kill();
    hiding = false;
    Self().SetAnchoredPosition(restingPlace - Vec2(0, kSlide));
    Self().SetAlpha(1);
    Self().SetActive(true);
    slide = TweenAnchoredMoveY(*this, Self(), restingPlace.y, kShowSeconds).SetEase(Ease::OutBack);
}

void CookingCollectPanel::OnHideAnim() {
    // The exchange marks the panel as hiding and lets only the first call through. A hidden panel
    // returns before the mark is set.
    if (!IsShown() || std::exchange(hiding, true)) return;
    slide.Kill();
    slide = Sequence(*this)
                .Append(TweenAnchoredMoveY(*this, Self(), restingPlace.y - kSlide, kHideSeconds))
                .Join(TweenAlpha(*this, Self(), 0, kHideSeconds))
                .OnComplete([this] { Self().SetActive(false); });
}

void CookingCollectPanel::HandleEvent(const CollectCookingEvent& event) {
    if (!event.isRefresh || !IsShown() || !event.Cell) return;
    event.Cell->SetData(event.Type, event.Amount);
    const auto task = _GoalTask.find(event.Type);
    // A goal that was met before needs no second check.
    if (task == _GoalTask.end()) return;
    const Ref<GameLogic> logic = GameLogic::Instance();
    // Struck goals stay struck, so the map runs empty once and later arrivals return above without
    // another CheckGoals.
    if (logic && task->second.IsComplete(logic->State())) _GoalTask.erase(task);
    if (_GoalTask.empty() && logic) logic->CheckGoals();
}

}  // namespace orbwright
