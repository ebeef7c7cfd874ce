/*
 * Draws the city from the records in CityManager and runs two long sequences, raising a building
 * and handing out an award. CreateCityItem zooms in, ZoomInDone marks and stores the building, and
 * ZoomOutDone gives the screen back and asks for an award. LingQvAward starts TipsAward, which
 * flies the box in before OpenAwardTips claims the award. isClick holds off builds and taps on
 * buildings, awardRunning a second box, and UpdataAwardData has to follow a change of the records.
 */
#include "city/city_screen.h"

#include <algorithm>

#include "city/city_manager.h"
#include "city/city_popups.h"
#include "city/dragon_panel.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

constexpr std::string_view kCityMusic = "1003";

// The zoom onto a plot while its building rises.
constexpr float kZoomSeconds = 0.5F;
constexpr float kZoomScale = 2.5F;
// The picture moves by this many times the plot's place, so that the building stands a little below the middle.
constexpr float kZoomShift = -2;
// The move back and the scale back both wait this long, which keeps them together: 0.5 s in, 1.5 s
// of hold and 0.5 s out make 2.5 s for a build.
constexpr float kBuiltHoldSeconds = 1.5F;

// The award box lands and opens, then flies to the middle.
constexpr float kBoxOpenSeconds = 1.05F;
constexpr float kBoxFlyDelay = 0.1F;
constexpr float kBoxFlySeconds = 0.45F;

constexpr float kTapSeconds = 1.2F;

CityManager& City() { return CityManager::GetInstanse(); }

}  // namespace

void CityScreen::Bind(Fields& fields) {
    BaseScreen::Bind(fields);
    fields.Optional("pop", pop);
    fields.Required("dragonPop", dragonPop);
    fields.Optional("quitBtn", quitBtn);
    fields.Optional("buildButton", buildButton);
    fields.Required("cityItemArr", cityItemArr);
    fields.Required("cityXvyingArr", cityXvyingArr);
    fields.Optional("cityIdelArr", cityIdelArr);
    fields.Required("awardText", awardText);
    fields.Required("progressBarImage", progressBarImage);
    fields.Required("cityBg", cityBg);
    fields.Required("guideHand", guideHand);
    fields.Required("closeGuideHand", closeGuideHand);
    fields.Required("redpoint", redpoint);
    fields.Required("boxEffect", boxEffect);
    fields.Required("boxFlyParticle", boxFlyParticle);
    fields.Handler("CreateCityItem", [this] { CreateCityItem(); });
    fields.Handler("showCityItem", [this](int itemindex) { showCityItem(itemindex); });
    fields.Handler("OpenAwardPop", [this] { OpenAwardPop(); });
    fields.Handler("EnterLevelScene", [this] { EnterLevelScene(); });
}

// cityId - 1 indexes both lists without a range check, so the ids 1 to 8 need eight entries in
// each. cityIdelArr may be empty because showCityItem tests its size first.
void CityScreen::Validate() const {
    if (cityItemArr.size() != kBuildingCount || cityXvyingArr.size() != kBuildingCount)
        throw std::invalid_argument("the city needs eight buildings and eight outlines");
    if (!cityIdelArr.empty() && cityIdelArr.size() != kBuildingCount)
        throw std::invalid_argument("the idle looks are one for each building, or none");
}

void CityScreen::OnCreate() {
    BaseScreen::OnCreate();
    if (!pop) pop = dragonPop->Get<CityBuildDragonPop>();
    if (pop) {
        pop->cityScreen = this;
        pop->ParentScreen = this;
        if (quitBtn) pop->quitBtn = quitBtn;
    }
    // Points at the manager's own map: ZoomInDone writes through it, and SetCityItemData then
    // stores what was written.
    cityDec = &City().cityItemData();
    for (const auto& [id, item] : *cityDec) cityItemArr[id - 1]->SetActive(item.cityIsComplete > 0);
    boxEffect->SetActive(false);
    boxFlyParticle->SetActive(false);
    closeGuideHand->SetActive(false);
    UpdataAwardData();
    LingQvAward();
    isGuidePop();
}

void CityScreen::OnStart() {
    BaseScreen::OnStart();
    SoundPlayer::PlayBGMusic(kCityMusic);
}

void CityScreen::UpdataAwardData() {
    awardData = City().AwardOnOffer();
    const int built = City().cityItemNum();
    const int needed = awardData != nullptr ? awardData->cityNum : 0;
    awardText->Set(fmt::format("{}/{}", built, needed));
    // With 3 built of 5 needed the bar stands at 0.6. With 6 of 5 the text reads 6/5 but the bar
    // stops at 1. Without an award needed is 0, and the bar is full instead of dividing by zero.
    progressBarImage->fill = needed > 0 ? std::min(static_cast<float>(built) / static_cast<float>(needed), 1.0F) : 1;
    showXvying();
    redpoint->SetActive(isCreate());
    ShowNextBuilding();
}

// The build button shows what it would build: the building that can be built, else the one that books go to.
void CityScreen::ShowNextBuilding() const {
    const Ref<Object> icon = buildButton ? buildButton->FindDescendant("Icon") : nullptr;
    const Ref<Image> picture = icon ? icon->Get<Image>() : nullptr;
    if (!picture) return;
    const CityItemData* next = City().GetIsCreateCityItem();
    if (next == nullptr) next = City().GetTargetCityItemData();
    // When nothing can be built and no building is short of books, the last one is shown: the list
    // has eight entries, hence city-item-8.
    const int id = next != nullptr ? next->cityId : static_cast<int>(CityManager::openLevelList.size());
    picture->sprite = Sprite::Named(fmt::format("city-item-{}", id));
}

// Only switches an outline on; ZoomInDone switches it off once the building stands there.
void CityScreen::showXvying() {
    if (const CityItemData* buildable = City().GetIsCreateCityItem())
        cityXvyingArr[buildable->cityId - 1]->SetActive(true);
}

bool CityScreen::isCreate() { return City().GetIsCreateCityItem() != nullptr; }

void CityScreen::LingQvAward() {
    // A second box would grant the same award again before the first has recorded it.
    if (awardRunning || !City().IsAwardClaimable()) return;
    awardRunning = true;
    Start(TipsAward());
}

// The popup comes about 1.6 s after the start: 1.05 s for the box, 0.1 s of delay and 0.45 s of
// flight. Nothing is claimed before that, so leaving the city earlier keeps the award on offer.
Routine CityScreen::TipsAward() {
    boxEffect->SetActive(true);
    co_await Seconds(kBoxOpenSeconds);
    boxEffect->SetActive(false);
    boxFlyParticle->SetPosition(WithZ(Vec2(boxEffect->Position()), 0));
    boxFlyParticle->SetActive(true);
    co_await Seconds(kBoxFlyDelay);
    // Reset before the flight, because a true left by an earlier box would end the wait below at
    // once and open the popup with the box still in the air.
    boxArrived = false;
    TweenMove(*this, boxFlyParticle, Vec3(0), kBoxFlySeconds).SetEase(Ease::OutCirc).OnComplete([this] {
        boxArrived = true;
    });
    co_await Until([this] { return boxArrived; });
    boxFlyParticle->SetActive(false);
    SoundPlayer::PlaySoundFx("box_popsup");
    OpenAwardTips();
}

void CityScreen::OpenAwardTips() {
    const Ref<CityAwardTips> tips = OpenPopup<CityAwardTips>("Popups/CityAwardTips", [this](CityAwardTips& popup) {
        // The lines, the coins and the record of the claim are stored in one frame.
        const CityAward award = *City().AwardOnOffer();
        // Claimed only after the award has been copied: from here on AwardOnOffer moves to the
        // next in the list, and the popup would show that one.
        City().ClaimAward();
        popup.SetAnimatorType(award.CoinNum, static_cast<int>(award.item.size()));
        popup.ShowItems(award.item);
        // The flag is cleared first, or LingQvAward would return at once and a further award
        // already due would not follow.
        popup.call = {*this, [this] {
                          awardRunning = false;
                          ShowCloseGuideHand();
                          LingQvAward();
                      }};
        if (pop) pop->InitDragon();
        UpdataAwardData();
    });
    // Otherwise only the popup's callback clears the flag; without a popup it would stay set and
    // block later boxes.
    if (!tips) awardRunning = false;
}

void CityScreen::CreateCityItem() {
    if (TempData().DragonDown || isClick) return;
    isClick = true;
    const CityItemData* buildable = City().GetIsCreateCityItem();
    // With nothing to build the button leads back to the hub. isClick stays set, so further taps
    // on it do nothing while the scene changes.
    if (buildable == nullptr) return EnterLevelScene();
    const int cityId = buildable->cityId;
    SoundPlayer::PlaySoundFx("newcity");
    if (guideHand->IsActiveSelf()) {
        guideHand->SetActive(false);
        isCloseGuide = true;
    }
    ShowDragonPanel(false);
    // isClick keeps out a second build, so the home place is not taken from a picture halfway
    // through a zoom.
    cityBgHome = cityBg->LocalPosition();
    const Vec2 plot = Vec2(cityItemArr[cityId - 1]->LocalPosition());
    // A plot at (100, -200) sends the picture to (-200, 400).
    TweenLocalMove(*this, cityBg, WithZ(kZoomShift * plot, cityBgHome.z), kZoomSeconds)
        .SetEase(Ease::OutCirc)
        .OnComplete([this, cityId] { ZoomInDone(cityId); });
    TweenScale(*this, cityBg, kZoomScale, kZoomSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
        TweenScale(*this, cityBg, 1, kZoomSeconds)
            .SetDelay(kBuiltHoldSeconds)
            .SetEase(Ease::OutCirc)
            .OnComplete([this] { ZoomOutDone(); });
    });
}

// The panel steps aside while a building goes up, but is not switched off: dragons on their way keep flying and
// countdowns keep counting.
void CityScreen::ShowDragonPanel(bool shown) const {
    dragonPop->SetAlpha(shown ? 1 : 0);
    if (const Ref<Group> group = dragonPop->Get<Group>()) group->interactable = shown;
}

// The order matters: the record is marked before SetCityItemData stores and recounts, and the
// count must be new before UpdataAwardData draws it and outlines the next building.
void CityScreen::ZoomInDone(int cityId) {
    cityItemArr[cityId - 1]->SetActive(true);
    cityXvyingArr[cityId - 1]->SetActive(false);
    cityDec->at(cityId).cityIsComplete = 1;
    City().SetCityItemData();
    UpdataAwardData();
    TweenLocalMove(*this, cityBg, cityBgHome, kZoomSeconds).SetDelay(kBuiltHoldSeconds).SetEase(Ease::OutCirc);
}

void CityScreen::ZoomOutDone() {
    LingQvAward();
    ShowDragonPanel(true);
    ShowCloseGuideHand();
    isClick = false;
}

// itemindex counts from 0, unlike cityId: index 0 is building 1.
void CityScreen::showCityItem(int itemindex) {
    if (isClick || itemindex < 0 || itemindex >= kBuildingCount) return;
    SoundPlayer::PlaySoundFx("newcity");
    isClick = true;
    const Ref<Object> building = cityItemArr[itemindex];
    building->SetActive(false);
    building->SetActive(true);
    if (itemindex < std::ssize(cityIdelArr) && cityIdelArr[itemindex]) cityIdelArr[itemindex]->SetActive(false);
    Start(LianClick());
}

// showCityItem starts no tween that could report an end, so isClick is released by time.
Routine CityScreen::LianClick() {
    co_await Seconds(kTapSeconds);
    isClick = false;
}

void CityScreen::OpenAwardPop() { OpenPopup("Popups/CityDataPop"); }

void CityScreen::EnterLevelScene() {
    if (TempData().DragonDown) return;
    Globals::Instance()->LoadScene(kHubScene, false, false, {*this, [] {}});
}

// isCloseGuide remembers the guided build for ShowCloseGuideHand, which runs when this hand is
// already hidden.
void CityScreen::isGuidePop() {
    const bool guided = isCreate() && City().IsGuide();
    guideHand->SetActive(guided);
    if (guided) isCloseGuide = true;
}

// Waits until nothing can be built and no award is due. If an award holds it back after the build,
// the closing of the award popup tries again.
void CityScreen::ShowCloseGuideHand() {
    if (!isCloseGuide || isCreate()) return;
    const CityAward* offered = City().AwardOnOffer();
    if (offered != nullptr && City().cityItemNum() >= offered->cityNum) return;
    closeGuideHand->SetActive(true);
    isCloseGuide = false;
    City().cityGuideStartGame = true;
}

void RegisterCityScreen(ComponentRegistry& registry) {
    registry.Add<CityScreen, CityAwardTips, CityDataPop, GuideCityBuildPop, CityBuildPop>();
}

}  // namespace orbwright
