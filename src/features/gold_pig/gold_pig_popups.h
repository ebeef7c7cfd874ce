// The two popups of the gold pig: the one that shows the stars of a win dropping into it, and the one that the hub
// opens to show it and to sell it.
#pragma once

#include <array>

#include "engine/core/callback.h"
#include "features/gold_pig/coin_gain_label.h"
#include "features/gold_pig/gold_pig.h"
#include "framework/popups/popup.h"
#include "services/offers/package_popups.h"

namespace orbwright {

class ProgressBar;

class GetCoinPigStarPopUp : public Popup {
public:
    static constexpr std::string_view kName = "Popups/GetCoinPigStarPopUp";

    void Bind(Fields& fields) override;

    void SetStar(int oldStarNum, int newStarNum, int oldCoinNum, int newCoinNum);

    // Called from the clips.
    void OnOpenComplete();
    void PlayCoinNumChange();
    void PlayCoinFly();
    void PlayAnimCompelete() { ClosePopup(); }
    void OnStarLanded() const;

    // Closes it, once.
    void ClosePopup();

    // Runs once, when the popup closes.
    Callback<> closeCall;

protected:
    void OnCreate() override;

private:
    bool isTanchuAnim = false;
    int oldCoinNum = 0;
    int newCoinNum = 0;
    int curOldStarNum = 0;
    int curNewStarNum = 0;

    Sprite yellowStar;
    Sprite blueStar;
    std::vector<Ref<Image>> startList;
    std::vector<Ref<Object>> startFlyCoinList;
    Ref<Object> NotFullEffect;
    Ref<Object> FullEffect;
    Ref<Object> coinAdd;
    Ref<Text> coinAddNum;
    Ref<Object> closeButton;
    Ref<Text> coinNumText;
    Ref<Rig> pig;

    CoinGainLabel label;
    Tween labelTween;
    Tween countTween;
    float curCalueShowValue = 0;
    bool isCaluNum = false;
    bool m_isClosed = false;
};

class GoldPigOpenPopUp : public PackagePopup {
public:
    static constexpr std::string_view kName = "Popups/GoldPigOpenPopUp";

    void Bind(Fields& fields) override;

    void OnClickOk();
    void OnClosePopup();
    void OnClickClose() override { OnClosePopup(); }
    void BuySucc() override;
    // Tells the player when there is none.
    bool HaveNetWork() const;

    // Runs once, with how the popup was left and the coins that came out of the pig.
    Callback<GoldPigPopUpCloseType, int> closeCall;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnClickBuy() override;

private:
    void CloseWith(GoldPigPopUpCloseType type, int coins);
    float FractionOfFull(int coins) const;

    int unLockValue = 0;
    int fullValue = 0;
    int curValue = 0;
    bool isUnLock = false;
    bool isFull = false;

    Ref<Text> PigCoinNumText;
    Ref<Text> TipNotFull;
    Ref<Text> progressUnlockValue;
    Ref<Text> progressFullValue;
    Ref<Object> TipFull;
    Ref<Object> PigNotFull;
    Ref<Object> PigFull;
    Ref<Object> Effect1;
    Ref<Object> Effect2;
    Ref<Object> progressArea;
    Ref<Object> BtnOk;
    Ref<Object> BtnBuy;
    Ref<Object> progress2NotComp;
    Ref<Object> progress2Comp;
    Ref<ProgressBar> progress;
    // Stands where the bar reaches the value from which the pig is for sale.
    Ref<Object> unlockMark;
    float barWidth = 592;
};

}  // namespace orbwright
