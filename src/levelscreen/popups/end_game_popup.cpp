/*
 * Fills in the score and level texts and plays the jingle named by the template when the popup
 * starts.
 */
#include "levelscreen/popups/end_game_popup.h"

#include "engine/engine.h"
#include "framework/sound/sound_player.h"

namespace orbwright {

void EndGamePopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("scoreText", scoreText);
    fields.Required("LevelLab", LevelLab);
    fields.Required("jingle", jingle);
}

void EndGamePopup::OnStart() {
    Popup::OnStart();
    // The jingle depends on the stored sound setting being exactly 1, checked once as the popup
    // starts.
    if (Store().GetInt(SoundPlayer::kSoundKey) == 1) SoundPlayer::PlaySoundFx(jingle);
}

void EndGamePopup::SetScore(int score) const { scoreText->Set(score); }

void EndGamePopup::SetLevel(int level) const { LevelLab->Set(fmt::format("Level {}", level)); }

}  // namespace orbwright
