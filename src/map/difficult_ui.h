// A picture that follows a level's difficulty.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "level/bubble_types.h"

namespace orbwright {

class DifficultUI : public Component {
public:
    void Bind(Fields& fields) override;

    // A difficulty that has no sprite shows nothing.
    void SetSp() const;

    // Takes effect at the start, or at SetSp.
    LevelTypeOfDifficultyType DifficultyType = LevelTypeOfDifficultyType::Normal;

protected:
    void OnStart() override { SetSp(); }

private:
    Sprite normalSprite;
    Sprite difficultiesSprite;
    Sprite veryDifficultSprite;
    Sprite bossSprite;
};

}  // namespace orbwright
