/*
 * Lists the stages of the pass card as rows with a free and a VIP side, and pays out what the
 * player claims. The popup holds on to the card that was in force when it was created, builds one
 * row per stage and closes once the system reports a different card. A claim starts in the row,
 * which marks the stage, pays the award and has the popup show the coins or item flying. The popup
 * then refreshes its counters and scrolls to the stage that is current now. Claimed stages are
 * asked of PassCardSystem rather than kept in the rows.
 */
#include "features/pass_card/pass_card_popup.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "features/pass_card/pass_card_system.h"
#include "framework/config/configuration.h"
#include "framework/pools/object_pool.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"
#include "framework/rewards/reward_views.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/progress_bars.h"
#include "levelscreen/popups/box_claims.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "services/analytics/report_events.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

constexpr std::string_view kCloseAnimation = "DX_Pass_cardPopup_Close";

constexpr float kTipsSeconds = 2;
constexpr float kClaimButtonsDelay = 1.3F;
constexpr float kCurrentRowDelay = 1;

constexpr float kScrollSeconds = 0.2F;
constexpr float kUnlockEffectSeconds = 1.5F;
constexpr float kBarFillSeconds = 0.5F;

constexpr float kItemFlySeconds = 0.4F;
constexpr float kItemFlyScale = 0.55F;
constexpr float kLandingSeconds = 0.2F;
constexpr float kBumpScale = 0.95F;
constexpr float kBumpSeconds = 0.1F;
constexpr float kItemWidgetLingerSeconds = 1;
constexpr float kCoinFlyDelay = 0.2F;
constexpr float kCoinWidgetLingerSeconds = 1.5F;

// An id of zero or less stands for a side without an award, so callers have to expect null.
const AwardCfg* FindAward(int id) { return id > 0 ? Config().awards.GetAwardCfg(id) : nullptr; }

// A stage with an award waiting comes before the one being worked on. A negative result from the
// first call means that none is waiting.
int CurrentStageOf(const PassCard* card) {
    const int stage = PassCardSystem::GetCurrentAwardStage(card);
    return stage >= 0 ? stage : PassCardSystem::GetCurrentStage(card);
}

}  // namespace

void AwardBoxTips::Bind(Fields& fields) {
    fields.Required("itemIcon1", itemIcon1);
    fields.Required("itemIcon2", itemIcon2);
}

// Fills the two icons by the kind of award: none for a single one, the first two items when there
// are no coins, otherwise the coins and the first item. An award of 500 coins and three items thus
// shows the coins and one item.
void AwardBoxTips::Show(const AwardCfg& cfg) {
    Self().SetActive(true);
    const auto showOrHide = [](const Ref<UIItemIcon>& icon, const ItemModel* line) {
        icon->Self().SetActive(line != nullptr);
        if (line != nullptr) icon->SetView(*line);
    };
    const ItemModel* first = cfg.item.empty() ? nullptr : &cfg.item[0];
    if (cfg.IsSingle()) {
        showOrHide(itemIcon1, nullptr);
        showOrHide(itemIcon2, nullptr);
    } else if (cfg.CoinNum <= 0) {
        showOrHide(itemIcon1, first);
        showOrHide(itemIcon2, cfg.item.size() > 1 ? &cfg.item[1] : nullptr);
    } else {
        itemIcon1->Self().SetActive(true);
        itemIcon1->SetCoin(cfg.CoinNum);
        showOrHide(itemIcon2, first);
    }
    // Each call gets its full two seconds. Without the stop, a second press after 1.5 seconds
    // would be hidden by the first wait half a second later.
    m_hideCoroutine.Stop();
    m_hideCoroutine = After(kTipsSeconds, [this] { Self().SetActive(false); });
}

// Rows

void AwardItem::Bind(Fields& fields) {
    // Both sides use the same structure under different field names, so the methods below are
    // written once and take the side they work on.
    fields.Required("buyBtn", free.claimBtn);
    fields.Required("vipBtn", vip.claimBtn);
    fields.Required("m_StageNumText", m_StageNumText);
    fields.Required("m_EffectStageNumText", m_EffectStageNumText);
    fields.Required("isClaim", free.claimedMark);
    fields.Required("isVipClaim", vip.claimedMark);
    fields.Required("m_FreeUnlockEffect", free.unlockEffect);
    fields.Required("m_VipUnlockEffect", vip.unlockEffect);
    fields.Required("m_FreeOpenLock", free.openLock);
    fields.Required("m_VipOpenLock", vip.openLock);
    fields.Required("passCardBar", passCardBar);
    fields.Required("passBarEffect", passBarEffect);
    fields.Required("commonItem", commonItem);
    fields.Required("barDi", barDi);
    fields.Required("barDi2", barDi2);
    fields.Required("commonBoxBtn", free.boxBtn);
    fields.Required("vipBoxBtn", vip.boxBtn);
    fields.Required("m_CommonNullImg", free.nullImg);
    fields.Required("m_VipNullImg", vip.nullImg);
    fields.Required("freeItemIcon", free.itemIcon);
    fields.Required("vipItemIcon", vip.itemIcon);
    fields.Required("m_FreeAwardBoxTips", free.boxTips);
    fields.Required("m_VipAwardBoxTips", vip.boxTips);
    fields.Required("m_OutEffect", m_OutEffect);
    fields.Required("m_InEffect", m_InEffect);
    fields.Required("m_CloseEffect", m_CloseEffect);
    fields.Handler("OnClaim", [this] { Claim(free); });
    fields.Handler("OnVipCaim", [this] { Claim(vip); });
    fields.Handler("OpenFreeBox", [this] { OpenBox(free); });
    fields.Handler("OpenVipBox", [this] { OpenBox(vip); });
}

// Stages count from 1. The row keeps a pointer to its stage, so the card's list must stay in place
// as long as the row lives. InitView comes last because it draws from the values set here.
void AwardItem::Init(int stage, const PassCardStage& passCardStage, Pass_cardPopup& parentPop, bool isCurrentStage) {
    _stageID = stage;
    _passCardStage = &passCardStage;
    _parentPop = parentPop;
    _isCurrentStage = isCurrentStage;
    free.awardId = passCardStage.CommonAwardId;
    vip.awardId = passCardStage.VipAwardId;
    vip.isVip = true;
    _needCount = PassCardSystem::GetStageKeyCountByStage(stage);
    _currKeyCount = Store().GetInt(ItemKey::PASS_CARD_KEY);
    InitView();
}

bool AwardItem::IsClaimed(const Side& side) const {
    return side.isVip ? PassCardSystem::IsCompleteVipStage(_stageID) : PassCardSystem::IsCompleteFreeStage(_stageID);
}

void AwardItem::InitView() {
    passBarEffect->SetActive(false);
    m_CloseEffect->SetActive(false);
    m_OutEffect->SetActive(false);
    ShowAward(free);
    ShowAward(vip);
    RefreshFreeClaimStateView();
    RefreshVipClaimStateView();
    // Has to follow the two refreshes, since it hides the claim buttons that they have just shown
    // and brings them back after the delay.
    PlayClaimStateAnim();
    m_StageNumText->Set(_stageID);
    m_EffectStageNumText->Set(_stageID);
    // The bar of a row is either full or empty. Progress within a stage is shown by the popup's
    // own bar.
    passCardBar->fill = IsReached() ? 1 : 0;
    barDi->SetActive(IsReached());
    barDi2->SetActive(!IsReached());
    PlayEffect();
}

// One of three views applies: the empty image without an award, the box button for an award of
// several parts, or the icon for a single one.
void AwardItem::ShowAward(Side& side) const {
    const AwardCfg* const award = FindAward(side.awardId);
    side.nullImg->SetActive(award == nullptr);
    const bool isSingle = award != nullptr && award->IsSingle();
    side.boxBtn->SetActive(award != nullptr && !isSingle);
    side.itemIcon->Self().SetActive(isSingle);
    // This object belongs to the free side. Without the check, the VIP side, drawn second, would
    // overwrite its state.
    if (!side.isVip) commonItem->SetActive(isSingle);
    if (!isSingle) return;
    if (award->CoinNum > 0) {
        side.itemIcon->SetCoin(award->CoinNum);
    } else if (!award->item.empty()) {
        side.itemIcon->SetView(award->item.front());
    }
}

void AwardItem::RefreshClaimStateView(const Side& side) const {
    const bool hasAward = side.awardId > 0;
    const bool claimed = IsClaimed(side);
    // A claim needs all three: the stage is reached, the side has an award, and it has not been
    // taken. The unlock effect below depends on the first alone.
    const bool offered = IsReached() && hasAward && !claimed;
    side.claimBtn->SetActive(offered);
    side.unlockEffect->SetActive(!IsReached());
    side.claimedMark->SetActive(IsReached() && hasAward && claimed);
    if (offered) side.openLock->SetActive(true);
}

// The claim buttons come in a moment after the row.
void AwardItem::PlayClaimStateAnim() {
    if (!IsReached()) return;
    for (Side* side : {&free, &vip}) {
        if (IsClaimed(*side)) continue;
        side->claimBtn->SetActive(false);
        // The state is asked again when the wait is over, because the side may have been claimed
        // by then. The captured pointer leads into this row.
        After(kClaimButtonsDelay,
              [this, side] { side->claimBtn->SetActive(IsReached() && side->awardId > 0 && !IsClaimed(*side)); });
    }
}

void AwardItem::PlayEffect() {
    if (!_parentPop) return;
    if (_stageID == CurrentStageOf(_parentPop->Card())) {
        After(kCurrentRowDelay, [this] {
            // A claim in the meantime may have moved the current stage on.
            if (!_parentPop || _stageID != CurrentStageOf(_parentPop->Card())) return;
            m_InEffect->SetActive(true);
            m_CloseEffect->SetActive(true);
        });
        return;
    }
    // The leaving effect is for a row that was highlighted until now, so this test has to come
    // before the next line switches the highlight off.
    if (m_InEffect->IsActiveSelf()) m_OutEffect->SetActive(true);
    m_InEffect->SetActive(false);
}

void AwardItem::Claim(const Side& side) {
    const AwardCfg* const award = FindAward(side.awardId);
    // KeepsItsCard stands last because it closes the popup when the card has changed. A side
    // without an award, or one already claimed, returns before that can happen.
    if (award == nullptr || IsClaimed(side) || !_parentPop || !_parentPop->KeepsItsCard()) return;
    Pass_cardPopup& popup = *_parentPop;
    if (side.isVip) {
        // The stage is marked before anything is paid, so another press finds it claimed and stops
        // at the check above.
        PassCardSystem::SetVipStageComplete(_stageID);
    } else {
        PassCardSystem::SetFreeStageComplete(_stageID);
    }
    Player().PassCardClaimTimes.SetValue(Player().PassCardClaimTimes.Value() + 1);
    if (!award->IsSingle()) {
        // The box pays in the frame of the claim; what it shows after that is only show.
        BoxClaims::OpenBox(*popup.ParentScreen, side.isVip ? PlayBoxType::Goal : PlayBoxType::Default, *award,
                           side.claimBtn->Position());
    } else if (award->CoinNum <= 0) {
        if (!award->item.empty()) popup.PlayAddItem(award->item.front().ItemID);
        AwardSystem::GiveAward(award->id);
    } else {
        // The coins are given before the flight is set up, because PlayAddCoin works its starting
        // value back from a balance that already holds them.
        AwardSystem::GiveAward(award->id);
        popup.PlayAddCoin(award->CoinNum);
    }
    RefreshClaimStateView(side);
    // The claim may have moved the current stage on, so the row's highlight is decided again
    // before the popup scrolls to the new one.
    PlayEffect();
    popup.RefreshView();
    (side.isVip ? Click_Traffic_Permit_Vip : Click_Traffic_Permit_Common)(_needCount).Track();
}

void AwardItem::OpenBox(const Side& side) const {
    if (const AwardCfg* const award = FindAward(side.awardId)) side.boxTips->Show(*award);
}

// The popup

void Pass_cardPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("timeLab", timeLab);
    fields.Required("targetLevelLab", targetLevelLab);
    fields.Required("m_ScrollContent", m_ScrollContent);
    fields.Required("purchasableItemPrefab", purchasableItemPrefab);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_ClaimTimes", m_ClaimTimes);
    fields.Required("m_ItemIcon", m_ItemIcon);
    fields.Required("m_ItemWidget", m_ItemWidget);
    fields.Required("m_ItemWidgetIcon", m_ItemWidgetIcon);
    fields.Required("m_ItemWidgetNum", m_ItemWidgetNum);
    fields.Required("m_Gold_coin_Fall_pool", m_Gold_coin_Fall_pool);
    fields.Required("m_FlyItemIcon", m_FlyItemIcon);
    fields.Required("m_CoinWidget", m_CoinWidget);
    fields.Required("m_unLockFlyEffect", m_unLockFlyEffect);
    fields.Required("m_ScrollView", m_ScrollView);
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

void Pass_cardPopup::OnCreate() {
    Popup::OnCreate();
    // The card is remembered by its address, which KeepsItsCard later compares with the one in
    // force.
    _passCardConfig = PassCardSystem::GetPassCard();
    _endTime = PassCardSystem::GetEndTime();
    if (_passCardConfig == nullptr) Close(kCloseAnimation);
}

void Pass_cardPopup::OnStart() {
    Popup::OnStart();
    // Without a card there is nothing to draw, and the popup is on its way out.
    if (_passCardConfig == nullptr) return;
    InitView();
    RefreshView();
}

void Pass_cardPopup::OnDestroy() {
    // The timer exists only if InitView ran, which it does not without a card.
    if (_downTimer) std::exchange(_downTimer, {})->Stop();
    closeCall.CallOnce();
}

// More than a question: when the card is gone or another is in force, it closes the popup, so
// callers have to stop on false.
bool Pass_cardPopup::KeepsItsCard() {
    if (_passCardConfig != nullptr && PassCardSystem::GetPassCard() == _passCardConfig) return true;
    Close(kCloseAnimation);
    return false;
}

std::string Pass_cardPopup::DaysLeftText(TimeStamp endTime) {
    // The end lies ahead, so the difference is negative, and the division cuts towards zero. With
    // 2.5 days left, -216000 / 86400 gives -2, shown as "2day"; less than a day shows as "0day".
    const TimeStamp days = (DateUtil::ToDataTimeToLong() - endTime) / kSecondsPerDay;
    return fmt::format("{}day", days < 0 ? -days : days);
}

void Pass_cardPopup::InitView() {
    m_CoinWidget->Self().SetActive(false);
    const int current = CurrentStageOf(_passCardConfig);
    int stage = 0;
    for (const PassCardStage& passCardStage : _passCardConfig->Stages) {
        ++stage;
        const Ref<Object> rowObject = Instantiate(purchasableItemPrefab.name, m_ScrollContent);
        rowObject->SetName(fmt::format("Stage{}", stage));
        const Ref<AwardItem> row = rowObject->Get<AwardItem>();
        row->Init(stage, passCardStage, *this, stage == current);
        rows.push_back(row);
    }
    // An empty object below the last row, whose height lets the list scroll that much further.
    Object::Create("bannerReserveSize", m_ScrollContent)->SetSize({0, ScrollBottomHeight});
    // Called once by hand, so that the text is there before the timer's first tick.
    OnDownTimer();
    _downTimer = TimerManager::Instance().CreateTimer(1, {*this, [this] { OnDownTimer(); }}, TimerType::RealTime, true);
    _downTimer->Start();
}

void Pass_cardPopup::OnDownTimer() {
    if (!KeepsItsCard()) return;
    timeLab->Set(DaysLeftText(_endTime));
}

// Redraws the header and scrolls to the stage that matters now. It runs on start and after each
// claim, so it has to work with rows that are already in use.
void Pass_cardPopup::RefreshView() {
    _CurrStageHasCount = 0;
    _currKeyCount = Store().GetInt(ItemKey::PASS_CARD_KEY);
    m_ClaimTimes->Set(Player().PassCardClaimTimes.Value());
    int stage = PassCardSystem::GetCurrentAwardStage(_passCardConfig);
    const bool claimable = stage >= 0;
    if (!claimable) stage = PassCardSystem::GetCurrentStage(_passCardConfig);
    // A stage outside the list leaves the text, the bar and the scroll position as they were.
    if (stage < 1 || stage > std::ssize(_passCardConfig->Stages)) return;

    _CurrStagNeedCount = _passCardConfig->Stages[static_cast<std::size_t>(stage - 1)].UnlockKeyCount;
    // Turns the total of keys into progress within the stage. With 12 keys held, 15 as the stage's
    // total and 5 as its own need, 12 - 15 + 5 = 2, shown as "2/5". With 20 keys the result of 10
    // is cut to 5.
    _CurrStageHasCount = std::min(_currKeyCount - PassCardSystem::GetStageKeyCountByStage(stage) + _CurrStagNeedCount,
                                  _CurrStagNeedCount);
    // An earlier scroll still on its way would pull the list elsewhere and run its own end action.
    scrolling.Stop();
    scrolling = Start(JumpScrollViewToItem(stage - 1, [this, claimable] {
        if (claimable) PlayUnlockEffect();
    }));
    targetLevelLab->Set(fmt::format("{}/{}", _CurrStageHasCount, _CurrStagNeedCount));

    const float value = _CurrStagNeedCount > 0
                            ? Clamp01(static_cast<float>(_CurrStageHasCount) / static_cast<float>(_CurrStagNeedCount))
                            : 1.0F;
    if (claimable) {
        m_ProgressBar->SetPercentage(0);
        // Fills from zero over half a second when the stage is complete; any other value is set at
        // once.
        m_ProgressBar->SetPercentage(value, value == 1 ? kBarFillSeconds : 0);
    } else {
        m_ProgressBar->SetPercentage(value);
    }
}

Routine Pass_cardPopup::JumpScrollViewToItem(int index, std::function<void()> endAction) {
    // The list lays its rows out in the frame after they are made.
    co_await NextFrame();
    // Leaves without calling endAction, so no unlock effect plays for a row that does not exist.
    if (index < 0 || index >= std::ssize(rows)) co_return;
    const Ref<AwardItem>& row = rows[static_cast<std::size_t>(index)];
    row->PlayEffect();
    const Object& item = row->Self();
    // The row's top edge, from its pivot: at y -300 with pivot 0.5 and height 200 it is -300 + 100
    // = -200, so the content moves up by 200.
    const float rowTop = item.LocalPosition().y + (1 - item.Pivot().y) * item.Size().y;
    // How far the content can move before its end shows, or zero when it is shorter than the view.
    // With a room of 150, the target of 200 above becomes 150.
    const float room = std::max(m_ScrollContent->Size().y - m_ScrollView->Size().y, 0.0F);
    const float target = std::clamp(-rowTop, 0.0F, room);
    TweenAnchoredMove(*this, m_ScrollContent, {0, target}, kScrollSeconds).SetEase(Ease::Linear);
    // Twice the scroll time, so the list has been at rest for a moment before the end action
    // plays.
    co_await Seconds(2 * kScrollSeconds);
    endAction();
}

void Pass_cardPopup::PlayUnlockEffect() {
    m_unLockFlyEffect->SetLocalPosition(Vec2(0));
    m_unLockFlyEffect->SetActive(true);
    SoundPlayer::PlaySoundFx("unlock");
    After(kUnlockEffectSeconds, [this] { m_unLockFlyEffect->SetActive(false); });
}

// The id is taken by value because the routine goes on after its caller has returned, when a
// reference could point to a string that is gone.
Routine Pass_cardPopup::FlyItem(std::string itemId) {
    m_ItemWidget->SetActive(true);
    // The previous flight left the icon hidden, shrunk to 0.55 and at the widget, so all three are
    // reset.
    m_ItemIcon->SetActive(true);
    m_ItemIcon->SetScale(1);
    m_ItemIcon->SetLocalPosition(Vec2(0));
    m_FlyItemIcon->SetView(itemId, 1);
    m_ItemWidgetIcon->SetView(itemId, AwardSystem::StockOf(itemId));
    m_ItemWidgetNum->Set(AwardSystem::StockOf(itemId));
    co_await NextFrame();

    // Two flights would move the same icon, so a new one ends the one before.
    itemFlight.Kill();
    itemFlight =
        Sequence(*this)
            .Append(TweenMove(*this, m_ItemIcon, m_ItemWidgetIcon->Self().Position(), kItemFlySeconds)
                        .SetEase(Ease::Linear))
            .Join(TweenScale(*this, m_ItemIcon, kItemFlyScale, kItemFlySeconds).SetEase(Ease::Linear))
            .AppendCallback([this, itemId] {
                m_ItemIcon->SetActive(false);
                m_Gold_coin_Fall_pool->GetAtFor(*this, m_ItemWidgetIcon->Self().Position(), kLandingSeconds);
                // A short dip on landing: down to 0.95 and back to 1, a tenth of a second each
                // way.
                TweenScale(*this, m_ItemWidget, kBumpScale, kBumpSeconds).SetEase(Ease::Linear).OnComplete([this] {
                    TweenScale(*this, m_ItemWidget, 1, kBumpSeconds).SetEase(Ease::Linear);
                });
                // The stock is read again on landing, so the number includes what has been added
                // since the flight was set up.
                m_ItemWidgetNum->Set(AwardSystem::StockOf(itemId));
            });
    // Counted from the start of the flight: 0.4 seconds in the air and one more for the new number
    // to be seen.
    co_await Seconds(kItemFlySeconds + kItemWidgetLingerSeconds);
    m_ItemWidget->SetActive(false);
}

// The counter is told where the balance stands, so that it ends on it whatever it showed before; and a claim made
// while it is still up keeps it up.
void Pass_cardPopup::PlayAddCoin(int count) {
    coinWidgetHiding.Stop();
    m_CoinWidget->Self().SetActive(true);
    After(kCoinFlyDelay, [this, count] {
        if (!m_CoinWidget) return;
        // The hiding is timed from the end of the flight and kept in coinWidgetHiding, so that the
        // next claim can stop it.
        m_CoinWidget->FlyEndAction = {*this, [this] {
                                          coinWidgetHiding = After(kCoinWidgetLingerSeconds,
                                                                   [this] { m_CoinWidget->Self().SetActive(false); });
                                      }};
        // The balance already holds the coins, so the count is taken off for the starting value:
        // with 1200 after a claim of 200, the counter starts at 1000.
        m_CoinWidget->AddCoinEffectCall(count, Player().GetCoins() - count);
    });
}

void Pass_cardPopup::OnCloseButtonPressed() {
    SccessiveVctoryManager& streak = SccessiveVctoryManager::GetInstanse();
    // Raised before the number is set to zero below, since the event carries it. The event after
    // it makes the hub's button check its red point again.
    EventManager::RaiseEvent(CoinParticlesEvent{streak.GetCoinParticlesNum()});
    EventManager::RaiseEvent(UpdataPassCarEvent{});
    streak.SetCoinParticlesNum(0);
    Close(kCloseAnimation);
}

}  // namespace orbwright
