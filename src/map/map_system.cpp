// The map's visits, and what it does to the hub around it.
#include "map/map_system.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "framework/events.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/player_model.h"
#include "framework/singletons.h"
#include "map/level_screen.h"
#include "map/map_mascot.h"
#include "map/map_surroundings.h"

namespace orbwright {
namespace {

// Where the side boxes wait, in world units.
constexpr float kTopBoxAwayY = 2.5F;
constexpr float kSideBoxAwayX = 5;
constexpr float kSlideSeconds = 0.3F;
constexpr float kAwaySeconds = 1;

constexpr float kLongestBlockSeconds = 60;
constexpr int kLastGuidedLevel = 15;

// Rounds down, so 0.437 and 0.439 both give 43, and movement within one hundredth does not count.
int Hundredths(float position) { return static_cast<int>(std::floor(position * 100)); }

}  // namespace

void MapSystem::Bind(Fields& fields) {
    fields.Required("root", root);
    fields.Required("m_loop1", loops[0].m_go);
    fields.Required("m_loop2", loops[1].m_go);
    fields.Required("m_end", m_end);
    fields.Required("scenery", scenery);
    fields.Required("mascot", mascot);
    fields.Required("surpriseBoxStandPool", surpriseBoxStandPool);
}

Ref<MapSystem> MapSystem::Instance() { return InstanceSlot<MapSystem>(); }

void MapSystem::OnCreate() {
    // A second map is destroyed before it builds any pages, and the first stays the instance.
    if (Instance()) return Self().Destroy();
    InstanceSlot<MapSystem>() = this;
    Build();
}

void MapSystem::OnEnable() { EventManager::RegisterListener<EventClickLevelButton>(*this); }

void MapSystem::OnDisable() {
    EventManager::UnregisterListener<EventClickLevelButton>(*this);
    AutoUnLockDurTimeAnim.Stop();
    OpenStartGameDurTime.Stop();
    focusMove.Kill();
    // The map outlives the hub's scene, so the reference is dropped here. CloseHintHands checks
    // for that, as the map can be enabled before EnterHub supplies the next hub.
    hub = {};
}

void MapSystem::EnterHub(const Ref<MapSurroundings>& surroundings) {
    hub = surroundings;
    hub->scrollRect->SetContent(Self());
    hub->bgBtn->onClick.Connect(*this, [this] { CloseHintHands(); });
    // Each visit brings new boxes, so their home positions are read again while they are still in
    // place.
    buttonBoxPosX = hub->buttonBox->Position().x;
    rightBoxPosX = hub->rightBox->Position().x;
    topBoxPosY = hub->buyItemBox->Position().y;
    uiActive = true;
    OnOpenOrClosClickEventsystem(true);
    Start(ListenToScrolling());
    Start(StartGamePopup());
    PlaceMascot();
    StartGuide();
}

Routine MapSystem::ListenToScrolling() {
    // The jump to the next level is not the player's doing, and has been reported by then.
    co_await EndOfFrame();
    canvasTopPoint = Hundredths(hub->scrollRect->NormalizedPosition());
    hub->scrollRect->onMoved.Connect(*this, [this](float position) { ScrollValueChange(position); });
}

void MapSystem::ScrollValueChange(float position) {
    CloseHintHands();
    // Going from 0.439 to 0.441 changes 43 to 44 and counts as a move. The second exchange lets
    // just the first move send the boxes away; further ones find uiActive false until
    // BringBoxesBack sets it again.
    const bool moved = std::exchange(canvasTopPoint, Hundredths(position)) != Hundredths(position);
    if (moved && std::exchange(uiActive, false)) {
        CanvasActive(false);
        Start(BringBoxesBack());
    }
    TryRefreshLevel();
}

Routine MapSystem::BringBoxesBack() {
    // Counted from the first move, not from the end of the scrolling. If the player is still
    // scrolling afterwards, the next move sends the boxes away again.
    co_await Seconds(kAwaySeconds);
    CanvasActive(true);
    uiActive = true;
}

void MapSystem::CanvasActive(bool active) const {
    // The tweens are started on the hub and not on the map, because the boxes belong to the hub's
    // scene.
    TweenMoveY(*hub, hub->buyItemBox, active ? topBoxPosY : kTopBoxAwayY, kSlideSeconds);
    TweenMoveX(*hub, hub->buttonBox, active ? buttonBoxPosX : -kSideBoxAwayX, kSlideSeconds);
    TweenMoveX(*hub, hub->rightBox, active ? rightBoxPosX : kSideBoxAwayX, kSlideSeconds);
}

void MapSystem::OnOpenOrClosClickEventsystem(bool isOpen) {
    // A timer left from an earlier block would cut a new one short: block at 0 seconds, open,
    // block again at 50, and the old timer would lift the mask at 60.
    AutoUnLockDurTimeAnim.Stop();
    hub->Mask->SetActive(!isOpen);
    if (!isOpen) AutoUnLockDurTimeAnim = After(kLongestBlockSeconds, [this] { hub->Mask->SetActive(false); });
}

void MapSystem::CloseHintHands() {
    if (!hub) return;
    // The city hand goes in any case; the countdown restarts only if the guide hand was showing.
    hub->cityHand->SetActive(false);
    if (!hub->guideHand->IsActiveSelf()) return;
    hub->guideHand->SetActive(false);
    guideTimeNum = GameplayConstants::LevelScreenGuideTime;
    StartGuide();
}

void MapSystem::StartGuide() {
    // Level 15 still gets the countdown, level 16 does not.
    if (Player().NextLevel.Value() <= kLastGuidedLevel) Start(CountDownGuide());
}

Routine MapSystem::CountDownGuide() {
    // The first wait comes before the first decrement, so a count of 3 ends the loop after 4
    // seconds.
    for (co_await Seconds(1); guideTimeNum > 0; co_await Seconds(1)) --guideTimeNum;
    if (!hub->screen->CurrentPopups().empty()) CloseHintHands();
}

}  // namespace orbwright
