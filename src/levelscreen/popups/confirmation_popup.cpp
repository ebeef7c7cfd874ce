/*
 * Asks for a yes before a level is restarted or left. SetInfo shows one of three messages and
 * stores the caller's action, and accepting first gives up the hood mark, if one is at stake, and
 * then runs that action.
 */
#include "levelscreen/popups/confirmation_popup.h"

#include "engine/engine.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/popups/hood_mark.h"

namespace orbwright {

void ConfirmationPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("secondaryText", secondaryText);
    fields.Required("levelScreenText", levelScreenText);
    fields.Required("replayGameText", replayGameText);
    fields.Required("hood", hood);
    fields.Required("hoodNum", hoodNum);
    fields.Handler("OnAcceptButtonPressed", [this] { OnAcceptButtonPressed(); });
}

void ConfirmationPopup::SetInfo(gameType primary, std::string secondary, Callback<> onAccept) {
    SoundPlayer::PlaySoundFx("36");
    // The warning replaces both ordinary messages, so at most one of the three is visible.
    const bool warns = HoodMark::IsAtStake();
    levelScreenText->SetActive(!warns && primary == gameType::goLevelScreen);
    replayGameText->SetActive(!warns && primary == gameType::rePlay);
    hood->SetActive(warns);
    hoodNum->Set(Player().LastSelectLevel.Value());
    secondaryText->Set(std::move(secondary));
    onAcceptAction = std::move(onAccept);
}

void ConfirmationPopup::OnAcceptButtonPressed() const {
    // Must come before the action, which may leave the level: the forfeit is written for whichever
    // level is selected at this moment.
    HoodMark::ForfeitIfAtStake();
    onAcceptAction();
}

}  // namespace orbwright
