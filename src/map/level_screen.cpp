/*
 * Sets up the hub on each visit and decides what greets the player. Enabling it refreshes the
 * entries, the level on the play button and the seasonal data; its start adds music, tracking and
 * the offers. Popups that open by themselves run in routines that wait on flags in TempData: the
 * calendar waits for the weekend offer's flag, and the seasonal entry for the calendar's. A step
 * that never raises its flag therefore holds back what comes after it. Button presses take down
 * the map's hint and open the matching popup.
 */
#include "map/level_screen.h"

#include "city/city_hub.h"
#include "engine/engine.h"
#include "features/pass_card/pass_card_btn.h"
#include "features/pass_card/pass_card_popup.h"
#include "features/sign_in/signin_pop.h"
#include "features/thanksgiving/thanks_hub.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/events.h"
#include "framework/profile/game_unlock_manager.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/small_widgets.h"
#include "levelscreen/popups/start_game_popup.h"
#include "map/main_ui_right.h"
#include "map/map_system.h"
#include "services/ads/ads_system.h"
#include "services/analytics/attribution.h"
#include "services/analytics/report_events.h"

namespace orbwright {
namespace {

constexpr std::string_view kHubMusic = "1001";

bool IsOpen(UnlockGameType feature) { return GameUnlockManager::GetInstanse().GetGameUnlock(feature); }

int ThanksLevelCount() { return static_cast<int>(Config().awards.ThanksData.DataList.size()); }

// The seasonal track starts over each day.
void ResetThanksgivingData() {
    constexpr std::string_view kResetDayKey = "thanks_reset_day";
    if (TimeHelper::isSameDay(kResetDayKey)) return;
    Store().SetInt("thanks_level_gift_3", 0);
    Store().SetInt("thanks_level_gift_5", 0);
    int stars = 0;
    // Only the event's own levels have stars, whatever a damaged save says was won.
    const int levelsWon = std::min(Player().NextLevelThanks.Value(), ThanksLevelCount());
    for (int level = 1; level <= levelsWon; ++level) {
        const std::string starsKey = fmt::format("level_stars_thanks_{}", level);
        stars += Store().GetInt(starsKey);
        Store().SetInt(starsKey, 0);
        Store().SetInt(fmt::format("level_score_thanks_{}", level), 0);
    }
    // Replaces the old total with the sum of the stars cleared above: levels with 3, 2 and 3 stars
    // leave 8, and a day without a won level leaves 0.
    Store().SetInt("level_stars_thanks_total", stars);
    Player().NextLevelThanks.SetValue(0);
    Player().BeforeLevelThanks.SetValue(0);
    Player().LastSelectLevelThanks.SetValue(0);
    // Marks today as done, so when the hub is enabled again today the check at the top returns
    // before anything is cleared.
    Store().SetInt(kResetDayKey, TimeHelper::GetTimeDay());
}

}  // namespace

void LevelScreen::Bind(Fields& fields) {
    BaseScreen::Bind(fields);
    fields.Required("levelBtn", levelBtn);
    fields.Required("playGameLevelText", playGameLevelText);
    fields.Required("lockPop", lockPop);
    fields.Required("FreeCoinsNode", FreeCoinsNode);
    fields.Required("RankNode", RankNode);
    fields.Required("SignNode", SignNode);
    fields.Required("m_spinUI", m_spinUI);
    fields.Required("m_slotUI", m_slotUI);
    fields.Required("slotGuide", slotGuide);
    fields.Required("passCarBtn", passCarBtn);
    fields.Required("ThanksgivingNode", ThanksgivingNode);
    fields.Required("GiftBag", GiftBag);
    fields.Required("mainUIRight", mainUIRight);
    fields.Required("cityHub", cityHub);
    fields.Required("hoodReach", hoodReach);
    fields.Required("hoodReachInfo", hoodReachInfo);
    fields.Required("hitEffect", hitEffect);
    fields.Required("AwardEffect", AwardEffect);
    // The array index is the number in the field's name less four, so awardType6 lands in slot 2.
    fields.Required("awardType4", awardTypes[0]);
    fields.Required("awardType5", awardTypes[1]);
    fields.Required("awardType6", awardTypes[2]);
    fields.Required("awardIconList", awardIconList);
    fields.Required("m_awardEndEffect", m_awardEndEffect);
    fields.Required("m_awardEndEffectIcon", m_awardEndEffectIcon);
    fields.Required("awardEndEffectItem", awardEndEffectItem);
    fields.Required("awardEndEffectFall", awardEndEffectFall);
    fields.Handler("OnButtonPressed", [this] { OnButtonPressed(); });
    fields.Handler("OnPauseBtn", [this] { OnPauseBtn(); });
    fields.Handler("OnButtonPassCar", [this] { OnButtonPassCar(); });
    fields.Handler("CloseLevelBtnGuide", [] { CloseLevelBtnGuide(); });
}

void LevelScreen::OnEnable() {
    // OnDisable reports the length of the visit from this moment.
    _timeRecord = Time().realNow;
    // The event's node takes the flag as it starts, before the hub's own start asks for it.
    isBackFromThanksLevel = TempData().EnterThanksLevel;
    EventManager::RegisterListener<ShowAwardEvent>(*this);
    if (const auto ads = AdsSystem::Instance()) ads->AdsOpenFailCallBack = {*this, [this] { OpenCutOffNet(); }};
    ShowFeatureEntries();
    // Kept uncapped for OnButtonPressed, while the text below is capped: with 500 as the last
    // level and 501 as the next, the button reads 500 and 501 is passed on.
    LevelNum = Player().NextLevel.Value();
    // Past the last level the level-start popup opens the last one again, and the button says so.
    playGameLevelText->Set(DigitText(std::min(LevelNum, Config().game.maxLevel), "white-font-"));
    Start(ActivationGreeting());
    ShowFreeCoins();
    Start(DragonBox());
    ShowSignEnter();
    // Must come before the seasonal node is switched on and the gift set up in the next call, so
    // that both find today's values instead of yesterday's.
    ResetThanksgivingData();
    ShowThanksgivingNodeAndGiftBag();
}

void LevelScreen::ShowFeatureEntries() const {
    m_spinUI->SetActive(IsOpen(UnlockGameType::spin));
    m_slotUI->SetActive(IsOpen(UnlockGameType::slot));
    passCarBtn->SetActive(IsOpen(UnlockGameType::passCar));
    RankNode->SetActive(IsOpen(UnlockGameType::rank));
}

void LevelScreen::ShowThanksgivingNodeAndGiftBag() const {
    const bool isOpen = IsOpen(UnlockGameType::thanks);
    ThanksgivingNode->SetActive(isOpen);
    // The gift has a condition of its own: it stays hidden on the day stored under this key, even
    // while the event is open.
    GiftBag->SetActive(isOpen && !TimeHelper::isSameDay("thanks_gift_buy10_day"));
    if (const Ref<ThanksgivingGift> gift = GiftBag->Get<ThanksgivingGift>()) gift->Init();
}

void LevelScreen::OnStart() {
    BaseScreen::OnStart();
    SoundPlayer::PlayBGMusic(kHubMusic);
    Enter_Main_UI().Track();
    EventManager::RaiseEvent(UpdataPassCarEvent{});
    Start(StartShowSlotGuide());
    if (const auto ads = AdsSystem::Instance()) ads->ShowBanner();
    mainUIRight->RefreshViewUI();
    mainUIRight->InitUI({*this, [this] { ShowThanksAndStartGame(); }});
    // When this returns true, the seasonal greeting is left to the callback handed to InitUI, so
    // InitUI has to run first. When it returns false, nothing stands in the way and the greeting
    // is tried at once.
    if (!MainUIRight::OpenWeekendBag()) ShowThanksAndStartGame();
    TrackNextDay();
}

// Takes back what OnEnable handed out. The event listener and the ads callback both point at this
// screen, so anything registered there needs its counterpart here.
void LevelScreen::OnDisable() {
    Main_UI_Time(static_cast<float>(Time().realNow - _timeRecord)).Track();
    EventManager::UnregisterListener<ShowAwardEvent>(*this);
    if (const auto ads = AdsSystem::Instance()) ads->AdsOpenFailCallBack = {};
}

// The popups of a visit take turns: each waits for the flag of the one before.
Routine LevelScreen::ActivationGreeting() {
    constexpr float kSettleSeconds = 1.2F;
    constexpr float kGapSeconds = 0.5F;
    co_await Seconds(kSettleSeconds);
    // The guide takes the place of the whole greeting: neither the dragon mask nor the calendar
    // follows it.
    if (TempData().isStartGuide()) {
        cityHub->EnterCityForTheFirstDragon();
        co_return;
    }
    cityHub->ShowDragonMask();
    co_await Until([] { return TempData().OpenedWeekBag; });
    co_await Seconds(kGapSeconds);
    // The first visit of a run offers the calendar to a player past level 17; the map's greeting may have opened it
    // already, and then this waits for that one.
    constexpr int kSignInFromLevel = 17;
    // Lowered before the choice and raised on both branches: at once when no calendar is offered,
    // otherwise by the callback given to SigninPop. ShowThanksEnter waits for this flag, so a new
    // branch that forgets to raise it would keep the seasonal popup from opening.
    TempData().OpenedSigninPop = false;
    if (TempData().FirstApp && SigninPop::IsDue() && TempData().UserEnterLevel > kSignInFromLevel) {
        SigninPop::OpenOrJoin(*this, {*this, [] { TempData().OpenedSigninPop = true; }});
    } else {
        TempData().OpenedSigninPop = true;
    }
}

// Once a day, while the event runs, its entry greets the first visit of an app run.
void LevelScreen::ShowThanksAndStartGame() {
    TempDataManager& temp = TempData();
    if (!IsOpen(UnlockGameType::thanks) || !temp.AppStartUp || isBackFromThanksLevel ||
        TimeHelper::isSameDay(GameplayConstants::thanks_open_enter_day))
        return;
    // Both marks are set before the routine starts, so a second call, from the InitUI callback or
    // a later visit, returns at the check above instead of opening the popup twice.
    temp.AppStartUp = false;
    Store().SetInt(GameplayConstants::thanks_open_enter_day, TimeHelper::GetTimeDay());
    Start(ShowThanksEnter());
}

Routine LevelScreen::ShowThanksEnter() {
    constexpr float kEnterDelay = 2;
    constexpr float kEnterGap = 0.3F;
    constexpr float kPressDelay = 0.5F;
    // The calendar's flag may still be up from an earlier visit. ActivationGreeting lowers it 1.2
    // + 0.5 = 1.7 seconds after the hub is enabled if the weekend flag is already up, so a first
    // look after 2 seconds sees this visit's value. Shortening this delay below that could let
    // both popups open together.
    co_await Seconds(kEnterDelay);
    co_await Until([] { return TempData().OpenedSigninPop; });
    co_await Seconds(kEnterGap);
    // The namespace is needed because the member of the same name hides the type inside this
    // class.
    const Ref<orbwright::ThanksgivingNode> node = ThanksgivingNode->Get<orbwright::ThanksgivingNode>();
    OpenPopup<ThanksEnter>("Popups/ThanksEnter", [this, node](ThanksEnter& popup) {
        // The node is looked up once, before the popup opens. The lookup may find nothing, so both
        // callbacks test it when they run, and the popup still works without it.
        popup.CloseCall = {*this, [this, node] {
                               if (node) Start(node->TurkeyFlyEnter({*this, [] { LogDebug("Tovo 火鸡飞入结束"); }}));
                           }};
        popup.EnterThanks = {*this, [this, node] {
                                 After(kPressDelay, [node] {
                                     if (node) node->OnButtonClick();
                                 });
                             }};
    });
}

void LevelScreen::OnButtonPressed() {
    // A press that arrives while the hub is inactive is dropped.
    if (!Self().IsActive()) return;
    CloseLevelBtnGuide();
    OpenLevelStart(LevelNum);
}

void LevelScreen::OnButtonPassCar() {
    CloseLevelBtnGuide();
    Click_Traffic_Permit().Track();
    OpenPopup(Pass_cardPopup::kPath);
}

Ref<PassCardBtn> LevelScreen::PassCardButton() const { return passCarBtn->Get<PassCardBtn>(); }

void LevelScreen::PlayCityItemParticles(const CityItemData& cityItemData) {
    cityHub->PlayCityItemParticles(cityItemData);
}

bool LevelScreen::isCityHand() const { return cityHub->isCityHand(); }

void LevelScreen::ShowFreeCoins() const { FreeCoinsNode->SetActive(IsOpen(UnlockGameType::freeCoins)); }

// Static, and it goes through the map's own instance, so it needs no hub; without a map it does
// nothing.
void LevelScreen::CloseLevelBtnGuide() {
    if (const Ref<MapSystem> map = MapSystem::Instance()) map->CloseHintHands();
}

void LevelScreen::OpenLevelStart(int level) {
    // The level is captured by value, because a reference to the parameter would dangle if the
    // popup were set up after this call returns.
    OpenPopup<StartGamePopup>("Popups/StartGamePopup", [level](StartGamePopup& popup) { popup.LoadLevelData(level); });
}

}  // namespace orbwright
