/*
 * Puts the sprite for the current difficulty on the component's image, and switches that image off
 * when the sprite is empty.
 */
#include "map/difficult_ui.h"

#include "engine/engine.h"

namespace orbwright {

void DifficultUI::Bind(Fields& fields) {
    fields.Optional("DifficultyType", DifficultyType);
    fields.Optional("normalSprite", normalSprite);
    fields.Required("difficultiesSprite", difficultiesSprite);
    fields.Required("veryDifficultSprite", veryDifficultSprite);
    fields.Required("bossSprite", bossSprite);
}

void DifficultUI::SetSp() const {
    const Ref<Image> img = Get<Image>();
    if (!img) return;
    // Indexed by the enum's value, so the order here must follow the enum; `at` throws on a value
    // past the last.
    const std::array sprites{normalSprite, difficultiesSprite, veryDifficultSprite, bossSprite};
    img->sprite = sprites.at(static_cast<std::size_t>(DifficultyType));
    img->SetEnabled(static_cast<bool>(img->sprite));
}

}  // namespace orbwright
