/*
 * Plays what a win adds to the pig, and offers the pig's content for sale. In the first popup
 * SetStar stores the counts and draws the starting state, OnOpenComplete picks the clip, and the
 * handlers called from the clips then move the counter, the pig and the gain label until
 * ClosePopup ends it. In the second, the pig's total is read on creation for the offer and again
 * on start for the view. Its exits all pass through CloseWith, which reports how the popup was
 * left before it closes.
 */
#include "features/gold_pig/gold_pig_popups.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/motion/rig.h"
#include "framework/config/configuration.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/progress_bars.h"
#include "services/network.h"

namespace orbwright {
namespace {

constexpr float kCountSeconds = 1.8F;
constexpr Vec2 kCoinGainAt{-177, 317};
constexpr std::string_view kPigPopupClosing = "DX_DX_BuyCarryPopup_Close";

}  // namespace

void GetCoinPigStarPopUp::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("yellowStar", yellowStar);
    fields.Required("blueStar", blueStar);
    fields.Required("startList", startList);
    fields.Required("startFlyCoinList", startFlyCoinList);
    fields.Required("NotFullEffect", NotFullEffect);
    fields.Required("FullEffect", FullEffect);
    fields.Required("coinAdd", coinAdd);
    fields.Required("coinAddNum", coinAddNum);
    fields.Required("closeButton", closeButton);
    fields.Required("coinNumText", coinNumText);
    fields.Required("pig", pig);
    label.Bind(fields);
    fields.Handler("OnOpenComplete", [this] { OnOpenComplete(); });
    fields.Handler("PlayCoinNumChange", [this] { PlayCoinNumChange(); });
    fields.Handler("PlayCoinFly", [this] { PlayCoinFly(); });
    fields.Handler("PlayAnimCompelete", [this] { PlayAnimCompelete(); });
    fields.Handler("OnStarLanded", [this] { OnStarLanded(); });
    fields.Handler("ClosePopup", [this] { ClosePopup(); });
}

// Hides what later steps bring in: the button waits for OnOpenComplete, the gain label for
// PlayCoinFly, the effects and flying coins for SetStar. SetStar therefore has to come after this,
// or what it switched on would be hidden again.
void GetCoinPigStarPopUp::OnCreate() {
    Popup::OnCreate();
    coinAdd->SetActive(false);
    closeButton->SetActive(false);
    NotFullEffect->SetActive(false);
    FullEffect->SetActive(false);
    for (const Ref<Object>& coin : startFlyCoinList) coin->SetActive(false);
}

// Draws the stars as they stand after the win but the coin number as it stood before, because
// PlayCoinNumChange counts that up later. Going from 1 star to 3 colours the stars at 0, 1 and 2
// yellow, and only the coins at 1 and 2 are set to fly. The coin list is read with the index of
// the star list, so it needs at least as many entries.
void GetCoinPigStarPopUp::SetStar(int oldStarNum, int newStarNum, int oldCoins, int newCoins) {
    curOldStarNum = oldStarNum;
    curNewStarNum = newStarNum;
    oldCoinNum = oldCoins;
    newCoinNum = newCoins;
    // Equal totals mean that the pig gains nothing, which selects another opening clip here and
    // another closing clip in ClosePopup.
    isTanchuAnim = oldCoins == newCoins;
    curCalueShowValue = static_cast<float>(oldCoins);
    coinNumText->Set(oldCoins);
    for (int i = 0; i < std::ssize(startList); ++i) {
        startList[i]->sprite = i < newStarNum ? yellowStar : blueStar;
        startFlyCoinList[i]->SetActive(oldStarNum <= i && i < newStarNum);
    }
    const bool full = GoldPig::IsFull(newCoins);
    NotFullEffect->SetActive(!full);
    FullEffect->SetActive(full);
    // A pig that was full before the win shows it from the start. One that only fills up now
    // changes its loop in OnStarLanded or PlayCoinFly, which look at the new total.
    if (GoldPig::IsFull(oldCoins)) pig->Loop("pig_full");
}

void GetCoinPigStarPopUp::OnOpenComplete() {
    closeButton->SetActive(true);
    animator->speed = 1;
    SoundPlayer::PlaySoundFx("58");
    const int number = GoldPig::StarAnimationNumber(curOldStarNum, curNewStarNum);
    animator->Play(fmt::format("{}_{}", isTanchuAnim ? "DX_GetCoinPigStarPopUp4" : "DX_GetCoinPigStarPopUp2", number));
}

void GetCoinPigStarPopUp::PlayCoinNumChange() {
    SoundPlayer::PlaySoundFx("59");
    isCaluNum = true;
    countTween = TweenValue(*this, static_cast<float>(oldCoinNum), static_cast<float>(newCoinNum), kCountSeconds,
                            [this](float value) {
                                curCalueShowValue = value;
                                // The tween runs on fractions while the text takes whole coins, so
                                // 10.6 shows as 11. The stored value keeps the fraction.
                                coinNumText->Set(static_cast<int>(std::lround(value)));
                            })
                     .SetEase(Ease::Linear);
}

void GetCoinPigStarPopUp::PlayCoinFly() {
    pig->PlayOnce("pig_happy");
    // The loop is queued behind the one-shot clip, so the pig settles into the right pose once
    // that has played.
    pig->QueueLoop(GoldPig::IsFull(newCoinNum) ? "pig_full" : "pig_idle");
    coinAdd->SetActive(true);
    // The end of the label is one of several ways to close the popup, next to the end of the clip
    // and the button. Whichever comes first wins, as ClosePopup acts once.
    labelTween = label.Play(*this, coinAdd, coinAddNum, kCoinGainAt, newCoinNum - oldCoinNum).OnComplete([this] {
        ClosePopup();
    });
}

void GetCoinPigStarPopUp::OnStarLanded() const {
    pig->PlayOnce("pig_catch");
    pig->QueueLoop(GoldPig::IsFull(newCoinNum) ? "pig_full" : "pig_idle");
}

void GetCoinPigStarPopUp::ClosePopup() {
    // The exchange sets the flag and returns its old value, so a second caller leaves here. The
    // flag is set before the tweens are killed, and a label that completes from now on changes
    // nothing.
    if (std::exchange(m_isClosed, true)) return;
    labelTween.Kill();
    KillTweensOf(*coinAdd);
    Close(isTanchuAnim ? "DX_GetCoinPigStarPopUp5" : "DX_GetCoinPigStarPopUp3");
    closeCall.CallOnce();
}

void GoldPigOpenPopUp::Bind(Fields& fields) {
    PackagePopup::Bind(fields);
    fields.Required("PigCoinNumText", PigCoinNumText);
    fields.Required("TipNotFull", TipNotFull);
    fields.Required("progressUnlockValue", progressUnlockValue);
    fields.Required("progressFullValue", progressFullValue);
    fields.Required("TipFull", TipFull);
    fields.Required("PigNotFull", PigNotFull);
    fields.Required("PigFull", PigFull);
    fields.Required("Effect1", Effect1);
    fields.Required("Effect2", Effect2);
    fields.Required("progressArea", progressArea);
    fields.Required("BtnOk", BtnOk);
    fields.Required("BtnBuy", BtnBuy);
    fields.Required("progress2NotComp", progress2NotComp);
    fields.Required("progress2Comp", progress2Comp);
    fields.Required("progress", progress);
    fields.Required("unlockMark", unlockMark);
    // Optional, as the member already has a width of 592 to fall back on.
    fields.Optional("barWidth", barWidth);
    // Neither leaves while the store has yet to answer.
    fields.Handler("OnClickOk", [this] {
        if (!IsAwaitingStore() && !IsClosing()) OnClickOk();
    });
    fields.Handler("OnClosePopup", [this] {
        if (!IsAwaitingStore() && !IsClosing()) OnClosePopup();
    });
    fields.Handler("HaveNetWork", [this] { HaveNetWork(); });
}

void GoldPigOpenPopUp::OnCreate() {
    PackagePopup::OnCreate();
    CoinOffer pig;
    // Assigns just the Offer part of the configured package. The number of coins is not taken from
    // there but from what the pig holds, in the next line.
    static_cast<Offer&>(pig) = Config().game.GoldPigPackage;
    pig.CoinNum = Player().GetGoldPigTotalCoinNum();
    Sell(pig, {});
}

void GoldPigOpenPopUp::OnStart() {
    PackagePopup::OnStart();
    // Both limits have to be read before the view is drawn, since FractionOfFull divides by
    // fullValue.
    unLockValue = Config().game.GoldPigCoinUnlockValue;
    fullValue = Config().game.GoldPigCoinFullValue;
    curValue = Player().GetGoldPigTotalCoinNum();
    isUnLock = GoldPig::CanBuy(curValue);
    isFull = GoldPig::IsFull(curValue);

    PigCoinNumText->Set(curValue);
    TipNotFull->Set(fmt::format("Win levels and collect {0} or more coins to buy it !", unLockValue));
    TipNotFull->Self().SetActive(!isFull);
    for (const Ref<Object>& part : {TipFull, Effect2, PigFull}) part->SetActive(isFull);
    for (const Ref<Object>& part : {Effect1, PigNotFull, progressArea}) part->SetActive(!isFull);
    progressUnlockValue->Set(unLockValue);
    progressFullValue->Set(fullValue);
    progress->SetPercentage(FractionOfFull(curValue));
    // The mark's position is counted from the middle of the bar, hence the half taken off. An
    // unlock value of 150 with a full value of 600 and a width of 592 gives (0.25 - 0.5) * 592 =
    // -148.
    unlockMark->SetAnchoredPosition({(FractionOfFull(unLockValue) - 0.5F) * barWidth, 0});
    for (const Ref<Object>& part : {BtnOk, progress2NotComp}) part->SetActive(!isUnLock);
    for (const Ref<Object>& part : {BtnBuy, progress2Comp}) part->SetActive(isUnLock);
}

void GoldPigOpenPopUp::OnClickOk() { CloseWith(GoldPigPopUpCloseType::OpenStartGame, 0); }

void GoldPigOpenPopUp::OnClosePopup() { CloseWith(GoldPigPopUpCloseType::Default, 0); }

float GoldPigOpenPopUp::FractionOfFull(int coins) const {
    // A full value of zero or less counts as a full bar, which also avoids the division. More
    // coins than the full value stay at 1.
    return fullValue > 0 ? Clamp01(static_cast<float>(coins) / static_cast<float>(fullValue)) : 1.F;
}

bool GoldPigOpenPopUp::HaveNetWork() const {
    if (NetWorkTool::HaveNetWork()) return true;
    ParentScreen->OpenPopup("Popups/CutOffNetPop");
    return false;
}

void GoldPigOpenPopUp::OnClickBuy() {
    // The order matters: HaveNetWork opens a popup when there is no connection, and that should
    // not happen for a pig that cannot be bought yet.
    if (!isUnLock || !HaveNetWork()) return;
    PackagePopup::OnClickBuy();
}

// The coins leave the pig and reach the balance in the same frame, so that they are stored together; the hub only
// shows them flying in later.
void GoldPigOpenPopUp::BuySucc() {
    // Read before the pig is emptied, because the same number is taken out, given to the player
    // and reported to the hub.
    const int coins = Player().GetGoldPigTotalCoinNum();
    Player().AddGoldPigTotalCoinNum(-coins);
    AwardSystem::Give(coins, {});
    CloseWith(GoldPigPopUpCloseType::FlyCoin, coins);
}

void GoldPigOpenPopUp::CloseWith(GoldPigPopUpCloseType type, int coins) {
    closeCall.CallOnce(type, coins);
    Close(kPigPopupClosing);
}

}  // namespace orbwright
