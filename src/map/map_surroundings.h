// The parts of the hub that the map works with. They end with their scene while the map lives on, so each visit hands
// the map a new set.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

class LevelScreen;
class cityTitleBox;

class MapSurroundings : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<LevelScreen> screen;
    Ref<ScrollView> scrollRect;
    // Takes all input while the map plays a show.
    Ref<Object> Mask;
    // Points at the play button until the player does something.
    Ref<Object> guideHand;
    // Points at the city while a building waits to be built.
    Ref<Object> cityHand;
    // Takes the taps on the scenery.
    Ref<Control> bgBtn;
    // Where a won book lands.
    Ref<orbwright::cityTitleBox> cityTitleBox;

    // The top, left and right boxes, which make way while the map scrolls.
    Ref<Object> buyItemBox;
    Ref<Object> buttonBox;
    Ref<Object> rightBox;
};

}  // namespace orbwright
