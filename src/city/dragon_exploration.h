// Built dragons explore the city: the player drags one onto the city, it flies to a building and hovers there while a
// countdown runs over the building, then flies home with a treasure box. The countdown can be cut short for coins.
#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/ui/control.h"
#include "framework/config/award_configuration.h"
#include "framework/popups/popup.h"

namespace orbwright {

class CityBuildDragonPop;
class CityScreen;
class ProgressBar;

// On each built dragon: drags it from its slot onto the city.
class Drag : public Draggable {
public:
    void Bind(Fields& fields) override;
    void SetData(Ref<CityScreen> screen, Ref<CityBuildDragonPop> panel, int index, Vec3 home, Callback<> end = {});
    bool CanDrag();
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // The buildings that a dragon explores now.
    static std::vector<int> ExploringBuildList();
    // One of the candidate buildings, each as likely.
    static int RandomDic(const std::vector<int>& candidates);
    static Vec3 MyScreenPointToWorldPoint(Vec2 screen, const Object& target);

    int Index = 0;
    Vec3 OriginalPos{0};
    // Where a drop sends the dragon exploring, in its parent's space: the city above the slots.
    Box dragTargeRect{{-450, -220}, {450, 680}};

private:
    bool AwayFromHome() const;
    Routine FlyTo(int buildingId, BoxData box);

    Ref<Rig> _animation;
    Ref<CityScreen> cityScreen;
    Ref<CityBuildDragonPop> pop;
    Callback<> endAction;
    Vec3 startPos{0};
    Vec3 endPos{0};
    Vec3 offset{0};
    bool dragging = false;
};

// Over an explored building: the box being earned and the time left. Its button offers to finish at once.
class TimeNode : public Component {
public:
    void Bind(Fields& fields) override;

    // Shows the node for this slot's exploration; it counts while it is shown.
    void Show(int slot, const BoxData& box);
    Routine UpdateTime();
    void OnClickTimeBtn();
    void BuyTimeCall();
    Routine BuyTimeSucceed();

    int Index = 0;
    BoxData boxData;
    Ref<CityBuildDragonPop> popup;

protected:
    void OnEnable() override;

private:
    Ref<Text> timeText;
    Ref<Image> boxIcon;
    std::vector<Sprite> boxSpriteList;
    Ref<ProgressBar> progressBar;
    int endTime = 0;
};

// Finishes a running exploration for the box's price in coins.
class BuyDragonExploreTimePopup : public Popup {
public:
    static constexpr std::string_view kPath = "Popups/BuyDragonExploreTimePopup";

    void Bind(Fields& fields) override;
    void SetInfo(const BoxData& box, int index, Callback<> succeed);
    Routine UpdateTime();
    void OnBuyButtonPressed();
    void ShowHaveTips();
    void onClosePop();

private:
    bool IsRunning() const;

    Ref<Text> coinNum;
    Ref<Text> time;
    Ref<Image> boxIcon;
    std::vector<Sprite> boxIconList;
    Ref<Object> tips;
    BoxData boxData;
    int slot = 0;
    Callback<> succeedCall;
    int endTime = 0;
    bool paid = false;
};

void RegisterDragonExploration(ComponentRegistry& registry);

}  // namespace orbwright
