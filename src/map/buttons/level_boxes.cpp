/*
 * Makes a level button's box on first need and remembers how it was last shown, so that repeated
 * refreshes leave a running drop alone.
 */
#include "map/buttons/level_boxes.h"

#include "engine/engine.h"

namespace orbwright {

void BoxAnimCtrl::Bind(Fields& fields) { fields.Required("_anim", _anim); }

void BoxAnimCtrl::PlayAnim() const { _anim->Play(state); }

void BoxAnimCtrl::PlayToEnd() const { _anim->Play(state, 1); }

void BoxStand::Show(std::string_view boxTemplate, const Ref<Object>& place, BoxState wanted) {
    // Remove leaves alreadyMade set, which is what keeps a removed box away.
    if (!std::exchange(alreadyMade, true)) box = Instantiate(boxTemplate, place);
    if (!box) return;
    box->SetActive(true);
    // A standing box may still drop in, but not the other way round.
    if (wanted == state || state == BoxState::Play) return;
    state = wanted;
    if (wanted == BoxState::Play) box->Get<BoxAnimCtrl>()->PlayAnim();
    if (wanted == BoxState::PlayToEnd) box->Get<BoxAnimCtrl>()->PlayToEnd();
}

void BoxStand::Hide() const {
    if (box) box->SetActive(false);
}

void BoxStand::Remove() {
    Hide();
    if (box) std::exchange(box, {})->Destroy();
}

void BoxStand::Reset() {
    Remove();
    *this = {};
}

}  // namespace orbwright
