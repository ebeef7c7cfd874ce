/*
 * Drives the dragon slots from stored numbers: a SlotState for each slot, and one count of dropped
 * dragons that have not hatched yet. InitDragon turns these into visible objects and hands drops
 * to empty slots, and PlayAni takes a slot from Waiting to Built. During the introduction
 * StartPlay shows the nests instead, then the tap on slot 0 leads through PlayAni to the guide for
 * the back button. TempData().GuideStep ties these steps together, and owesQuitGuide makes sure
 * that the last one is handed on once.
 */
#include "city/dragon_panel.h"

#include "city/city_popups.h"
#include "city/dragon_exploration.h"
#include "engine/engine.h"
#include "engine/motion/rig.h"
#include "engine/scene/component_registry.h"
#include "framework/config/configuration.h"
#include "framework/dates.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/temp_data_manager.h"

namespace orbwright {
namespace {

// In slot order. The names become part of the clip names, so slot 2 plays dr_green_click and
// dr_green_idle.
constexpr std::array<std::string_view, CityBuildDragonPop::kSlots> kColours{"red", "yellow", "green", "blue"};
constexpr std::string_view kBuildState = "Sfx_KP_UI_build_Loong_bs2";
constexpr std::string_view kInfoPopup = "Popups/DragonPopup";
constexpr std::string_view kInfoCloseState = "DX_CutOffNetPop_Close";

// The first dragon's arrival: a star falls to each slot and becomes its nest.
constexpr float kArrivalStartDelay = 0.1F;
constexpr float kStarHoverSeconds = 2.5F;
constexpr float kStarFlightSeconds = 0.85F;
constexpr float kBetweenArrivals = 0.5F;
// Counted from the last star's appearance. With four stars the last appears 1.5 seconds after the
// first, so the first nest shows at 3.56, just after its star lands at 2.5 + 0.85 = 3.35. The
// other nests follow at the same half-second spacing as their stars.
constexpr float kAfterLastArrival = 2.06F;

// Hatching.
constexpr float kEggHiddenAfter = 3.3F;
// Longer than kEggHiddenAfter, so the egg is gone before the guide to the back button opens.
constexpr float kHatchSeconds = 3.5F;
constexpr float kSmokeDelay = 1.25F;
constexpr float kSmokeSeconds = 3;
constexpr float kSmokeRise = 60;
// A dragon counts as at home within this many pixels, on each axis.
constexpr float kAtHome = 1;

int StoredInt(const std::string& key) { return Store().GetInt(key); }
// The enumerator's number is what is stored, and it is cast back unchecked. Reordering SlotState
// would change the meaning of progress already saved.
SlotState StateOf(int slot) { return static_cast<SlotState>(StoredInt(DragonKeys::Open(slot))); }
void SetState(int slot, SlotState state) { Store().SetInt(DragonKeys::Open(slot), static_cast<int>(state)); }

}  // namespace

namespace DragonKeys {
std::string Open(int slot) { return fmt::format("dragon_open_{}", slot); }
// Must spell the same key as DragonBuyTimeKey, through which the level-start popup reads the hire.
std::string BuyTime(int slot) { return fmt::format("dragon_buy_time_{}", slot); }
std::string ExploreStateOf(int slot) { return fmt::format("dragon_{}_explore_state", slot); }
std::string ExploreBox(int slot) { return fmt::format("dragon_{}_explore_box", slot); }
std::string ExploreBuild(int slot) { return fmt::format("dragon_{}_explore_build", slot); }
std::string ExploreTime(int slot) { return fmt::format("dragon_{}_explore_time", slot); }
std::string ExploresOnDay(int day) { return fmt::format("dragon_explore_time_{}", day); }
std::string DragHandOnDay(int day) { return fmt::format("show_drag_hand_day_{}", day); }
}  // namespace DragonKeys

void ColorDragon::Bind(Fields& fields) {
    fields.Optional("dragon8", dragon8);
    fields.Optional("dragon9", dragon9);
    fields.Optional("dragAnimator", dragAnimator);
}

// Parts that were not bound are skipped. A second call changes nothing, which matters because
// InitDragon calls this again for built slots each time it runs.
void ColorDragon::SetState() {
    if (dragAnimator) dragAnimator->SetEnabled(false);
    if (dragon8) dragon8->SetActive(false);
    if (dragon9) dragon9->SetActive(true);
}

void DragonPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Handler("OnCloseClick", [this] { OnCloseClick(); });
}

void DragonPopup::OnCloseClick() { Close(kInfoCloseState); }

void CityBuildDragonPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("dragonList", dragonList);
    fields.Required("idleList", idleList);
    fields.Required("colorList", colorList);
    fields.Required("colorAniList", colorAniList);
    fields.Required("colorDragonList", colorDragonList);
    fields.Required("aniList", aniList);
    fields.Required("appearList", appearList);
    fields.Required("boxList", boxList);
    fields.Required("boxIconList", boxIconList);
    fields.Required("dragonOnBuildScaleList", dragonOnBuildScaleList);
    fields.Required("buildTimeList", buildTimeList);
    fields.Required("boxSpriteList", boxSpriteList);
    fields.Required("dragon0", dragon0);
    fields.Optional("quitBtn", quitBtn);
    fields.Required("smoke", smoke);
    fields.Required("dragHand", dragHand);
    fields.Required("dragHandSkeleton", dragHandSkeleton);
    fields.Required("explorerNode", explorerNode);
    fields.Required("explorerInfo", explorerInfo);
    fields.Required("noDragTips", noDragTips);
    fields.Handler("OnClickOneDragon", [this](int index) { OnClickOneDragon(index); });
    fields.Handler("OnClickColorDragon", [this](int index) { OnClickColorDragon(index); });
    fields.Handler("OnClickInfo", [this](int index) { OnClickInfo(index); });
    fields.Handler("OnClickOneBox", [this](int index) { OnClickOneBox(index); });
}

std::string_view CityBuildDragonPop::Colour(int index) { return kColours.at(index); }

// The home positions are taken here, before a dragon can be dragged away. A dragon without a Drag
// still gets its entry in dragList, so that the index stays the slot.
void CityBuildDragonPop::OnCreate() {
    Popup::OnCreate();
    for (const Ref<Object>& dragon : colorList) {
        colorPosList.push_back(dragon->LocalPosition());
        dragList.push_back(dragon->Get<Drag>());
    }
    for (const Ref<TimeNode>& node : buildTimeList) node->popup = this;
}

// While the guide is at its dragon step, InitDragon returns at once and StartPlay brings in the
// nests.
void CityBuildDragonPop::OnStart() {
    Popup::OnStart();
    InitDragon();
    if (TempData().GuideStep == GuideStep::dragon) Start(StartPlay());
    ShowDragHand();
    SetExploreNum();
    DragonExplorerState();
}

// Leaving the city before the guide to its back button has come still moves the introduction on to the hub.
void CityBuildDragonPop::OnDisable() {
    // The exchange comes first, so the flag is cleared even when the guide has already moved past
    // the back button.
    if (std::exchange(owesQuitGuide, false) && TempData().GuideStep == GuideStep::quitBtn)
        TempData().GuideStep = GuideStep::levelBtn;
}

Ref<BaseScreen> CityBuildDragonPop::Screen() const { return ParentScreen ? ParentScreen : BaseScreen::CurBaseScreen(); }

// DropNum falls only when an egg hatches, so a waiting egg still counts in it and uses up one of
// the local drops. With DropNum 2 and the slots Built, Waiting, Empty, Empty, slot 1 accounts for
// one drop, slot 2 receives the other and starts waiting, and slot 3 shows just its nest.
void CityBuildDragonPop::InitDragon() {
    if (Store().GetInt(DragonKeys::OpenDragonOne) == 0 || TempData().GuideStep == GuideStep::dragon) return;
    int drops = Store().GetInt(DragonKeys::DropNum);
    for (int i = 0; i < kSlots; ++i) {
        switch (StateOf(i)) {
            case SlotState::Empty:
                if (drops > 0) {
                    SetState(i, SlotState::Waiting);
                    dragonList[i]->SetActive(true);
                    --drops;
                }
                idleList[i]->SetActive(true);
                break;
            case SlotState::Waiting:
                idleList[i]->SetActive(true);
                dragonList[i]->SetActive(true);
                if (drops > 0) --drops;
                break;
            case SlotState::Built:
                colorDragonList[i]->SetState();
                colorList[i]->SetActive(true);
                break;
        }
    }
}

// DragonDown stays true for as long as the stars and nests are arriving. Slot 0 becomes Waiting
// only at the end, and DropNum is left alone, so the tap that follows hatches the egg only if a
// drop is already stored.
Routine CityBuildDragonPop::StartPlay() {
    TempData().DragonDown = true;
    co_await Seconds(kArrivalStartDelay);
    for (std::size_t k = 0; k < appearList.size(); ++k) {
        appearList[k]->SetActive(true);
        After(kStarHoverSeconds, [this, k] {
            // The star may be gone by the time the hover ends, hence the test.
            if (appearList[k]) MoveStar(appearList[k], static_cast<int>(k));
        });
        // No pause after the last star, as kAfterLastArrival starts from there.
        if (k + 1 < appearList.size()) co_await Seconds(kBetweenArrivals);
    }
    co_await Seconds(kAfterLastArrival);
    for (std::size_t k = 0; k < appearList.size(); ++k) {
        idleList.at(k)->SetActive(true);
        appearList[k]->SetActive(false);
        if (k + 1 < appearList.size()) co_await Seconds(kBetweenArrivals);
    }
    TempData().DragonDown = false;
    SetState(0, SlotState::Waiting);
    dragon0->SetActive(true);
    if (const Ref<BaseScreen> screen = Screen())
        GuideCityBuildPop::OpenGuide(*screen, GuideStep::dragon, GuideStep::quitBtn, dragon0);
}

void CityBuildDragonPop::MoveStar(const Ref<Object>& dragon, int index) {
    // Each nest sits inside its own slot, so the star flies to where the nest is on the screen.
    TweenMove(*this, dragon, idleList.at(index)->Position(), kStarFlightSeconds);
}

void CityBuildDragonPop::OnClickOneDragon(int index) {
    HideDragHand();
    Start(PlayAni(index));
}

// The state is tested after the one-frame wait, so of two quick taps on an egg the second finds
// the slot Built and ends without using another drop. The drop, the new state and the first hire
// are then stored with no wait between them, so the routine can't be left with only some of them
// written.
Routine CityBuildDragonPop::PlayAni(int Index) {
    co_await NextFrame();
    if (StateOf(Index) != SlotState::Waiting || Store().GetInt(DragonKeys::DropNum) <= 0) co_return;
    Store().SetInt(DragonKeys::DropNum, Store().GetInt(DragonKeys::DropNum) - 1);
    SetState(Index, SlotState::Built);
    // The first dragon comes with a hire of its own, kept in the same frame as the hatching.
    if (const auto& dragons = Config().awards.Dragons; Index == 0 && !dragons.empty()) {
        Store().SetInt(DragonKeys::BuyTime(0), TimeHelper::GetTimeSecond() + dragons.front().time);
    }
    // Noted before the long wait below, so that OnDisable can move the guide on if the player
    // leaves during the hatching.
    if (Index == 0) owesQuitGuide = TempData().GuideStep == GuideStep::quitBtn;
    idleList[Index]->SetActive(false);
    aniList[Index]->Self().SetActive(true);
    aniList[Index]->Play(kBuildState);
    const Ref<Object> egg = dragonList[Index];
    After(kEggHiddenAfter, [egg] {
        if (egg) egg->SetActive(false);
    });
    colorDragonList[Index]->SetState();
    colorList[Index]->SetActive(true);
    BindDrag(Index);
    PlaySmoke(Index);
    co_await Seconds(kHatchSeconds);
    const Ref<BaseScreen> screen = Screen();
    // Slots other than 0 leave the flag untouched. For slot 0 the exchange clears it, so a later
    // OnDisable doesn't change the guide step as well.
    if (Index == 0 && std::exchange(owesQuitGuide, false) && screen)
        GuideCityBuildPop::OpenGuide(*screen, GuideStep::quitBtn, GuideStep::levelBtn, quitBtn);
}

// The position is read now, not when the smoke starts, so the smoke stays over the nest even if
// the dragon is dragged off in between.
void CityBuildDragonPop::PlaySmoke(int index) {
    const Vec3 at = colorList.at(index)->LocalPosition();
    After(kSmokeDelay, [this, at] {
        smoke->SetLocalPosition(at + Vec3(0, kSmokeRise, 0));
        // Off and on again, so that smoke still active from an earlier hatching starts over.
        smoke->SetActive(false);
        smoke->SetActive(true);
        After(kSmokeSeconds, [this] { smoke->SetActive(false); });
    });
}

// Reacts only to a dragon resting in its slot with no exploration under way. With a home x of 100,
// 100.6 still counts as home and 102 does not. isAning is shared by the slots, so while one dragon
// hops, taps on the others are ignored.
void CityBuildDragonPop::OnClickColorDragon(int index) {
    HideDragHand();
    const Vec3 at = colorList.at(index)->LocalPosition();
    const bool atHome = std::abs(at.x - Home(index).x) <= kAtHome && std::abs(at.y - Home(index).y) <= kAtHome;
    const std::string click = fmt::format("dr_{}_click", Colour(index));
    const Ref<Rig> rig = colorAniList.at(index);
    if (!atHome || Store().GetInt(DragonKeys::ExploreStateOf(index)) != 0 || rig->CurrentClip() == click || isAning)
        return;
    // Set before the clip starts, because completeEvent learns from these fields which rig to
    // return to its idle loop.
    curSkeletonAnimation = rig;
    curIndex = index;
    isAning = true;
    rig->PlayOnce(click, {*this, [this] { completeEvent(); }});
}

// isAning is cleared even if the rig is gone, as otherwise no dragon would react to a tap again.
void CityBuildDragonPop::completeEvent() {
    if (curSkeletonAnimation) curSkeletonAnimation->Loop(fmt::format("dr_{}_idle", Colour(curIndex)));
    curSkeletonAnimation = {};
    isAning = false;
}

void CityBuildDragonPop::OnClickInfo(int /*index*/) {
    HideDragHand();
    if (const Ref<BaseScreen> screen = Screen()) screen->OpenPopup(kInfoPopup);
}

// Hands over the recorded home, not the present position, which may be somewhere along a drag.
void CityBuildDragonPop::BindDrag(int index) {
    if (const Ref<Drag> drag = dragList.at(index)) drag->SetData(cityScreen, this, index, Home(index));
}

void RegisterDragonPanel(ComponentRegistry& registry) {
    registry.Add<CityBuildDragonPop, ColorDragon, DragonPopup>();
    RegisterDragonExploration(registry);
}

}  // namespace orbwright
