/*
 * Carries a dragon's exploration from the drop on the city to the opened treasure box. The drop in
 * Drag::OnEndDrag picks a building and stores the slot's state, building, box and end time;
 * TimeNode counts down to that end, and CityBuildDragonPop flies the dragon home and pays out the
 * box. A slot goes from Home to Exploring, FlyingHome, HomeWithBox and back to Home. The panel,
 * the countdown and the coin popup share these stored values rather than passing them around, so
 * SetDragonStateAndPos can pick up an exploration from the store alone.
 */
#include "city/dragon_exploration.h"

#include "city/city_manager.h"
#include "city/dragon_panel.h"
#include "engine/engine.h"
#include "engine/motion/rig.h"
#include "engine/scene/component_registry.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/widgets/progress_bars.h"
#include "levelscreen/popups/goal_box_popup.h"

namespace orbwright {
namespace {

// From this next level on, dragons explore.
constexpr int kExploreAfterLevel = 30;
constexpr int kMostDragHands = 3;
constexpr float kDragHandSeconds = 6.9F;
constexpr std::string_view kDragHandClip = "drag_dragon";
constexpr float kNoDragTipsSeconds = 0.7F;
constexpr float kCoinsTipsSeconds = 1;

// How far a dragon may lie from its slot on either axis, in local units, and still count as at
// home.
constexpr float kAtHome = 1;
constexpr float kHomeSeconds = 0.3F;
constexpr float kTurnSeconds = 0.6F;
constexpr float kFlightSeconds = 0.6F;
constexpr float kFlightHomeSeconds = 1;
// Where a dragon hovers, from the countdown over its building.
constexpr Vec3 kOverBuilding{60, -150, 0};
// The tapped box stays visible this long after its popup is asked for.
constexpr float kBoxHiddenAfter = 0.6F;
constexpr float kBuyFlyDelay = 0.5F;
constexpr std::string_view kBuyCloseState = "DX_BuyBoostersPopup_Close";

int Now() { return TimeHelper::GetTimeSecond(); }
int Today() { return TimeHelper::GetTimeDay(); }
// The count is kept under a key for the day, so a new day reads another key and nothing has to be
// reset.
int ExploresToday() { return Store().GetInt(DragonKeys::ExploresOnDay(Today())); }
// The state is stored as a plain number, so changing the enumerator values would change the
// meaning of what players have saved.
ExploreState StateOf(int slot) { return static_cast<ExploreState>(Store().GetInt(DragonKeys::ExploreStateOf(slot))); }
void SetState(int slot, ExploreState state) {
    Store().SetInt(DragonKeys::ExploreStateOf(slot), static_cast<int>(state));
}
// The comparison is strict: a next level of 30 answers false, 31 true.
bool DragonsExplore() { return Player().NextLevel.Value() > kExploreAfterLevel; }
std::string DragonClip(int slot, std::string_view suffix) {
    return fmt::format("dr_{}{}", CityBuildDragonPop::Colour(slot), suffix);
}
// Box ID 1 is the first of the list.
const BoxData* BoxOfId(int id) {
    const auto& boxes = Config().awards.boxList;
    return id >= 1 && id <= static_cast<int>(boxes.size()) ? &boxes[id - 1] : nullptr;
}
// A stored building of 0 means that the slot holds none, and it fails this test.
bool IsBuilding(int id) { return id >= 1 && id <= CityBuildDragonPop::kBuildings; }

}  // namespace

// The panel's side

void CityBuildDragonPop::ShowDragHand() {
    const int today = Today();
    // The hint points at the first slot only, at most once a day, and only while that dragon is
    // shown and at home.
    const bool due = !CityManager::GetInstanse().GetIsCreateCityItem() && DragonsExplore() &&
                     TempDataManager::HaveDragonNum() > 0 && Store().GetInt(DragonKeys::DragHandOnDay(today)) == 0 &&
                     Store().GetInt(DragonKeys::DragHandNum) <= kMostDragHands && StateOf(0) == ExploreState::Home &&
                     colorList.at(0)->IsActiveSelf();
    if (!due) return HideDragHand();
    // Both marks are stored before the clip plays, so a hint that is cut short still counts as
    // shown.
    Store().SetInt(DragonKeys::DragHandNum, Store().GetInt(DragonKeys::DragHandNum) + 1);
    Store().SetInt(DragonKeys::DragHandOnDay(today), 1);
    dragHand->SetLocalPosition(colorList[0]->LocalPosition());
    dragHand->SetActive(true);
    Start(PlayDrag());
}

void CityBuildDragonPop::HideDragHand() { dragHand->SetActive(false); }

Routine CityBuildDragonPop::PlayDrag() {
    dragHandSkeleton->Play(kDragHandClip);
    co_await Seconds(kDragHandSeconds);
    // A drag may have hidden the hand already; hiding it again changes nothing.
    HideDragHand();
}

void CityBuildDragonPop::SetExploreNum() {
    explorerNode->SetActive(DragonsExplore());
    explorerInfo->Set(fmt::format("{0}/{1}", ExploresToday(), Config().awards.DragonExploreUpLimit));
}

void CityBuildDragonPop::DragonExplorerState() {
    // Slots without a visible dragon are skipped, so their stored state is neither read nor
    // changed here.
    for (int i = 0; i < kSlots; ++i) {
        if (!colorList[i]->IsActiveSelf()) continue;
        BindDrag(i);
        SetDragonStateAndPos(i);
    }
}

// Rebuilds the look of a slot from the store. A dragon at home needs nothing, one with a box shows
// it, and one that explores is put straight over its building without a flight. With a stored end
// of 1000, a call at 940 shows the countdown with 60 s left, and a call at 1000 or later sends the
// dragon home.
void CityBuildDragonPop::SetDragonStateAndPos(int index) {
    const ExploreState state = StateOf(index);
    const int building = Store().GetInt(DragonKeys::ExploreBuild(index));
    const int boxId = Store().GetInt(DragonKeys::ExploreBox(index));
    if (state == ExploreState::HomeWithBox) return ShowBoxAtHome(index, boxId);
    if (state != ExploreState::Exploring && state != ExploreState::FlyingHome) return;
    // A flight home that was cut short has already let go of its building: it lands at once.
    if (state == ExploreState::FlyingHome || !IsBuilding(building)) {
        // The kept box decides where the slot lands: with one it waits for a tap, without one the
        // dragon is free to explore again.
        SetState(index, boxId > 0 ? ExploreState::HomeWithBox : ExploreState::Home);
        Store().SetInt(DragonKeys::ExploreBuild(index), 0);
        if (boxId > 0) ShowBoxAtHome(index, boxId);
        return;
    }
    const Ref<Object> dragon = colorList[index];
    colorAniList[index]->Loop(DragonClip(index, "_fly_float"));
    dragon->SetLocalPosition(BuildingPosition(building) + kOverBuilding);
    dragon->SetScale(ScaleOverBuilding(index));
    const BoxData* box = BoxOfId(boxId);
    if (Now() >= Store().GetInt(DragonKeys::ExploreTime(index)) || box == nullptr) {
        // The building's countdown may still be visible from earlier, and it must not stay once
        // the dragon leaves.
        TimeNodeOf(building)->Self().SetActive(false);
        Start(DragonFly(index));
        return;
    }
    ShowTimeNode(building, index, *box);
}

// Reached from the end of the countdown and after a payment. The state test lets only an exploring
// dragon leave, so a call for one that is already flying home does nothing.
void CityBuildDragonPop::DragonFlyOrigin(int index) {
    if (StateOf(index) == ExploreState::Exploring) Start(DragonFly(index));
}

Routine CityBuildDragonPop::DragonFly(int index) {
    const Ref<Object> dragon = colorList.at(index);
    colorAniList[index]->Loop(DragonClip(index, "_fly_enter"));
    // The building is released and the state stored before the first wait. Other dragons can pick
    // the building from now on, and a flight that is cut short is found as FlyingHome by
    // SetDragonStateAndPos.
    Store().SetInt(DragonKeys::ExploreBuild(index), 0);
    SetState(index, ExploreState::FlyingHome);
    co_await NextFrame();
    TweenScale(*this, dragon, OriginalScale, kFlightHomeSeconds);
    TweenLocalMove(*this, dragon, Home(index), kFlightHomeSeconds);
    co_await Seconds(kFlightHomeSeconds);
    colorAniList[index]->Loop(DragonClip(index, "_idle"));
    ShowBoxAtHome(index, Store().GetInt(DragonKeys::ExploreBox(index)));
    // Until this is stored, OnClickOneBox ignores taps on the box that has just appeared.
    SetState(index, ExploreState::HomeWithBox);
}

void CityBuildDragonPop::ShowBoxAtHome(int index, int boxId) {
    // Box 1 has the first sprite. An ID outside the list keeps the icon's former sprite, but the
    // box is shown all the same.
    if (boxId >= 1 && boxId <= static_cast<int>(boxSpriteList.size()))
        boxIconList.at(index)->sprite = boxSpriteList[boxId - 1];
    boxList.at(index)->SetActive(true);
}

void CityBuildDragonPop::OnClickOneBox(int index) {
    if (StateOf(index) != ExploreState::HomeWithBox) return;
    const Ref<BaseScreen> screen = Screen();
    // The box stays until there is a screen to open it on.
    if (!screen) return;
    // The state leaves HomeWithBox before anything is paid. The box stays visible for another 0.6
    // s, and a second tap in that time stops at the first test instead of paying again.
    SetState(index, ExploreState::Home);
    const int boxId = Store().GetInt(DragonKeys::ExploreBox(index));
    if (boxId <= 0) {
        LogError("No box is kept for the dragon of slot {}", index);
    } else {
        Store().SetInt(DragonKeys::ExploreBox(index), 0);
        RandomBoxProp(boxId - 1, index);
    }
    const Ref<Object> box = boxList[index];
    After(kBoxHiddenAfter, [box] {
        if (box) box->SetActive(false);
    });
}

// Takes a position in the list, one less than the box ID: 0 is the wood box, 1 the silver one, and
// anything higher gets the golden look. One line of the box is drawn at random and granted through
// the popup.
void CityBuildDragonPop::RandomBoxProp(int boxDataIndex, int boxGoIndex) {
    const BoxData* box = BoxOfId(boxDataIndex + 1);
    const Ref<BaseScreen> screen = Screen();
    if (box == nullptr || box->item.empty()) {
        LogError("The dragon of slot {} brought box {}, which holds nothing", boxGoIndex, boxDataIndex + 1);
        return;
    }
    if (!screen) return;
    const ItemModel line = Random().Pick(box->item);
    AwardCfg award;
    BoxType look = BoxType::WoodBox;
    // The wood box pays its line's count in coins, whatever the line names.
    if (boxDataIndex == 0) {
        award.CoinNum = line.ItemNum;
    } else {
        award.item = {line};
        look = boxDataIndex == 1 ? BoxType::SilverBox : BoxType::GoldBox;
    }
    const Vec3 from = boxList.at(boxGoIndex)->Position();
    // The setup borrows award, look and from by reference, so it may only run during this call.
    screen->OpenPopup<GoalBoxPopup>(GoalBoxPopup::kPath, [&](GoalBoxPopup& popup) {
        popup.boxType = look;
        popup.flyStartPos = from;
        popup.Grant(award);
    });
}

void CityBuildDragonPop::ShowHaveTips() {
    noDragTips->SetActive(true);
    After(kNoDragTipsSeconds, [this] { noDragTips->SetActive(false); });
}

// A building's place is that of its countdown, in local coordinates. Dragons are moved to it in
// their own local coordinates, so both need parents that share one space.
Vec3 CityBuildDragonPop::BuildingPosition(int buildingId) const {
    return TimeNodeOf(buildingId)->Self().LocalPosition();
}

Ref<TimeNode> CityBuildDragonPop::TimeNodeOf(int buildingId) const { return buildTimeList.at(buildingId - 1); }

void CityBuildDragonPop::ShowTimeNode(int buildingId, int slot, const BoxData& box) {
    TimeNodeOf(buildingId)->Show(slot, box);
}

// The drag handler

void Drag::Bind(Fields& fields) {
    fields.Required("_animation", _animation);
    fields.Optional("Index", Index);
}

void Drag::SetData(Ref<CityScreen> screen, Ref<CityBuildDragonPop> panel, int index, Vec3 home, Callback<> end) {
    cityScreen = std::move(screen);
    pop = std::move(panel);
    Index = index;
    OriginalPos = home;
    endAction = std::move(end);
}

// Asked at the start, at each move and at the end of a drag, and it has effects of its own: it
// hides the hint, and shows a tip when the day's limit is the reason. With a limit of 3, two
// explorations today still allow a drag and three refuse it.
bool Drag::CanDrag() {
    if (!pop) return false;
    pop->HideDragHand();
    if (!DragonsExplore() || StateOf(Index) != ExploreState::Home) return false;
    if (ExploresToday() < Config().awards.DragonExploreUpLimit) return true;
    pop->ShowHaveTips();
    return false;
}

// Reads the store and not the dragons on the screen. A dragon that is flying home has already
// cleared its building and is not listed.
std::vector<int> Drag::ExploringBuildList() {
    std::vector<int> buildings;
    for (int slot = 0; slot < CityBuildDragonPop::kSlots; ++slot) {
        if (const int id = Store().GetInt(DragonKeys::ExploreBuild(slot)); id > 0) buildings.push_back(id);
    }
    return buildings;
}

// The list must not be empty; OnEndDrag checks that before it calls.
int Drag::RandomDic(const std::vector<int>& candidates) { return Random().Pick(candidates); }

Vec3 Drag::MyScreenPointToWorldPoint(Vec2 screen, const Object& target) {
    // The target keeps its own depth, so a drag moves it only across the screen.
    return WithZ(Camera::WorldToScreen().Inverse().Point(screen), target.Position().z);
}

bool Drag::AwayFromHome() const {
    const Vec3 at = Self().LocalPosition();
    // Offsets of 0.8 and 0.9 still count as home, while 1.5 on one axis alone does not.
    return std::abs(at.x - OriginalPos.x) > kAtHome || std::abs(at.y - OriginalPos.y) > kAtHome;
}

void Drag::OnBeginDrag(const PointerEvent& event) {
    // The answer is remembered, so the later events of a refused drag do nothing.
    dragging = CanDrag();
    if (!dragging) return;
    startPos = MyScreenPointToWorldPoint(event.position, Self());
    // In front of the other dragons and of the countdowns while it is carried.
    Self().MoveToFront();
}

void Drag::OnDrag(const PointerEvent& event) {
    if (!dragging || !CanDrag()) return;
    const Vec3 now = MyScreenPointToWorldPoint(event.position, Self());
    // The dragon moves by the pointer's step since the last event, so it does not jump to be
    // centred under the finger. A pointer that goes from 2.0 to 2.3 moves it by 0.3, and 2.3
    // becomes the next start.
    offset = now - startPos;
    Self().SetPosition(Self().Position() + offset);
    startPos = now;
    const std::string clip = DragonClip(Index, "_drag");
    // The clip is started once the dragon has really left its slot, and not again at each event
    // while it already loops.
    if (AwayFromHome() && _animation->CurrentClip() != clip) _animation->Loop(clip);
}

void Drag::OnEndDrag(const PointerEvent& event) {
    // The flag is cleared first, whatever CanDrag answers, so no drag carries over into the next
    // one.
    if (!std::exchange(dragging, false) || !CanDrag()) return;
    endPos = MyScreenPointToWorldPoint(event.position, Self());
    const Vec3 at = Self().LocalPosition();
    const Box& area = dragTargeRect;
    // The lower edges belong to the area and the upper ones do not: by default x = -450 is inside
    // and x = 450 is outside.
    const bool inDropArea = at.x >= area.min.x && at.x < area.max.x && at.y >= area.min.y && at.y < area.max.y;
    const auto goHome = [this] {
        TweenLocalMove(*this, Self(), OriginalPos, kHomeSeconds).OnComplete([this] {
            _animation->Loop(DragonClip(Index, "_idle"));
            if (endAction) endAction();
        });
    };
    if (!inDropArea) {
        // A drop within a unit of home starts no flight, and endAction is not called either.
        if (AwayFromHome()) goHome();
        return;
    }
    const std::vector<int> exploring = ExploringBuildList();
    std::vector<int> candidates;
    for (const auto& [id, building] : CityManager::GetInstanse().cityItemData()) {
        // Only completed buildings without a dragon over them can be drawn.
        if (building.cityIsComplete == 1 && std::ranges::find(exploring, id) == exploring.end())
            candidates.push_back(id);
    }
    if (candidates.empty()) {
        LogError("No built building is free to explore");
        goHome();
        return;
    }
    const int building = RandomDic(candidates);
    const BoxData& box = TempDataManager::GetBoxData();
    // Everything is kept at the drop, so that leaving in mid-flight neither wastes the day's exploration nor lets a
    // second dragon take the same building.
    Store().SetInt(DragonKeys::ExploresOnDay(Today()), ExploresToday() + 1);
    Store().SetInt(DragonKeys::ExploreBox(Index), box.ID);
    SetState(Index, ExploreState::Exploring);
    Store().SetInt(DragonKeys::ExploreBuild(Index), building);
    // The time runs from the drop, so the turn and the flight are part of it. Dropped at 1000 with
    // a box of 600 s, the dragon is done at 1600, and the countdown appears about 1.2 s in.
    Store().SetInt(DragonKeys::ExploreTime(Index), Now() + box.time);
    pop->SetExploreNum();
    Start(FlyTo(building, box));
}

// The box is taken by value because the routine goes on after OnEndDrag has returned, and needs
// its own copy across the waits.
Routine Drag::FlyTo(int buildingId, BoxData box) {
    _animation->PlayOnce(DragonClip(Index, "_turn"));
    co_await Seconds(kTurnSeconds);
    _animation->Loop(DragonClip(Index, "_turn_fly"));
    TweenScale(*this, Self(), pop->ScaleOverBuilding(Index), kFlightSeconds);
    // The same spot that SetDragonStateAndPos uses, so a reopened panel shows the dragon where
    // this flight ends.
    TweenLocalMove(*this, Self(), pop->BuildingPosition(buildingId) + kOverBuilding, kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    _animation->Loop(DragonClip(Index, "_fly_float"));
    // Finished for coins while it flew.
    if (StateOf(Index) != ExploreState::Exploring) co_return;
    pop->ShowTimeNode(buildingId, Index, box);
}

// The countdown over a building

void TimeNode::Bind(Fields& fields) {
    fields.Required("timeText", timeText);
    fields.Required("boxIcon", boxIcon);
    fields.Required("boxSpriteList", boxSpriteList);
    fields.Required("progressBar", progressBar);
    fields.Handler("OnClickTimeBtn", [this] { OnClickTimeBtn(); });
}

void TimeNode::Show(int slot, const BoxData& box) {
    Index = slot;
    boxData = box;
    // A hidden node starts counting through OnEnable when it is activated below. One that is
    // already active gets no such call, so its old routine is stopped and a new one started by
    // hand. Index and boxData are set before either, since UpdateTime reads them.
    if (Self().IsActiveSelf()) {
        StopRoutines();
        Start(UpdateTime());
    }
    Self().SetActive(true);
}

void TimeNode::OnEnable() { Start(UpdateTime()); }

Routine TimeNode::UpdateTime() {
    progressBar->SetPercentage(0);
    endTime = Store().GetInt(DragonKeys::ExploreTime(Index));
    if (Now() >= endTime) {
        Self().SetActive(false);
        co_return;
    }
    if (boxData.Index >= 0 && boxData.Index < static_cast<int>(boxSpriteList.size()))
        boxIcon->sprite = boxSpriteList[boxData.Index];
    for (;;) {
        // The time left is worked out from the clock at each tick instead of being counted down,
        // so late ticks do not add up.
        const int left = endTime - Now();
        if (left <= 0) {
            if (popup) popup->DragonFlyOrigin(Index);
            Self().SetActive(false);
            co_return;
        }
        timeText->Set(TimeHelper::ClockMinutesText(left));
        // With a box of 600 s and 150 s left the bar stands at 0.75. A box without a duration
        // leaves it at 0, which also avoids dividing by zero.
        if (boxData.time > 0)
            progressBar->SetPercentage(1 - static_cast<float>(left) / static_cast<float>(boxData.time));
        co_await Seconds(1);
    }
}

void TimeNode::OnClickTimeBtn() {
    const Ref<BaseScreen> screen = BaseScreen::CurBaseScreen();
    if (!screen) return;
    screen->OpenPopup<BuyDragonExploreTimePopup>(BuyDragonExploreTimePopup::kPath, [this](auto& popup) {
        popup.SetInfo(boxData, Index, {*this, [this] { BuyTimeCall(); }});
    });
}

// Paid: the end is kept at once, with the coins; the dragon sets off a moment later.
void TimeNode::BuyTimeCall() {
    // The countdown is stopped first; otherwise it would see the new end and send the dragon off
    // before the short delay is over.
    StopRoutines();
    // With the end set to now, a panel opened again during the delay finds the exploration due and
    // sends the dragon home.
    if (StateOf(Index) == ExploreState::Exploring) Store().SetInt(DragonKeys::ExploreTime(Index), Now());
    Start(BuyTimeSucceed());
}

Routine TimeNode::BuyTimeSucceed() {
    co_await Seconds(kBuyFlyDelay);
    Self().SetActive(false);
    if (popup) popup->DragonFlyOrigin(Index);
}

// Finishing for coins

void BuyDragonExploreTimePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("coinNum", coinNum);
    fields.Required("time", time);
    fields.Required("boxIcon", boxIcon);
    fields.Required("boxIconList", boxIconList);
    fields.Required("tips", tips);
    fields.Handler("OnBuyButtonPressed", [this] { OnBuyButtonPressed(); });
    fields.Handler("onClosePop", [this] { onClosePop(); });
}

// Asks the store each time instead of using endTime, so an exploration that ended elsewhere is
// noticed. The end second itself already counts as over.
bool BuyDragonExploreTimePopup::IsRunning() const {
    return StateOf(slot) == ExploreState::Exploring && Now() < Store().GetInt(DragonKeys::ExploreTime(slot));
}

void BuyDragonExploreTimePopup::SetInfo(const BoxData& box, int index, Callback<> succeed) {
    boxData = box;
    slot = index;
    succeedCall = std::move(succeed);
    coinNum->Set(box.cost);
    if (box.Index >= 0 && box.Index < static_cast<int>(boxIconList.size())) boxIcon->sprite = boxIconList[box.Index];
    endTime = Store().GetInt(DragonKeys::ExploreTime(index));
    // The exploration may have run out between the tap and the opening; the popup then closes
    // without offering anything.
    if (IsRunning()) {
        Start(UpdateTime());
    } else {
        Close(kBuyCloseState);
    }
}

Routine BuyDragonExploreTimePopup::UpdateTime() {
    // The popup also closes by itself when the exploration ends while it is open.
    while (IsRunning()) {
        const int left = endTime - Now();
        time->Set(TimeHelper::MinutesAndSecondsText(left));
        co_await Seconds(1);
    }
    Close(kBuyCloseState);
}

// Once only, and only while the exploration runs: a second tap, or one after the end, charges nothing.
void BuyDragonExploreTimePopup::OnBuyButtonPressed() {
    if (paid || IsClosing()) return;
    if (!IsRunning()) return Close(kBuyCloseState);
    // Having exactly the price is enough: at a cost of 50, 49 coins show the tip and 50 pay.
    if (Player().GetCoins() < boxData.cost) return ShowHaveTips();
    // Set before the coins are taken and the callback runs, so that another tap while the popup
    // closes stops at the first test.
    paid = true;
    Player().SpendCoins(boxData.cost);
    if (succeedCall) succeedCall();
    Close(kBuyCloseState);
}

// The popup stays open after the tip, so the player can try again while the exploration runs.
void BuyDragonExploreTimePopup::ShowHaveTips() {
    tips->SetActive(true);
    After(kCoinsTipsSeconds, [this] { tips->SetActive(false); });
}

void BuyDragonExploreTimePopup::onClosePop() { Close(kBuyCloseState); }

void RegisterDragonExploration(ComponentRegistry& registry) {
    registry.Add<Drag, TimeNode, BuyDragonExploreTimePopup>();
}

}  // namespace orbwright
