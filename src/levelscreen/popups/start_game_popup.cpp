#include "levelscreen/popups/start_game_popup.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/pools/lists.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "level/file_utils.h"
#include "levelscreen/popups/goal_mark.h"
#include "levelscreen/popups/hood_mark.h"
#include "levelscreen/popups/level_offers.h"
#include "map/difficult_ui.h"

namespace orbwright {
namespace {

constexpr float kLoadDelayAnimated = 0.6F;
constexpr float kLoadDelayPlain = 0.1F;

Routine StarLoadScene(float delay) {
    co_await Seconds(delay);
    Globals::Instance()->LoadScene(kLevelScene, true, false);
}

}  // namespace

void StartGamePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("levelText", levelText);
    fields.Required("numBubblesText", numBubblesText);
    fields.Required("starImages", starImages);
    fields.Required("enabledStarSprite", enabledStarSprite);
    fields.Required("playButton", playButton);
    fields.Required("m_ClearAllGameObj", m_ClearAllGameObj);
    fields.Required("m_CollectGemsGameObj", m_CollectGemsGameObj);
    fields.Required("m_CollectCandyGameObj", m_CollectCandyGameObj);
    fields.Required("paintColor", paintColor);
    fields.Required("safeTips", safeTips);
    fields.Required("guideSprite", guideSprite);
    fields.Required("countedGoal", countedGoal);
    fields.Required("hook", hook);
    fields.Required("hookInfo", hookInfo);
    fields.Required("background", background);
    fields.Required("secondBg", secondBg);
    fields.Required("closeBtn", closeBtn);
    fields.Required("difficultIcon", difficultIcon);
    fields.Required("kulou2", kulou2);
    fields.Required("kulou3", kulou3);
    fields.Required("kulou4", kulou4);
    fields.Handler("OnPlayButtonPressed", [this] { OnPlayButtonPressed(); });
    fields.Handler("OnInfoBtn", [this] { OnInfoBtn(); });
    fields.Handler("onClosePop", [this] { onClosePop(); });
}

void StartGamePopup::LoadLevelData(int levelNum) {
    numLevel = std::min(levelNum, Config().game.maxLevel);
    level = FileUtils::LoadLevel(numLevel);
    levelText->Set(numLevel);
    ShowBestStars();
    StoreColors();
    ShowHood();
    if (!level) return;
    numBubblesText->Set(level->NumBubbles);
    countedGoal->ShowFirstGoal(*level);
    GoalPanel()->SetActive(true);
    SetDifficultUI();
}

void StartGamePopup::ShowBestStars() const {
    const int best = Store().GetInt(PlayerModel::StarsKey(numLevel));
    if (best > std::ssize(starImages)) return;
    for (int i = 0; i < best; ++i) starImages[i]->sprite = enabledStarSprite;
}

void StartGamePopup::StoreColors() const {
    std::vector<ColorBubbleType> colors;
    if (level) colors = level->AvailableColors;
    ListShuffle::Shuffle(colors);
    Store().SetInt("num_available_colors", static_cast<int>(colors.size()));
    for (std::size_t i = 0; i < colors.size(); ++i)
        Store().SetInt(fmt::format("available_colors_{}", i), static_cast<int>(colors[i]));
}

Ref<Object> StartGamePopup::GoalPanel() const {
    if (level->Goals.empty()) {
        if (level->Type == LevelType::PaintColor) return paintColor;
        return level->turkeyBubble ? guideSprite : m_ClearAllGameObj;
    }
    switch (level->Goals.front().Kind) {
        case GoalKind::CollectGemsGoal: return m_CollectGemsGameObj;
        case GoalKind::CollectCandyGoal: return m_CollectCandyGameObj;
        case GoalKind::BeatBossGoal: return safeTips;
        default: return &countedGoal->Self();
    }
}

void StartGamePopup::ShowHood() const {
    hook->SetActive(HoodMark::StateOf(numLevel) == HoodState::Earned);
    hookInfo->Set(numLevel);
}

void StartGamePopup::SetDifficultUI() const {
    const LevelTypeOfDifficultyType difficulty = level->LevelType;
    for (const Ref<DifficultUI>& widget : {background, secondBg, closeBtn}) widget->DifficultyType = difficulty;
    const Sprite icon = std::array{Sprite(), kulou2, kulou3, kulou4}.at(static_cast<std::size_t>(difficulty));
    difficultIcon->SetEnabled(static_cast<bool>(icon));
    if (!icon) return;
    difficultIcon->sprite = icon;
    difficultIcon->SetNativeSize();
}

void StartGamePopup::OnInfoBtn() const { ParentScreen->OpenPopup("Popups/HowToPlayPopup"); }

void StartGamePopup::OnPlayButtonPressed() {
    Player().LastSelectLevel.SetValue(numLevel);
    TempDataManager& next = TempData();
    next.CarryList = CarryItems();
    next.OnlyAddBubble = false;
    next.DicePoints = 0;
    next.EnterThanksLevel = false;
    next.SelectType = TempDataManager::GetEffect(Config().awards);
    next.FirstApp = false;

    if (LevelOffers::OffersTemporaryBooster(numLevel, level ? &*level : nullptr)) {
        ParentScreen->OpenPopup(StimulatePromptPop::kName);
        Close("DX_StartGamePopup");
        return;
    }
    // The offer leads into the level itself, and this popup waits under it until then.
    if (DontMissPop::TryOpen(*ParentScreen,
                             {*Globals::Instance(), [] { Globals::Instance()->LoadScene(kLevelScene, true, false); }}))
        return;
    Close();
    // The popup is gone before the wait is over.
    Globals::Instance()->Start(StarLoadScene(animator ? kLoadDelayAnimated : kLoadDelayPlain));
}

}  // namespace orbwright
