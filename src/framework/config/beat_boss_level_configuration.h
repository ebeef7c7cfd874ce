// The levels whose first win pays the boss's coins.
#pragma once

#include <vector>

#include "engine/forward.h"

namespace orbwright {

struct BeatBossLevelConfiguration {
    std::vector<int> _levelArr;

    bool IsBossLevel(int levelID) const;
    void Read(const Json& json);
};

}  // namespace orbwright
