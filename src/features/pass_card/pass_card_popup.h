// The pass card popup: the stages of the card in force, each with a free and a VIP reward to claim once reached.
#pragma once

#include <functional>
#include <memory>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/field_types.h"
#include "framework/dates.h"
#include "framework/lifecycle/timer_manager.h"
#include "framework/popups/popup.h"

namespace orbwright {

class BuyCoinsWidget;
class ObjectPool;
class Pass_cardPopup;
class ProgressBar;
class UIItemIcon;
struct AwardCfg;
struct PassCard;
struct PassCardStage;

// The bubble that lists what a box of several rewards holds.
class AwardBoxTips : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(const AwardCfg& cfg);

protected:
    void OnCreate() override { Self().SetActive(false); }

private:
    Ref<UIItemIcon> itemIcon1;
    Ref<UIItemIcon> itemIcon2;
    RoutineHandle m_hideCoroutine;
};

// One stage of the card: its number, its two rewards and their claim buttons.
class AwardItem : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(int stage, const PassCardStage& passCardStage, Pass_cardPopup& parentPop, bool isCurrentStage);
    void PlayEffect();

private:
    // The free reward and the VIP one are laid out alike.
    struct Side {
        Ref<Object> claimBtn;
        Ref<Object> claimedMark;
        Ref<Object> unlockEffect;
        Ref<Object> openLock;
        Ref<Object> boxBtn;
        Ref<Object> nullImg;
        Ref<UIItemIcon> itemIcon;
        Ref<AwardBoxTips> boxTips;
        int awardId = 0;
        bool isVip = false;
    };

    bool IsReached() const { return _currKeyCount >= _needCount; }
    bool IsClaimed(const Side& side) const;
    void InitView();
    void ShowAward(Side& side) const;
    void RefreshFreeClaimStateView() const { RefreshClaimStateView(free); }
    void RefreshVipClaimStateView() const { RefreshClaimStateView(vip); }
    void RefreshClaimStateView(const Side& side) const;
    void PlayClaimStateAnim();
    void Claim(const Side& side);
    void OpenBox(const Side& side) const;

    Side free;
    Side vip;
    Ref<Text> m_StageNumText;
    Ref<Text> m_EffectStageNumText;
    Ref<Image> passCardBar;
    Ref<Object> passBarEffect;
    Ref<Object> commonItem;
    Ref<Object> barDi;
    Ref<Object> barDi2;
    Ref<Object> m_OutEffect;
    Ref<Object> m_InEffect;
    Ref<Object> m_CloseEffect;

    int _needCount = 0;
    int _stageID = 0;
    const PassCardStage* _passCardStage = nullptr;
    Ref<Pass_cardPopup> _parentPop;
    bool _isCurrentStage = false;
    int _currKeyCount = 0;
};

class Pass_cardPopup : public Popup {
public:
    static constexpr std::string_view kPath = "Popups/Pass_cardPopup";
    static constexpr float ScrollBottomHeight = 200;

    void Bind(Fields& fields) override;

    // The claim rules of the card that was opened hold only while it is in force. Once it is not, this closes the
    // popup.
    bool KeepsItsCard();
    void PlayAddItem(const std::string& itemId) { Start(FlyItem(itemId)); }
    void PlayAddCoin(int count);
    void RefreshView();
    void OnCloseButtonPressed();
    // "5day" for five days and a half.
    static std::string DaysLeftText(TimeStamp endTime);

    const PassCard* Card() const { return _passCardConfig; }

    // Runs when the popup is gone.
    Callback<> closeCall;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    using Timer = std::shared_ptr<TimerManager::Timer>;

    void InitView();
    void OnDownTimer();
    Routine JumpScrollViewToItem(int index, std::function<void()> endAction);
    void PlayUnlockEffect();
    Routine FlyItem(std::string itemId);

    Ref<Text> timeLab;
    Ref<Text> targetLevelLab;
    Ref<Object> m_ScrollContent;
    TemplateName purchasableItemPrefab;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Text> m_ClaimTimes;
    Ref<Object> m_ItemIcon;
    Ref<Object> m_ItemWidget;
    Ref<UIItemIcon> m_ItemWidgetIcon;
    Ref<Text> m_ItemWidgetNum;
    Ref<ObjectPool> m_Gold_coin_Fall_pool;
    Ref<UIItemIcon> m_FlyItemIcon;
    Ref<BuyCoinsWidget> m_CoinWidget;
    Ref<Object> m_unLockFlyEffect;
    Ref<Object> m_ScrollView;

    const PassCard* _passCardConfig = nullptr;
    std::vector<Ref<AwardItem>> rows;
    int _currKeyCount = 0;
    int _CurrStageHasCount = 0;
    int _CurrStagNeedCount = 0;
    TimeStamp _endTime = 0;
    Timer _downTimer;
    RoutineHandle scrolling;
    RoutineHandle coinWidgetHiding;
    Tween itemFlight;
};

}  // namespace orbwright
