// Coins for a few ads each day, and a box with a random item after the last of them.
#pragma once

#include <optional>
#include <vector>

#include "engine/motion/routine.h"
#include "framework/popups/popup.h"
#include "framework/rewards/award_cfg.h"
#include "framework/stored/daily_records.h"

namespace orbwright {

class BuyCoinsWidget;

class FreeCoinPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnWatchBtn();
    void OnDoubleBtnClick();
    void OnClaimBtn();
    void OnClickClose();

    // Runs once, whether the popup is closed or its bonus claimed.
    Callback<> OnCloseAction;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void TakeTodaysRecord();
    void SaveUnlessStale();
    bool HasWatchedAll() const { return freeCoinData.times >= std::ssize(coinList); }
    void PayWatch();

    void ShowPrizes() const;
    void ShowCount() const;
    Routine ShowProgress();
    Routine OpenBonusBox();
    void ShowBonusCount() const;

    std::vector<int> coinList;
    FreeCoinData freeCoinData;

    // The day whose bonus has been drawn; the popup may stay open past its end.
    std::optional<int> bonusDay;
    ItemModel curItem;
    int curItemItemNum = 0;
    Sprite curItemIcon;
    int rewardScale = 1;

    Ref<BuyCoinsWidget> buyCoinsWidget;
    Ref<Text> tips;
    Ref<Text> progressText;
    // One for each count of watches, from none; its first child is the fill.
    std::vector<Ref<Object>> progressBarList;
    // What each watch pays, and the mark that it has.
    std::vector<Ref<Text>> coinLabels;
    std::vector<Ref<Object>> paidMarks;
    // What the box may hold.
    std::vector<Ref<Image>> iconList;

    Ref<Object> PropPanel;
    Ref<Text> propText;
    Ref<Image> iconSprite;
    Ref<Object> DoubleBtn;
    Ref<Object> boxIdle;
    Ref<Object> boxOpen;
    Ref<Object> boxBg;
    Ref<Object> brnRoot;
};

// Asks the player to wait between two ads.
class FreeCoinPopupTips : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnCloseButtonPressed() { Close("DX_CutOffNetPop_Close"); }
};

}  // namespace orbwright
