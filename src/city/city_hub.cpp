/*
 * Links the hub to the city: it opens the city scene, shows the hand and the mark over what waits
 * there, and flies a finished building into the city button. Each time the hub is enabled, two
 * delayed routines look for steps of the newcomer's tour. The state comes from CityManager, whose
 * one-time flags isGuideHand and cityGuideStartGame are cleared here as they are used. The flight
 * locks the level screen, so each way out of it must unlock the screen again.
 */
#include "city/city_hub.h"

#include "city/city_manager.h"
#include "city/city_popups.h"
#include "city/city_title_box.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "framework/config/gameplay_constants.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/game_unlock_manager.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "framework/sound/sound_player.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

constexpr float kCityBackSeconds = 0.5F;
constexpr float kStartGameSeconds = 3;

// The building's flight: it rises from the box, hangs in the middle of the screen, then drops into the city button.
constexpr float kLockedBeforeSeconds = 0.5F;
// With the half second before it, the flight keeps the screen locked for 0.5 + 0.3367 + 0.4 +
// 1.2333 + 0.2833 = 2.7533 seconds.
constexpr float kRiseDelaySeconds = 0.3367F;
constexpr float kToMiddleSeconds = 0.4F;
constexpr float kInMiddleSeconds = 1.2333F;
constexpr float kToButtonSeconds = 0.2833F;
constexpr float kPulseScale = 0.8F;
constexpr float kPulseSeconds = 0.15F;

Vec3 Flat(Vec3 position) {
    position.z = 0;
    return position;
}

// A building with all its books that is still to be built.
bool BuildingWaits() {
    // The pointer is null when no building has all its books and is still unbuilt.
    const CityItemData* building = CityManager::GetInstanse().GetIsCreateCityItem();
    return building != nullptr && building->cityIsComplete <= 0;
}

void LoadCity() { Globals::Instance()->LoadScene(kCityScene, true, false); }

}  // namespace

void CityHub::Bind(Fields& fields) {
    fields.Required("levelScreen", levelScreen);
    fields.Required("cityBtn", cityBtn);
    fields.Required("cityhand", cityhand);
    fields.Required("dragonMask", dragonMask);
    fields.Required("cityTitleBox", titleBox);
    fields.Required("cityFxPool", cityFxPool);
    fields.Required("levelBtn", levelBtn);
    fields.Handler("OpenCityScreen", [this] { OpenCityScreen(); });
    fields.Handler("OpenStartCityPop", [this] { OpenStartCityPop(); });
}

void CityHub::OnEnable() {
    titleBox->Init();
    cityBtn->SetActive(GameUnlockManager::GetInstanse().GetGameUnlock(UnlockGameType::city));
    Start(CityBack());
    Start(ShowCityGuideStartGame());
}

void CityHub::OpenCityScreen() const {
    LevelScreen::CloseLevelBtnGuide();
    // Below the opening level the tap still closes the button guide, but loads nothing.
    if (Player().NextLevel.Value() < GameplayConstants::cityOpenLevel) return;
    TempData().FirstApp = false;
    LoadCity();
    cityhand->SetActive(false);
}

void CityHub::OpenStartCityPop() const {
    cityhand->SetActive(false);
    levelScreen->OpenPopup("Popups/StarCityPop");
}

// Unlike OpenCityScreen, this does not ask for the opening level.
void CityHub::EnterCityForTheFirstDragon() const {
    TempData().FirstApp = false;
    LoadCity();
    ShowDragonMask();
}

void CityHub::ShowDragonMask() const { dragonMask->SetActive(TempData().HaveCanOpenDragon() || BuildingWaits()); }

bool CityHub::isCityHand() const {
    CityManager& city = CityManager::GetInstanse();
    if (!city.isGuideHand) return false;
    // Cleared even if no building waits, so a second call returns false and leaves the hand as it
    // is.
    city.isGuideHand = false;
    const bool shown = BuildingWaits();
    cityhand->SetActive(shown);
    return shown;
}

// The newcomer comes back from building the first building: the play button is next.
Routine CityHub::CityBack() const {
    co_await Seconds(kCityBackSeconds);
    GuideCityBuildPop::OpenGuide(*levelScreen, GuideStep::levelBtn, GuideStep::enterGame, levelBtn);
}

// The city sent the newcomer back to play: the level-start popup opens by itself.
Routine CityHub::ShowCityGuideStartGame() const {
    co_await Seconds(kStartGameSeconds);
    CityManager& city = CityManager::GetInstanse();
    // Read after the wait, so a request made during those three seconds still counts. It is
    // cleared before the popup opens, so that the next enabling does not open it again.
    if (!city.cityGuideStartGame) co_return;
    city.cityGuideStartGame = false;
    levelScreen->OpenLevelStart(Player().NextLevel.Value());
}

void CityHub::PlayCityItemParticles(const CityItemData& cityItemData) {
    // Only the id is passed on, so the routine keeps no reference to the building's data across
    // its waits.
    Start(FlyBuildingToButton(cityItemData.cityId));
}

Routine CityHub::FlyBuildingToButton(int cityId) {
    levelScreen->SetLock(true);
    co_await Seconds(kLockedBeforeSeconds);

    const Ref<Object> flyer = cityFxPool->CityItemStartParticlesPool->GetAt(Flat(titleBox->Icon()->Self().Position()));
    // The title box plays its own movie alongside the flight; nothing here waits for it.
    titleBox->Start(titleBox->ShowCityItemMovie());
    const Ref<CityItemFlyParticles> picture = flyer->Get<CityItemFlyParticles>();
    if (!picture) {
        // Leaving without this would keep the screen locked for good.
        levelScreen->SetLock(false);
        co_return;
    }
    picture->SetImg(cityId);
    co_await Seconds(kRiseDelaySeconds);

    // Starting a tween does not wait for it. The wait below uses the same constant, which keeps
    // the sounds and the next leg in step with the movement.
    TweenMove(*this, flyer, Vec3(0), kToMiddleSeconds).SetEase(Ease::Linear);
    co_await Seconds(kToMiddleSeconds);
    SoundPlayer::PlaySoundFx("uifeedback1");
    co_await Seconds(kInMiddleSeconds);
    TweenMove(*this, flyer, Flat(cityBtn->Position()), kToButtonSeconds).SetEase(Ease::Linear);
    co_await Seconds(kToButtonSeconds);

    SoundPlayer::PlaySoundFx("uifeedback2");
    // The flyer goes back only when its last tween has had its full time, so the pool does not get
    // an object that is still moving.
    ReturnToPool(flyer);
    cityFxPool->CityFankuiParticlesPool->GetAt(Flat(cityBtn->Position()));
    // ReceiveOwedBook set this for the building whose flight has now ended.
    CityManager::GetInstanse().cityParticlesData = nullptr;
    levelScreen->SetLock(false);
    // The pulse runs after the unlocking: 0.15 seconds down to 0.8 and 0.15 back to full size.
    Sequence(*this)
        .Append(TweenScale(*this, cityBtn, kPulseScale, kPulseSeconds).SetEase(Ease::Linear))
        .Append(TweenScale(*this, cityBtn, 1, kPulseSeconds).SetEase(Ease::Linear));
}

void RegisterCityHub(ComponentRegistry& registry) { registry.Add<CityHub>(); }

}  // namespace orbwright
