// The carry items that the player takes into a level: a die is rolled at the start, and its points decide how many
// bubbles become colour bombs or one kind of special, or how many shots are added. The level-start popup shows one
// slot per item, and a pack of an item is bought with coins.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "level/tile_info.h"

namespace orbwright {

class FxPool;
class GameInfo;
class GameScreen;
class PlayerBubbles;
class StartGamePopup;
struct CarryData;
struct LevelInfo;

class GamePropsUtility {
public:
    // Calls `end` exactly once: when the carried items are on the board, or at once when none were taken.
    static Routine Carry(Callback<> end, Ref<GameScreen> gameScreen, Ref<PlayerBubbles> playerBubbles,
                         std::shared_ptr<GameInfo> gameInfo, Ref<FxPool> fxPool);
    // After a win: one of each item taken is used up.
    static void DeleteCarry();

    // The points of the die for that many items taken; 0 for a count that cannot be taken.
    static int RandomDicePoint(int carryNum);
    static int Random1();
    static int Random2();
    static int Random3();
    // The treasure chest's kind: a paint bubble of any colour, a horse or an aircraft, each as likely.
    static TileInfo ThreeRandomOne();
};

// One item's slot in the level-start popup: its picture, how many the player owns, and whether it goes along.
class CarryItem : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(CarryData& data, StartGamePopup& popup, int id, const LevelInfo* level);
    // With init, an owned item is chosen by itself.
    void RefreshUI(bool init);
    void SelectState(bool selected);
    void OnItemBtn();
    void OnBuyBtn();

    int ID = 0;

protected:
    void OnCreate() override;

private:
    // A colour-paint level, or one that forbids items.
    bool IsUnavailable() const;
    bool IsLocked() const;

    Sprite bgSprite;
    Sprite selectSprite;
    Ref<Image> bg;
    Ref<Image> icon;
    Ref<Image> lockIcon;
    Ref<Image> Add;
    Ref<Image> Num;
    Ref<Text> NumText;
    Ref<Image> Hook;
    Sprite lightIcon;
    Sprite grayIcon;
    CarryData* carryData = nullptr;
    Ref<StartGamePopup> baseUi;
    const LevelInfo* levelInfo = nullptr;
};

// Sells a pack of one carry item for coins.
class BuyCarryPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void Init(const CarryData& data, int id, Callback<bool> callBack);
    void OnBuyBtn();
    void OnClosePop() { Close(kCloseState); }

    static constexpr std::string_view kName = "Popups/BuyCarryPopup";

private:
    static constexpr std::string_view kCloseState = "DX_DX_BuyCarryPopup_Close";

    std::vector<Ref<Object>> boosterIcons;
    Ref<Text> boosterAmountText;
    Ref<Text> boosterDescriptionText;
    Ref<Text> boosterPriceText;
    const CarryData* carryData = nullptr;
    int ID = 0;
    Callback<bool> buyCallBack;
};

void RegisterCarryItems(ComponentRegistry& registry);

}  // namespace orbwright
