// The level map, which is the content of the hub's scroll view. A fixed page holds the first levels; above it two pages
// leapfrog each other and are renumbered as the player scrolls. On each visit the map shows what the last level earned.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/config/gameplay_constants.h"

namespace orbwright {

class GoalBoxPopup;
class LevelButton;
class MapMascot;
class MapSurroundings;
class ObjectPool;
enum class SurproseBoxType;
struct AwardCfg;
struct EventClickLevelButton;

class MapSystem : public Component {
public:
    void Bind(Fields& fields) override;

    // Empty before the first visit to the hub.
    static Ref<MapSystem> Instance();

    // Begins a visit. Until then the map may be enabled, but it touches nothing outside itself.
    void EnterHub(const Ref<MapSurroundings>& surroundings);
    // Slides the side boxes in or out.
    void CanvasActive(bool active) const;
    // False blocks all input, for a minute at most.
    void OnOpenOrClosClickEventsystem(bool isOpen);
    void CloseHintHands();
    void StartGuide();
    void HandleEvent(const EventClickLevelButton& /*event*/) { CloseHintHands(); }

    // Pages (map_system_pages.cpp)

    const std::vector<Ref<LevelButton>>& LevelButtons() const { return levelButtons; }
    // Empty when the level is on none of the pages that are laid out.
    Ref<LevelButton> GetButtonByLevel(int level) const;
    // Brings the level to the middle of the screen, at once or in a second.
    Ref<LevelButton> OnFucusByLevelNum(int level, bool isDurTime);
    void TryRefreshLevel();

    // Shows and the greeting (map_system_shows.cpp, map_system_greeting.cpp)

    void OnFucusCurLevelOpenStartGamePopUp(bool isFocus, bool isDurtimeFocus);
    // Bursts a button's surprise box, in the look that suits its award.
    void FlyBox(const AwardCfg& award, Vec3 position, const LevelButton& button);
    void AddBoxEffect(Vec3 position, SurproseBoxType type, const LevelButton& button);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One of the two pages that are reused.
    struct MapLoopItem {
        Ref<Object> m_go;
        // 0 until it is numbered.
        int firstLevel = 0;

        void Init(int levelStart);
    };

    Routine ListenToScrolling();
    void ScrollValueChange(float position);
    Routine BringBoxesBack();
    Routine CountDownGuide();

    void Build();
    void PlacePage(int page);
    void PlaceMascot() const;

    Routine StartGamePopup();
    Routine OpenOwedGoalBox();
    Routine SetSurpriseBoxOpen();
    Routine LetPlayerCollect(Ref<GoalBoxPopup> popup);
    Routine OpenPassAndBoxShow();
    Routine DoShowPassCardKeyItem();
    Routine ShowBox();
    Routine SetGoalBoxShow();
    Routine SetSurpriseBoxShow();

    void NewCommerPop();
    void FreeCoinPop();
    void SignPop();
    void SpinPop();
    void StartGamePop() const;
    // The star machine opens nothing of its own as the hub greets the player.
    void SlotPop() const { StartGamePop(); }

    Ref<Object> root;
    Ref<Object> m_end;
    // The even pages, and the odd ones.
    std::array<MapLoopItem, 2> loops;
    // The pages take these in turn.
    std::vector<Sprite> scenery;
    Ref<MapMascot> mascot;
    // By SurproseBoxType.
    std::vector<Ref<ObjectPool>> surpriseBoxStandPool;
    std::vector<Ref<LevelButton>> levelButtons;
    // Half the map's height, which is its position when the bottom is in view.
    float m_contenSizeY = 0;
    float m_startY = 0;
    int m_curIndex = 0;
    // How long the last move to a level takes.
    float tempTime = 0;

    Ref<MapSurroundings> hub;
    // The side boxes are at home, in these world positions.
    bool uiActive = false;
    float buttonBoxPosX = 0;
    float rightBoxPosX = 0;
    float topBoxPosY = 0;
    // The scroll position last seen, in whole hundredths.
    int canvasTopPoint = 0;
    int guideTimeNum = GameplayConstants::LevelScreenGuideTime;
    // This greeting has opened a popup, and so does not end in the level-start popup.
    bool openUI = false;
    RoutineHandle AutoUnLockDurTimeAnim;
    RoutineHandle OpenStartGameDurTime;
    Tween focusMove;
};

}  // namespace orbwright
