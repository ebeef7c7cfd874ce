// The hub: the screen around the level map, with the play button, and the rewards that fly into it.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "framework/popups/base_screen.h"

namespace orbwright {

class CityHub;
class MainUIRight;
class PassCardBtn;
struct CityItemData;
struct AwardCfg;
struct ItemModel;
struct ShowAwardEvent;

class LevelScreen : public BaseScreen {
public:
    void Bind(Fields& fields) override;

    // Empty outside the hub.
    static Ref<LevelScreen> Current() { return CurBaseScreen().As<LevelScreen>(); }

    // The play button.
    void OnButtonPressed();
    void OnPauseBtn() { OpenPopup("Popups/SettingPopup"); }
    void OnButtonPassCar();
    Ref<PassCardBtn> PassCardButton() const;
    void OpenCutOffNet() { OpenPopup("Popups/CutOffNetPop"); }
    static void CloseLevelBtnGuide();
    // Does nothing while the level-start popup is open.
    void OpenLevelStart(int level);
    // Swallows all input.
    void SetLock(bool locked) const { lockPop->SetActive(locked); }
    // Shows the free coins button until today's bonus is claimed.
    void ShowFreeCoins() const;
    void ShowSignEnter() const { SignNode->SetActive(false); }
    // The spin wheel's entry, which carries its widget.
    const Ref<Object>& SpinEntry() const { return m_spinUI; }
    // The city's part of the hub.
    void PlayCityItemParticles(const CityItemData& cityItemData);
    bool isCityHand() const;
    const Ref<MainUIRight>& Offers() const { return mainUIRight; }

    // The lesson on the star machine: first at its entry, then, once the machine is open, at its spin button. It ends
    // at the second press after that.
    void ShowSlotGuide() { Start(StartShowSlotGuide()); }
    void CloseSlotGuide();
    void ClosePlaySlotGuide();

    // Rewards (level_screen_rewards.cpp)

    // Flies the mark that the last level earned to its button.
    Routine Hood();
    void HandleEvent(const ShowAwardEvent& event);
    // The first line is the coins, which fly to the counter instead.
    void SetAwardIcon(const std::vector<ItemModel>& lines) const;
    void PropFlyEnterLevelBtn(const AwardCfg& cfg);
    void FlyPropToLevelBtn(Sprite icon);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine ActivationGreeting();
    void ShowThanksAndStartGame();
    Routine ShowThanksEnter();
    Routine DragonBox();
    Routine StartShowSlotGuide();
    Routine StartPlaySlotGuide();
    void SetSlotSortingOrder(int order) const;
    Routine ShowItem(int glodNum, int typeNum);
    void BumpPlayButton() const;
    void ShowFeatureEntries() const;
    void ShowThanksgivingNodeAndGiftBag() const;

    Ref<Object> levelBtn;
    Ref<Text> playGameLevelText;
    Ref<Object> lockPop;
    Ref<Object> FreeCoinsNode;
    Ref<Object> RankNode;
    // The side features' entries, each shown while its feature is open.
    Ref<Object> SignNode;
    Ref<Object> m_spinUI;
    Ref<Object> m_slotUI;
    Ref<Object> slotGuide;
    Ref<Object> passCarBtn;
    Ref<Object> ThanksgivingNode;
    Ref<Object> GiftBag;
    Ref<MainUIRight> mainUIRight;
    Ref<CityHub> cityHub;
    int LevelNum = 0;
    // The player comes back from a level of the seasonal event.
    bool isBackFromThanksLevel = false;
    // How often the lesson at the spin button has been closed.
    int guideNum = 0;
    // In real time.
    double _timeRecord = 0;

    Ref<Object> hoodReach;
    Ref<Text> hoodReachInfo;
    Ref<Object> hitEffect;

    Ref<Object> AwardEffect;
    // The pictures that a reward of four, five and six lines adds.
    std::array<Ref<Object>, 3> awardTypes;
    std::vector<Ref<Image>> awardIconList;

    Ref<Object> m_awardEndEffect;
    Ref<Image> m_awardEndEffectIcon;
    Ref<Object> awardEndEffectItem;
    Ref<Object> awardEndEffectFall;
    Tween itemFlight;
};

}  // namespace orbwright
