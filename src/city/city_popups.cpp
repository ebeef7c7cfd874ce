#include "city/city_popups.h"

#include "city/dragon_panel.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "framework/popups/base_screen.h"
#include "framework/rewards/reward_views.h"
#include "framework/widgets/small_widgets.h"
#include "services/ads/ads_system.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

constexpr float kCloseDelay = 1;

}  // namespace

void CityAwardTips::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("coinAdd", coinAdd);
    fields.Required("coinAddNum", coinAddNum);
    fields.Required("CoinWidget", CoinWidget);
    fields.Required("daojv1", daojv1);
    fields.Required("daojv2", daojv2);
    fields.Handler("OnClosePop", [this] { OnClosePop(); });
}

void CityAwardTips::SetAnimatorType(int coinNum, int /*itemNum*/) {
    coinAdd->SetActive(false);
    coinAddNum->Set(fmt::format("x{}", coinNum));
    targetCoin = coinNum;
    daojv1->Self().SetActive(true);
    daojv2->Self().SetActive(true);
}

void CityAwardTips::ShowItems(const std::vector<ItemModel>& lines) const {
    const std::array icons{daojv1, daojv2};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (i < lines.size()) icons[i]->SetView(lines[i]);
        icons[i]->Self().SetActive(i < lines.size());
    }
}

void CityAwardTips::OnClosePop() {
    // One answer at a time: a second tap while the first is asked would ask for a second advert.
    if (std::exchange(asking, true)) return;
    AdsSystem::PlayRandomAds({*this, [this](bool /*shown*/) {
                                  asking = false;
                                  if (!std::exchange(btnLock, false)) return;
                                  // The coins are already in the balance: with none there is nothing to count in.
                                  if (targetCoin <= 0) return ClosePop();
                                  DoOut();
                                  coinAdd->SetActive(true);
                                  CoinWidget->Self().SetActive(true);
                                  CoinWidget->FlyEndAction = {*this, [this] { ClosePop(); }};
                                  CoinWidget->AddCoinEffectCall(targetCoin);
                              }});
}

void CityAwardTips::DoOut() {
    coinRise.Play(*this, coinAdd);
    // The items go once the coins have popped.
    After(coinRise.showTime + coinRise.toSmallTime, [this] {
        daojv1->Self().SetActive(false);
        daojv2->Self().SetActive(false);
    });
}

void CityAwardTips::ClosePop() { Start(AutoKill()); }

Routine CityAwardTips::AutoKill() {
    co_await Seconds(kCloseDelay);
    CoinWidget->Self().SetActive(false);
    coinAdd->SetActive(false);
    btnLock = true;
    Close();
    call.CallOnce();
}

void CityDataPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Handler("OnClickClose", [this] { OnClickClose(); });
}

void GuideCityBuildPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("hand", hand);
    fields.Required("Mask", Mask);
    fields.Handler("ClickTarget", [this] { ClickTarget(); });
}

void GuideCityBuildPop::OpenGuide(BaseScreen& baseScreen, orbwright::GuideStep curStep, orbwright::GuideStep nextStep,
                                  const Ref<Object>& target) {
    if (TempData().GuideStep != curStep) return;
    baseScreen.OpenPopup<GuideCityBuildPop>("Popups/GuideCityBuildPop", [&target, curStep](GuideCityBuildPop& guide) {
        guide.Init(target);
        guide.GuideStep = curStep;
    });
    TempData().GuideStep = nextStep;
}

void GuideCityBuildPop::Init(const Ref<Object>& target) {
    hand->SetPosition(Vec2(target->Position()));
    LetGoOfTarget();
    Target = target;
    TargetBtn = target->Get<Control>();
    if (!TargetBtn) TargetBtn = target->Add<Button>();
    // Held by this overlay, so that the hook ends with it at the latest.
    TargetBtn->onClick.Connect(*this, [this] { ClickTarget(); });
    Mask->SetHollowOutArea(TappableArea(target));
    Mask->ForceUpdate();
}

void GuideCityBuildPop::OnLateUpdate() {
    if (!Target) return;
    hand->SetPosition(Vec2(Target->Position()));
    Mask->ForceUpdate();
    // Whatever lies over the target, whether it opened before the overlay or since and on whichever layer, the
    // overlay stands aside for it.
    const bool shown = IsUncovered(*Target, GraphicsInOrder());
    for (const Ref<Object>& part : {hand, Ref<Object>(&Mask->Self())}) {
        if (part->IsActiveSelf() != shown) part->SetActive(shown);
    }
}

// A target without a size of its own, such as a character, is tapped where its hit area lies.
Ref<Object> GuideCityBuildPop::TappableArea(const Ref<Object>& target) {
    if (target->Size() != Vec2(0)) return target;
    const Ref<HitArea> hit = target->GetInChildren<HitArea>();
    return hit ? Ref<Object>(&hit->Self()) : target;
}

void GuideCityBuildPop::LetGoOfTarget() {
    if (TargetBtn) TargetBtn->onClick.Disconnect(*this);
}

void GuideCityBuildPop::ClickTarget() {
    LogDebug("Guide overlay tapped at step {}", static_cast<int>(GuideStep));
    LetGoOfTarget();
    Close();
}

void CityBuildPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Optional("pop", pop);
    fields.Handler("OnCloseClick", [this] { OnCloseClick(); });
}

void CityBuildPop::OnStart() {
    Popup::OnStart();
    if (!pop) pop = Self().GetInChildren<CityBuildDragonPop>();
    if (pop) pop->ParentScreen = ParentScreen;
}

void CityBuildPop::OnCloseClick() {
    Close();
    CloseCall.CallOnce();
}

}  // namespace orbwright
