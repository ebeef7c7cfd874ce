// The sign-in calendar: once a day the player signs for the next reward of a seven-day cycle, and every sign moves a
// track of 30 along, whose step boxes open on the way.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/routine.h"
#include "features/sign_in/sign_in_record.h"
#include "framework/popups/popup.h"

namespace orbwright {

class BaseScreen;
class BuyCoinsWidget;
class ObjectPool;
class SignBoxNode;
class SignBoxTips;
class SignBtnItem;

class SigninPop : public Popup {
public:
    static constexpr std::string_view kName = "Popups/SigninPop";

    void Bind(Fields& fields) override;

    // Whether the calendar has something for the player: today's sign, or a step box that was earned but not paid.
    static bool IsDue();
    // Opens the calendar; when it is open already, opens no second one. Either way `closeCall` runs when it closes.
    static void OpenOrJoin(BaseScreen& screen, Callback<> closeCall);
    // The calendar open on that screen, or none.
    static Ref<SigninPop> OpenOn(BaseScreen& screen);

    void OnSignClick(int btnIndex);
    void OnClickBox(int index);
    void OnCloseButtonPressed();

    // Set by the opener; runs when the popup closes.
    Callback<> CloseCall;
    // What follows the day's reward once it has flown.
    Callback<> PropFlyEnd;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitBoxes() const;
    void InitDays();
    void ShowTrack(int total) const;
    Routine WatchDay();

    void SignWith(int btnIndex);
    Routine FlyCoins(ItemModel line);
    Routine FlyItem(int btnIndex, ItemModel line);
    Routine AdvanceTrack(int btnIndex, int total);
    Routine PayOwedBox();
    void CheckStepBox(int total);
    void CloseWith(std::string_view animation);

    int dayId = 0;
    std::vector<SignAwardCfg> signBagList;
    std::vector<AwardCfg> signItemList;
    AwardCfg signItem;
    bool canClose = true;
    // Where the tips stand over each box.
    static constexpr std::array<float, 4> posXList{-342, -121, 97, 288};
    RoutineHandle sequence;
    bool coinsLanded = false;
    // Openers that found the popup already open.
    std::vector<Callback<>> joinedCloseCalls;

    std::vector<Ref<SignBtnItem>> signBtnItemList;
    std::vector<Ref<Animator>> signBtnAniList;
    std::vector<Ref<SignBoxNode>> signBoxNodeList;
    Ref<SignBoxTips> signBoxTips;
    Ref<Image> progressBar;
    Ref<Text> progressNum;
    Ref<BuyCoinsWidget> CoinWidget;
    Ref<Object> ItemWidget;
    Ref<Image> ItemWidgetIcon;
    Ref<Text> ItemWidgetNum;
    Ref<Image> flyProp;
    Ref<ObjectPool> Gold_coin_Fall_pool;
    Ref<Object> tail;
    Ref<Object> goLight;
};

}  // namespace orbwright
