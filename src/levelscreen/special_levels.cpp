// What cooking, colour-paint and turkey levels show above the board, and what their ends show before the win popup.
#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "features/turkey/turkey_manager.h"
#include "framework/res_manager.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/color_paint.h"
#include "levelscreen/cooking_panel.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/level_popups.h"
#include "levelscreen/popups/paint_box_popup.h"
#include "levelscreen/score_widget.h"
#include "rules/game_logic.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

// The finished picture is shown off this long before its box comes.
constexpr float kPaintEndSeconds = 2;
constexpr float kDishSeconds = 2.2F;
// No ingredient flies longer; a flight that was cut short is not waited for.
constexpr float kLongestFlight = 1.5F;

}  // namespace

void GameScreen::BindSpecialLevels(Fields& fields) {
    fields.Required("cookingCollectPanel", cookingCollectPanel);
    fields.Required("cookingAnim", cookingAnim);
    fields.Required("cookingSprite", cookingSprite);
    fields.Required("cookingAtlas", cookingAtlas);
    fields.Required("thanksGivingPinTuShow", thanksGivingPinTuShow);
    fields.Required("turkeyBg", turkeyBg);
    fields.Required("PinTuIcon", PinTuIcon);
    fields.Handler("OnFinishedPictureTapped", [this] {
        // A second tap finds the picture already hidden and does not open the win popup again.
        if (!thanksGivingPinTuShow->IsActiveSelf()) return;
        thanksGivingPinTuShow->SetActive(false);
        OpenWinUI();
    });
}

void GameScreen::ShowTurkeyBg() const {
    turkeyBg->SetActive(gameInfo->levelInfo.turkeyBubble);
    turkeyBg->SetPosition(Vec2(0, gameInfo->GetLayout().TileHeight / 2));
}

void GameScreen::InitShowTurkey() {
    if (!gameInfo->levelInfo.turkeyBubble) return;
    TurkeyManager::GetInstanse().SetInitTurkey(*this, *gameLogic, *FxPool::Instance(), *BubbleFactory::Instance(),
                                               gameInfo->levelInfo, gameInfo->tilePositions);
}

// Has to agree with the branches of PlaySpecialLevelEnd, which shows the finished picture for
// whatever is neither paint nor cooking. A turkey level without a picture name has nothing to
// show, so it is left out here.
bool GameScreen::HasSpecialLevelEnd() const {
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    return levelInfo.Type == LevelType::PaintColor || levelInfo.IsCookingBubble ||
           (levelInfo.turkeyBubble && !levelInfo.showPinTuName.empty());
}

// Each way through ends in OpenWinUI, though not always from here: a paint level gets there when
// its box popup closes, a cooking level without a picture directly, and the rest when the finished
// picture is tapped. A new branch needs such a way on too, or the level stays without its win
// popup.
Routine GameScreen::PlaySpecialLevelEnd() {
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    if (levelInfo.Type == LevelType::PaintColor) {
        // What the win sent into the picture lands before the picture celebrates.
        co_await Until([this] { return !gameLogic->_isWaitPaintColor; });
        EventManager::RaiseEvent(PaintColorEndEvent{});
        co_await Seconds(kPaintEndSeconds);
        gameUi->PaintColorWidget->SetUI(true);
        OpenPopup<PaintBoxPopup>("Popups/PaintBoxPopup", [this](PaintBoxPopup& popup) {
            popup.AwardId = gameLogic->PaintColorId;
            popup.BoxIcon = gameInfo->levelInfo.BoxIcon;
            popup.OnCloseCall = {*this, [this] { OpenWinUI(); }};
        });
        // Without this return the finished picture would be shown beside the box popup.
        co_return;
    }
    if (levelInfo.IsCookingBubble) {
        // The ingredients that are still in the air land first.
        const double since = Time().now;
        co_await Until(
            [this, since] { return !cookingCollectPanel->HasFlights() || Time().now - since >= kLongestFlight; });
        cookingCollectPanel->OnHideAnim();
        cookingSprite->sprite = ResManager::GetSprite(cookingAtlas, levelInfo.cookingTaskTitle);
        // Switched off and on again, so that the dish is shown afresh even if the object was left
        // active. Its sprite is set before, so no earlier dish appears.
        cookingAnim->SetActive(false);
        cookingAnim->SetActive(true);
        SoundPlayer::PlaySoundFx("DishReady");
        co_await Seconds(kDishSeconds);
        cookingAnim->SetActive(false);
        // A cooking level can have a picture as well; it then goes on to ShowFinishedPicture after
        // the dish.
        if (levelInfo.showPinTuName.empty()) {
            OpenWinUI();
            co_return;
        }
    }
    ShowFinishedPicture();
}

void GameScreen::ShowFinishedPicture() {
    // If the atlas has no such picture, the icon keeps its sprite and the panel still comes up,
    // because the tap on that panel is what leads to the win popup.
    if (const Sprite picture = ResManager::GetSprite(cookingAtlas, gameInfo->levelInfo.showPinTuName)) {
        PinTuIcon->sprite = picture;
        PinTuIcon->SetNativeSize();
    }
    thanksGivingPinTuShow->SetActive(true);
    SoundPlayer::PlaySoundFx("NewBubble");
}

void RegisterSpecialLevelWidgets(ComponentRegistry& registry) {
    registry.Add<CookingCollectPanel, CookingTaskCell, CookingFlyEffectCtrl, ColorPaint, PaintColorProgressWidget>();
}

}  // namespace orbwright
