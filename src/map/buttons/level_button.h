// One level on the map: its number, whether it is won, next or locked, its stars, and whatever stands on it. The map
// gives a button other levels as it scrolls, so everything shown is worked out from the present level alone.
#pragma once

#include <array>
#include <optional>

#include "engine/motion/routine.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_types.h"
#include "level/bubble_types.h"
#include "map/buttons/level_boxes.h"

namespace orbwright {

class LevelButton : public Component {
public:
    void Bind(Fields& fields) override;

    int Level() const { return NumLevel; }
    void SetLevel(int level);
    void RefreshButton();
    // Brings the picture in line with the level's state and boxes.
    void InitButtonImage();

    // These show the box only if one is due on this level.
    void SetGoalBoxShow(BoxState state);
    void SetSurpriseBoxShow(BoxState state);
    // On every button of this level below `parent`.
    void DestroySurpriseBoxStandEffect(const Object& parent) const;
    // When the hub's flying mark has landed.
    void ShowHood();

    void OnButtonPressed();

    Ref<Object> surpriseBoxPos;

protected:
    void OnEnable() override { RefreshButton(); }
    void OnDisable() override { ForgetLevel(); }

private:
    enum class Progress { Next, Passed, Locked };
    // By Progress.
    using Pictures = std::array<Sprite, 3>;

    Progress CurrentProgress() const;
    void ForgetLevel();
    const TemplateName* SpecialEffect() const;
    void ShowSpecialEffect();
    void ShowStars();
    Routine PlayNewStars(int earned);
    void SetHoodMark(bool shown);
    void HideIcon() const;
    void ShowDifficulty() const;
    Sprite StatePicture() const;
    void ShowLockedTip();

    int NumLevel = 1;
    Ref<Image> buttonImage;
    Ref<Text> numLevelTextPink;
    Ref<Object> breathingEffect;
    Ref<Object> hook;
    Ref<Object> tips;
    RoutineHandle tipTimer;

    Ref<Object> stars;
    std::array<Ref<Image>, 3> starImages;
    Sprite yellowStarSprite;
    Sprite greyStarSprite;

    TemplateName experienceLevelEffect;
    TemplateName bombLevelEffect;
    TemplateName rocketLevelEffect;
    Ref<Object> effect;

    TemplateName goalBoxStandEffect;
    // By SurproseBoxType.
    std::array<TemplateName, 3> surpriseBoxStandEffect;
    Ref<Object> goalBoxPos;
    BoxStand goalBox;
    BoxStand surpriseBox;

    Ref<Image> difficultIcon;
    Sprite kulou2;
    Sprite kulou3;
    Sprite kulou4;
    Pictures difficultSp;
    Pictures veryDifficultSp;
};

}  // namespace orbwright
