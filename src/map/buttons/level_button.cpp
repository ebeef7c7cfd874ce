/*
 * Draws one level's button on the map and answers its taps. SetLevel first clears what the former
 * level left behind, then RefreshButton builds the look from the player's progress, the store and
 * the level's file. Stars, special effect, hood and boxes share one button, so later steps of a
 * refresh overrule earlier ones. Both box methods end in InitButtonImage, which picks the
 * background from what is standing there by then.
 */
#include "map/buttons/level_button.h"

#include <map>

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/res_manager.h"
#include "framework/sound/sound_player.h"
#include "level/file_utils.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

using Difficulty = LevelTypeOfDifficultyType;

constexpr std::string_view kAtlas = "LevelMapBtnBg";
// Indexed by Progress, like the pictures for harder levels, so the order has to follow that enum.
constexpr std::array<std::string_view, 3> kPlainPictures{"ButtonRed", "ButtonBlue", "ButtonLocked"};
constexpr std::string_view kPedestalPicture = "btn-tiyan-dizuo";
// The pedestal has no locked picture of its own.
constexpr Color kLockedPedestalTint{0.8F, 0.82F, 0.9F, 1};

// 1 after a win that opened a new level, until its stars have been shown.
constexpr std::string_view kFreshWinKey = "have_next_level";
constexpr int kHoodEarned = 1;
constexpr float kStarInterval = 0.2F;
constexpr float kStarDropScale = 2.4F;
constexpr float kStarDropSeconds = 0.35F;
constexpr float kStarsRestSeconds = 1;
constexpr float kTipSeconds = 2;

constexpr Vec2 kEffectPlace{0, 67};
constexpr Vec2 kSkullSize{60, 60};
constexpr Vec2 kSkullPlace{0, -55};
constexpr Vec2 kBossSkullPlace{3.2F, -30};
constexpr float kBossSkullScale = 0.8F;

// Remembered, so that scrolling does not read the same files again and again.
Difficulty DifficultyOf(int level) {
    struct Known : std::map<int, Difficulty> {};
    // Normal goes in first, so a level whose file does not load stays Normal and is not read
    // again.
    const auto [entry, isNew] = Shared<Known>().try_emplace(level, Difficulty::Normal);
    if (!isNew) return entry->second;
    if (const auto info = FileUtils::LoadLevel(level)) entry->second = info->LevelType;
    return entry->second;
}

}  // namespace

void LevelButton::Bind(Fields& fields) {
    fields.Optional("NumLevel", NumLevel);
    fields.Required("buttonImage", buttonImage);
    fields.Required("numLevelTextPink", numLevelTextPink);
    fields.Required("breathingEffect", breathingEffect);
    fields.Required("hook", hook);
    fields.Required("tips", tips);
    fields.Required("stars", stars);
    fields.Required("star1", starImages[0]);
    fields.Required("star2", starImages[1]);
    fields.Required("star3", starImages[2]);
    fields.Required("yellowStarSprite", yellowStarSprite);
    fields.Required("greyStarSprite", greyStarSprite);
    fields.Required("experienceLevelEffect", experienceLevelEffect);
    fields.Required("bombLevelEffect", bombLevelEffect);
    fields.Required("rocketLevelEffect", rocketLevelEffect);
    fields.Required("goalBoxStandEffect", goalBoxStandEffect);
    fields.Required("surpriseBoxStandEffect", surpriseBoxStandEffect);
    fields.Required("goalBoxPos", goalBoxPos);
    fields.Required("surpriseBoxPos", surpriseBoxPos);
    fields.Required("difficultIcon", difficultIcon);
    fields.Required("kulou2", kulou2);
    fields.Required("kulou3", kulou3);
    fields.Required("kulou4", kulou4);
    fields.Required("difficultSp", difficultSp);
    fields.Required("veryDifficultSp", veryDifficultSp);
    fields.Handler("OnButtonPressed", [this] { OnButtonPressed(); });
}

void LevelButton::SetLevel(int level) {
    // Has to run while the old level's routines and boxes are still there: stars in mid-show would
    // otherwise go on playing on the new level, and its boxes would count as already made.
    ForgetLevel();
    NumLevel = level;
    if (IsLive()) RefreshButton();
}

void LevelButton::ForgetLevel() {
    StopRoutines();
    tipTimer.Stop();
    tips->SetActive(false);
    goalBox.Reset();
    surpriseBox.Reset();
    // ShowSpecialEffect makes an effect only if there is none, so one left here would turn up on
    // the next special level, whatever its kind.
    if (!effect) return;
    effect->SetActive(false);
    std::exchange(effect, {})->Destroy();
}

LevelButton::Progress LevelButton::CurrentProgress() const {
    const int next = Player().NextLevel.Value();
    // With NextLevel at 8, level 7 is passed, 8 is next and 9 is locked.
    return NumLevel == next ? Progress::Next : NumLevel < next ? Progress::Passed : Progress::Locked;
}

// The order matters. ShowSpecialEffect switches the effect on and the star row off, and
// SetHoodMark may then reverse both, so the hood has to come after it.
void LevelButton::RefreshButton() {
    ShowSpecialEffect();
    numLevelTextPink->Set(NumLevel);
    breathingEffect->SetActive(CurrentProgress() == Progress::Next);
    ShowStars();
    SetGoalBoxShow(BoxState::PlayToEnd);
    // FirstGitLevel holds the hood back on its level until ShowHood reveals it.
    SetHoodMark(TempDataManager::GetHoodNum(NumLevel) == kHoodEarned && NumLevel != TempData().FirstGitLevel);
    SetSurpriseBoxShow(BoxState::PlayToEnd);
    ShowDifficulty();
}

const TemplateName* LevelButton::SpecialEffect() const {
    switch (NumLevel) {
        case GameplayConstants::EXPERIENCE_LEVEL_ID: return &experienceLevelEffect;
        case GameplayConstants::BOMB_LEVEL_ID: return &bombLevelEffect;
        case GameplayConstants::ROCKET_LEVEL_ID: return &rocketLevelEffect;
        default: return nullptr;
    }
}

// It stands where the stars would.
void LevelButton::ShowSpecialEffect() {
    const TemplateName* special = SpecialEffect();
    stars->SetActive(special == nullptr);
    if (special == nullptr) return;
    if (!effect) effect = Instantiate(special->name, Self());
    effect->SetLocalPosition(kEffectPlace);
    effect->SetActive(true);
}

void LevelButton::ShowStars() {
    const bool passed = CurrentProgress() == Progress::Passed;
    // The clamp also protects PlayNewStars, which takes this many from an array of three.
    const int earned = passed ? std::clamp<int>(Store().GetInt(PlayerModel::StarsKey(NumLevel)), 0, 3) : 0;
    // Only the button just before NextLevel can be fresh: with NextLevel at 8, that is level 7.
    // Its stars stay hidden below, for PlayNewStars to bring in one by one.
    const bool fresh = earned > 0 && Store().GetInt(kFreshWinKey) == 1 && Player().NextLevel.Value() == NumLevel + 1;
    for (int index = 0; const Ref<Image>& star : starImages) {
        star->sprite = index++ < earned ? yellowStarSprite : greyStarSprite;
        star->Self().Child(0)->SetActive(false);
        star->Self().SetScale(1);
        star->Self().SetActive(passed && !fresh);
    }
    if (fresh) Start(PlayNewStars(earned));
}

Routine LevelButton::PlayNewStars(int earned) {
    // Cleared before the first wait, so a refresh during the show does not start a second one.
    Store().SetInt(kFreshWinKey, 0);
    // The map is woken in the last frame of the level, whose win popup kills every tween as it goes.
    co_await NextFrame();
    const std::span won = std::span(starImages).first(earned);
    for (const Ref<Image>& star : won) {
        star->Self().Child(0)->SetActive(true);
        star->Self().SetActive(true);
        star->Self().SetScale(kStarDropScale);
        TweenScale(*this, star->Self(), 1, kStarDropSeconds).SetEase(Ease::OutBack);
        // Shorter than the drop of 0.35 s, so each star sets off before the one ahead of it has
        // settled.
        co_await Seconds(kStarInterval);
    }
    // Brings in the grey stars too, which were hidden until the won ones had dropped.
    for (const Ref<Image>& star : starImages) star->Self().SetActive(true);
    co_await Seconds(kStarsRestSeconds);
    for (const Ref<Image>& star : won) {
        EventManager::RaiseEvent(FlyStarToSlot{star->Self().Position()});
        co_await Seconds(kStarInterval);
    }
}

void LevelButton::SetHoodMark(bool shown) {
    hook->SetActive(shown);
    if (!shown) return;
    // On a special level ShowSpecialEffect has hidden the row, which the hood needs back.
    stars->SetActive(true);
    HideIcon();
}

// The special level's mark makes way for the hood.
void LevelButton::HideIcon() const {
    if (effect) effect->SetActive(false);
}

void LevelButton::ShowHood() {
    SetHoodMark(true);
    // ShowStars hides the single stars on a level not yet passed, so switching on the row alone
    // would not show them.
    for (const Ref<Image>& star : starImages) star->Self().SetActive(true);
    // From now on RefreshButton shows the hood by itself.
    TempData().FirstGitLevel = 0;
}

void LevelButton::SetGoalBoxShow(BoxState state) {
    const LevelBoxConfiguration& boxes = Config().levelBoxes;
    // The box stands on the last level of its cycle but is queued under the first. For a cycle of
    // levels 11 to 15 it shows on 15 once NextLevel is 11, unless 11 is in the queue or the box
    // has been taken.
    const int firstOfCycle = boxes.GetCycleMinLevelNum(NumLevel);
    const bool queued = std::ranges::count(Player().goalBoxShowList.Levels(), firstOfCycle) > 0;
    if (!queued && boxes.IsCycleMaxLevel(NumLevel) && !PlayerModel::IsGoalBoxGet(NumLevel) &&
        Player().NextLevel.Value() >= firstOfCycle) {
        goalBox.Show(goalBoxStandEffect.name, goalBoxPos, state);
    } else {
        goalBox.Hide();
    }
    InitButtonImage();
}

void LevelButton::SetSurpriseBoxShow(BoxState state) {
    // Unlike goal boxes, surprise boxes are queued under their own level.
    const bool queued = std::ranges::count(Player().SurpriseBoxShowList.Levels(), NumLevel) > 0;
    if (!queued && CurrentProgress() != Progress::Locked && Config().levelBoxes.IsCanAddSurpriseBox(NumLevel)) {
        const auto look = static_cast<std::size_t>(AwardConfiguration::GetSurpoiseType(NumLevel));
        surpriseBox.Show(surpriseBoxStandEffect.at(look).name, surpriseBoxPos, state);
    } else {
        surpriseBox.Hide();
    }
    InitButtonImage();
}

void LevelButton::DestroySurpriseBoxStandEffect(const Object& parent) const {
    // Goes through the whole parent, because another button there may show the same level. Remove
    // rather than Hide keeps a later refresh from bringing the box back.
    for (const Ref<LevelButton>& button : parent.GetAllInChildren<LevelButton>()) {
        if (button->NumLevel != NumLevel) continue;
        button->surpriseBox.Remove();
        button->InitButtonImage();
    }
}

// Looks at both boxes, so it has to run again after either one changes.
void LevelButton::InitButtonImage() {
    const bool carriesBox = goalBox.IsShown() || surpriseBox.IsShown();
    const bool isPedestal = carriesBox || SpecialEffect() != nullptr;
    // Hidden by scale, because the active flag of the row already belongs to the special effect
    // and the hood.
    stars->SetScale(carriesBox ? 0 : 1);
    buttonImage->sprite = isPedestal ? ResManager::GetSprite(kAtlas, kPedestalPicture) : StatePicture();
    buttonImage->color = isPedestal && CurrentProgress() == Progress::Locked ? kLockedPedestalTint : Color();
}

Sprite LevelButton::StatePicture() const {
    const auto progress = static_cast<std::size_t>(CurrentProgress());
    switch (DifficultyOf(NumLevel)) {
        case Difficulty::Normal: return ResManager::GetSprite(kAtlas, kPlainPictures.at(progress));
        case Difficulty::Difficulties: return difficultSp.at(progress);
        // Covers Boss as well as VeryDifficult; only the skull tells them apart.
        default: return veryDifficultSp.at(progress);
    }
}

void LevelButton::ShowDifficulty() const {
    const Difficulty difficulty = DifficultyOf(NumLevel);
    Object& icon = difficultIcon->Self();
    icon.SetActive(difficulty != Difficulty::Normal);
    const bool isBoss = difficulty == Difficulty::Boss;
    difficultIcon->sprite = isBoss ? kulou4 : difficulty == Difficulty::VeryDifficult ? kulou3 : kulou2;
    // Size, scale and place are set in either case, since the button may have shown a boss level
    // before.
    icon.SetSize(isBoss ? kulou4->size : kSkullSize);
    icon.SetScale(isBoss ? kBossSkullScale : 1);
    icon.SetAnchoredPosition(isBoss ? kBossSkullPlace : kSkullPlace);
}

void LevelButton::OnButtonPressed() {
    if (!Self().IsActive()) return;
    SoundPlayer::PlaySoundFx("Button");
    // Raised for locked levels too, before the tap is turned away with a tip.
    EventManager::RaiseEvent(EventClickLevelButton{NumLevel});
    if (CurrentProgress() == Progress::Locked) return ShowLockedTip();
    if (const Ref<LevelScreen> hub = LevelScreen::Current()) hub->OpenLevelStart(NumLevel);
}

void LevelButton::ShowLockedTip() {
    // Gives a repeated tap its full time: after taps at 0 and 1.5 s the tip goes at 3.5 s, where
    // the first timer would have hidden it at 2 s.
    tipTimer.Stop();
    tips->SetActive(true);
    tipTimer = After(kTipSeconds, [this] { tips->SetActive(false); });
}

}  // namespace orbwright
