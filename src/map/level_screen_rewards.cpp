// What flies across the hub: a level's mark to its button, and items into the play button.
#include "engine/engine.h"
#include "framework/events.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/reward_views.h"
#include "framework/sound/sound_player.h"
#include "map/buttons/level_button.h"
#include "map/level_screen.h"
#include "map/map_system.h"

namespace orbwright {
namespace {

constexpr float kHoodShownSeconds = 0.7F;
constexpr float kHoodFlightSeconds = 0.5F;
constexpr float kHoodHitSeconds = 0.3F;
// About the size of the mark on a button.
constexpr float kHoodLandedScale = 0.2F;

constexpr std::string_view kItemFlightSound = "43";
constexpr float kChestSeconds = 2.5F;
constexpr float kItemsShownSeconds = 0.7F;
constexpr float kBeatSeconds = 0.5F;
constexpr float kItemFlightSeconds = 0.3F;
constexpr int kFewestLines = 3;

}  // namespace

// Plays the mark's flight with the screen locked throughout. With a button found, that takes about
// 0.7 + 0.5 + 0.3 = 1.5 seconds after the first frame; with none, the lock opens right after that
// frame. Both paths clear FirstGitLevel at the end, so the same level's flight is not repeated.
Routine LevelScreen::Hood() {
    SetLock(true);
    co_await NextFrame();
    const int level = TempData().FirstGitLevel;
    if (const Ref<LevelButton> button = MapSystem::Instance()->GetButtonByLevel(level)) {
        hoodReachInfo->Set(level);
        // An earlier flight leaves it on a button at scale 0.2, so place and size are put back
        // before it is shown.
        hoodReach->SetLocalPosition(Vec3(0));
        hoodReach->SetScale(1);
        hoodReach->SetActive(true);
        SoundPlayer::PlaySoundFx("uifeedback1");
        co_await Seconds(kHoodShownSeconds);
        TweenMove(*this, hoodReach, button->Self().Position(), kHoodFlightSeconds);
        TweenScale(*this, hoodReach, kHoodLandedScale, kHoodFlightSeconds);
        co_await Seconds(kHoodFlightSeconds);
        SoundPlayer::PlaySoundFx("uifeedback2");
        hitEffect->SetPosition(button->Self().Position());
        hitEffect->SetActive(true);
        button->ShowHood();
        hoodReach->SetActive(false);
        co_await Seconds(kHoodHitSeconds);
        hitEffect->SetActive(false);
    }
    // A level on a distant page shows its mark when the player scrolls there.
    TempData().FirstGitLevel = 0;
    SetLock(false);
}

void LevelScreen::HandleEvent(const ShowAwardEvent& event) {
    OpenPopup<ShowAwardTips>("Popups/ShowAwardTips",
                             [&event](ShowAwardTips& popup) { popup.SetAnimatorType(event.typeNum); });
    Start(ShowItem(event.glodNum, event.typeNum));
}

void LevelScreen::SetAwardIcon(const std::vector<ItemModel>& lines) const {
    for (std::size_t i = 1; i < lines.size() && i <= awardIconList.size(); ++i)
        awardIconList[i - 1]->sprite = TempDataManager::GetItemIcon(lines[i].ItemID);
}

void LevelScreen::PropFlyEnterLevelBtn(const AwardCfg& cfg) {
    Start(ShowItem(cfg.CoinNum, static_cast<int>(cfg.item.size())));
}

// Counted from the call, the coin event is raised at 2.5 seconds, the flight sound plays at 3.2,
// the play button bumps at 3.7 and the effect is hidden at 4.2.
Routine LevelScreen::ShowItem(int glodNum, int typeNum) {
    co_await Seconds(kChestSeconds);
    EventManager::RaiseEvent(CoinParticlesEvent{glodNum});
    // A typeNum of 5 gives an extra of 2, which shows pictures 0 and 1 and hides the rest; 3 hides
    // them all. Below 3, or with more extras than pictures, they stay as they were.
    if (const int extra = typeNum - kFewestLines; extra >= 0 && extra <= std::ssize(awardTypes)) {
        for (int index = 0; const Ref<Object>& picture : awardTypes) picture->SetActive(index++ < extra);
    }
    AwardEffect->SetActive(true);
    co_await Seconds(kItemsShownSeconds);
    SoundPlayer::PlaySoundFx(kItemFlightSound);
    co_await Seconds(kBeatSeconds);
    BumpPlayButton();
    co_await Seconds(kBeatSeconds);
    AwardEffect->SetActive(false);
}

Routine LevelScreen::DragonBox() {
    // Taken before the wait; an empty icon means that there is nothing to fly.
    const Sprite icon = TempData().ItemIcon;
    if (!icon) co_return;
    co_await Seconds(kBeatSeconds);
    FlyPropToLevelBtn(icon);
    TempData().ItemIcon = {};
}

void LevelScreen::FlyPropToLevelBtn(Sprite icon) {
    SoundPlayer::PlaySoundFx(kItemFlightSound);
    // An item that is still on its way gives place to this one.
    itemFlight.Kill();
    awardEndEffectItem->SetLocalPosition(Vec3(0));
    awardEndEffectFall->SetActive(false);
    awardEndEffectFall->SetPosition(levelBtn->Position());
    m_awardEndEffect->SetActive(true);
    m_awardEndEffectIcon->sprite = icon;
    // The size comes from the sprite, so this has to follow the assignment.
    m_awardEndEffectIcon->SetNativeSize();
    // The delay comes before the flight, so the item lands 0.5 + 0.3 = 0.8 seconds after the call.
    // The handle is kept so that a later call can kill this flight.
    itemFlight = TweenMove(*this, awardEndEffectItem, levelBtn->Position(), kItemFlightSeconds).SetDelay(kBeatSeconds);
    itemFlight.OnComplete([this] {
        m_awardEndEffect->SetActive(false);
        awardEndEffectFall->SetActive(true);
        BumpPlayButton();
    });
}

void LevelScreen::BumpPlayButton() const { levelBtn->Get<Animator>()->Play("Pressed"); }

}  // namespace orbwright
