#include "features/thanksgiving/cooking_box_popup.h"

#include "engine/engine.h"
#include "features/thanksgiving/thanks_rules.h"
#include "framework/sound/sound_player.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

constexpr float kShadeAlpha = 0.859375F;
constexpr float kShadeSeconds = 0.3F;
constexpr float kFlightDelay = 0.16F;
constexpr float kFlightSeconds = 0.41F;
constexpr float kOpenSeconds = 0.7F;

}  // namespace

void CookingBoxPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("bg", bg);
    fields.Required("flyGo", flyGo);
    fields.Required("openGo", openGo);
    fields.Required("tip", tip);
    fields.Required("BuyCoinsWidget", BuyCoinsWidget);
    fields.Required("coinAdd", coinAdd);
    fields.Required("coinAddNum", coinAddNum);
    fields.Handler("OnNextBtn", [this] { OnNextBtn(); });
}

void CookingBoxPopup::OnCreate() {
    Popup::OnCreate();
    coinAdd->SetActive(false);
    openGo->SetActive(false);
    BuyCoinsWidget->Self().SetActive(false);
    tip->SetActive(false);
}

int CookingBoxPopup::Bonus() const {
    const ThanksLevelData* entry = ThanksRules::Entry(levelNum);
    return entry ? entry->Bonus : 0;
}

// The box is marked and its coins paid as it opens, in one step; what follows only shows them arriving.
void CookingBoxPopup::OnStart() {
    Popup::OnStart();
    paysHere = !ThanksRules::IsGiftOpened(levelNum);
    ThanksRules::PayGiftBox(levelNum);
    // The counter shows the balance without them until the fly counts them in.
    if (paysHere) BuyCoinsWidget->HoldBack(Bonus());
    SoundPlayer::PlaySoundFx("FlyBox");
    coinAddNum->Set(fmt::format("+{}", Bonus()));
    TweenFade(*this, bg, kShadeAlpha, kShadeSeconds).SetEase(Ease::Linear);
    flyGo->SetPosition(pos);
    flyGo->SetActive(true);
    Sequence(*this)
        .AppendInterval(kFlightDelay)
        .Append(TweenMove(*this, flyGo, openGo->Position(), kFlightSeconds))
        .AppendCallback([this] {
            flyGo->SetActive(false);
            openGo->SetActive(true);
            BuyCoinsWidget->Self().SetActive(true);
            SoundPlayer::PlaySoundFx("OpenBox");
        })
        .AppendInterval(kOpenSeconds)
        .AppendCallback([this] {
            coinAdd->SetActive(true);
            DoOut();
            GiveCoins();
        });
}

void CookingBoxPopup::DoOut() { m_tweener = coinRise.Play(*this, coinAdd); }

// The coins are in the balance already; the counter steps back by them and counts them in as they land.
void CookingBoxPopup::GiveCoins() {
    BuyCoinsWidget->FlyEndAction = {*this, [this] { tip->SetActive(true); }};
    if (paysHere) {
        BuyCoinsWidget->AddCoinEffectCall(Bonus());
    } else {
        tip->SetActive(true);
    }
}

void CookingBoxPopup::OnNextBtn() {
    if (!tip->IsActiveSelf() || IsClosing()) return;
    Close("Close");
    EndCall.CallOnce();
}

void CookingBoxPopup::OnDestroy() { KillTweensOf(Self()); }

}  // namespace orbwright
