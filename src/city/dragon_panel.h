// The city's four dragon slots along the bottom of the screen. A dropped dragon waits in its slot as an egg until the
// player taps it and it hatches; a built dragon stands there, hops when tapped, and can be dragged up onto the city to
// explore a building for a treasure box.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/routine.h"
#include "framework/popups/popup.h"
#include "framework/profile/temp_data_manager.h"

namespace orbwright {

class CityScreen;
class Drag;
class TimeNode;
struct BoxData;

// What a slot's exploration is doing; stored as its number.
enum class ExploreState { Home, Exploring, FlyingHome, HomeWithBox };

// The stored keys of the dragons, by slot (0 to 3), building id (1 to 8) or day number.
namespace DragonKeys {
inline constexpr std::string_view DropNum = "dragon_drop_num";
inline constexpr std::string_view OpenDragonOne = "open_dragon_one";
std::string Open(int slot);
std::string BuyTime(int slot);
std::string ExploreStateOf(int slot);
std::string ExploreBox(int slot);
std::string ExploreBuild(int slot);
std::string ExploreTime(int slot);
std::string ExploresOnDay(int day);
std::string DragHandOnDay(int day);
inline constexpr std::string_view DragHandNum = "show_drag_hand_num";
}  // namespace DragonKeys

// A slot's state: empty, a dropped dragon waiting, built.
enum class SlotState { Empty, Waiting, Built };

// A built dragon's two looks: the pale one it hatches as, and its true colours.
class ColorDragon : public Component {
public:
    void Bind(Fields& fields) override;
    void SetState();

    Ref<Object> dragon8;
    Ref<Object> dragon9;
    Ref<Animator> dragAnimator;
};

// What the dragons are and do; nothing to choose.
class DragonPopup : public Popup {
public:
    void Bind(Fields& fields) override;
    void OnCloseClick();
};

class CityBuildDragonPop : public Popup {
public:
    static constexpr int kSlots = 4;
    static constexpr int kBuildings = 8;
    // The dragon's scale at rest in its slot. Our rigs are drawn about 320 pixels high at scale 1.
    static constexpr float OriginalScale = 0.62F;

    void Bind(Fields& fields) override;

    // Rebuilds the slots from what is stored; also after a city award, which may drop a dragon.
    void InitDragon();
    Routine StartPlay();
    void MoveStar(const Ref<Object>& dragon, int index);
    void OnClickOneDragon(int index);
    Routine PlayAni(int Index);
    void OnClickColorDragon(int index);
    void completeEvent();
    void PlaySmoke(int index);
    void OnClickInfo(int index);

    // Exploration
    void ShowDragHand();
    void HideDragHand();
    Routine PlayDrag();
    void SetExploreNum();
    void DragonExplorerState();
    void SetDragonStateAndPos(int index);
    void DragonFlyOrigin(int index);
    Routine DragonFly(int index);
    void OnClickOneBox(int index);
    void RandomBoxProp(int boxDataIndex, int boxGoIndex);
    void ShowHaveTips();

    // For the drag handlers and the countdown nodes.
    static std::string_view Colour(int index);
    Vec3 BuildingPosition(int buildingId) const;
    float ScaleOverBuilding(int index) const { return dragonOnBuildScaleList.at(index); }
    void ShowTimeNode(int buildingId, int slot, const BoxData& box);
    Ref<TimeNode> TimeNodeOf(int buildingId) const;

    Ref<CityScreen> cityScreen;
    // The city's back button, where the introduction points after the first dragon is built.
    Ref<Object> quitBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<BaseScreen> Screen() const;
    void BindDrag(int index);
    void ShowBoxAtHome(int index, int boxId);
    Vec3 Home(int index) const { return colorPosList.at(index); }

    // By slot.
    std::vector<Ref<Object>> dragonList;
    std::vector<Ref<Object>> idleList;
    std::vector<Ref<Object>> colorList;
    std::vector<Vec3> colorPosList;
    std::vector<Ref<Rig>> colorAniList;
    std::vector<Ref<ColorDragon>> colorDragonList;
    std::vector<Ref<Animator>> aniList;
    std::vector<Ref<Object>> appearList;
    std::vector<Ref<Object>> boxList;
    std::vector<Ref<Image>> boxIconList;
    std::vector<float> dragonOnBuildScaleList;
    std::vector<Ref<Drag>> dragList;
    // By building id - 1.
    std::vector<Ref<TimeNode>> buildTimeList;
    // By box ID - 1.
    std::vector<Sprite> boxSpriteList;

    Ref<Object> dragon0;
    Ref<Object> smoke;
    Ref<Object> dragHand;
    Ref<Animator> dragHandSkeleton;
    Ref<Object> explorerNode;
    Ref<Text> explorerInfo;
    Ref<Object> noDragTips;

    Ref<Rig> curSkeletonAnimation;
    int curIndex = -1;
    bool isAning = false;
    // The first dragon has hatched, and the guide to the back button is still to come.
    bool owesQuitGuide = false;
};

void RegisterDragonPanel(ComponentRegistry& registry);

}  // namespace orbwright
