// The side features' buttons on the hub, which shows each while its feature is open.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

class FreeCoinsNode : public Component {
public:
    void Bind(Fields& fields) override;

    static void OnButtonFreeCoins();
};

// The game has no ranking to open, and no player reaches the level that shows this button.
class RankNode : public Component {
public:
    void Bind(Fields& fields) override;

    static void OnButtonClick();
};

}  // namespace orbwright
