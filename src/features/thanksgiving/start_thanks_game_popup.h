// Before one of the event's levels it offers the level, and after a win it shows the result: the same popup, with the
// day's track across its top.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/popups/popup.h"

namespace orbwright {

class StartThanksGamePopup;

// One level of the track in the popup.
class ThanksItem : public Component {
public:
    void Bind(Fields& fields) override;

    void OnBoxBtn();

    Ref<Object> icon;
    Ref<Object> box;
    Ref<Text> tipsNum;
    int levelNum = 1;
    Ref<StartThanksGamePopup> baseUI;
    int RewardCoins = 0;

protected:
    void OnStart() override;

private:
    Ref<Image> bg;
    Ref<Text> num;
    Ref<Object> boxIdle;
    Ref<Object> boxActivite;
    Ref<Object> boxActiviteEffect;
    Ref<Object> boxOpen;
    Ref<Object> tips;
    RoutineHandle tipTween;
};

class StartThanksGamePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    // Start mode offers level `level`; result mode shows how it went.
    void LevelData(int level, bool isStart);
    void SetScore(int score);
    // Pays the coins of the stars that this win added to the best, and the win streak's.
    void SetStars(int stars, int oldStars, int level);

    void OnPlayButtonPressed();
    void onClosePop();

private:
    void GoToHub();

    Ref<Text> levelText;
    std::vector<Ref<ThanksItem>> ItemList;
    Ref<Image> targetIcon;
    Ref<Text> targetTxt;
    Ref<Text> PlayBtnText;
    Ref<Object> StartGo;
    Ref<Object> NextGo;
    Ref<Text> scoreText;
    Ref<Text> coinsText;
    int numLevel = 0;
    bool isStart = true;
};

}  // namespace orbwright
