// The game's letters, each as a white face and a white outline that the game tints.
#pragma once

#include "bake/picture.h"
#include "bake/support.h"

namespace orbwright::bake {

struct BakedTypeface {
    std::vector<Picture> pictures;
    // The contents of font.json.
    std::string metrics;
};

BakedTypeface BakeTypeface(const fs::path& fontFile);

}  // namespace orbwright::bake
