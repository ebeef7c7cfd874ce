// Hiring a built dragon as a helper: its row in the level-start popup, with its price or the time that its hire has
// left, and the popup that tells what it does.
#pragma once

#include "engine/engine.h"
#include "framework/popups/popup.h"

namespace orbwright {

class StartGamePopup;
struct Dragon;

// The second at which the hire of the dragon in that slot ends.
std::string DragonBuyTimeKey(int slot);
// Seconds of hire left, or 0.
int DragonTimeLeft(int slot);

class DragonItem : public Component {
public:
    void Bind(Fields& fields) override;

    void InitUI(const Dragon& data, StartGamePopup& popup);
    // With buy, the popup celebrates the hire.
    void RefreshUI(bool buy);
    Routine UpdateTime();
    void OnBuyBtn();
    void OnInfoBtn();

private:
    void Hire();

    Ref<Image> icon;
    Ref<Text> itemName;
    Ref<Text> time;
    Ref<Text> price;
    Ref<Object> NoBuyGo;
    Ref<Object> BuyedGo;
    Ref<StartGamePopup> popup;
    const Dragon* curData = nullptr;
    RoutineHandle countdown;
};

class DragonInfoPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void InitUI(const Dragon& data);
    Routine UpdateTime();
    void OnOkBtn();

private:
    Ref<Image> dragonIcon;
    Ref<Text> dragonName;
    Ref<Text> dragonDes;
    Ref<Text> levelText;
    Ref<Object> timeNode;
    Ref<Text> timeText;
    const Dragon* curData = nullptr;
    int buyTime = 0;
    RoutineHandle countdown;
};

void RegisterDragonItems(ComponentRegistry& registry);

}  // namespace orbwright
