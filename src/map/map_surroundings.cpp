/*
 * Fills in the references to the hub's parts that MapSystem receives through EnterHub at the start
 * of a visit.
 */
#include "map/map_surroundings.h"

#include "city/city_title_box.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "map/level_screen.h"

namespace orbwright {

// The names are plain strings, so renaming a member does not change the field it is bound to.
void MapSurroundings::Bind(Fields& fields) {
    fields.Required("screen", screen);
    fields.Required("scrollRect", scrollRect);
    fields.Required("Mask", Mask);
    fields.Required("guideHand", guideHand);
    fields.Required("cityHand", cityHand);
    fields.Required("cityTitleBox", cityTitleBox);
    fields.Required("bgBtn", bgBtn);
    fields.Required("buyItemBox", buyItemBox);
    fields.Required("buttonBox", buttonBox);
    fields.Required("rightBox", rightBox);
}

}  // namespace orbwright
