// Bakes assets/art into texture pages and their index.
#pragma once

#include "bake/support.h"

namespace orbwright::bake {

// Only atlases whose sheets have changed are rendered again. Throws DataError.
void BakeAtlases(const fs::path& assets, const fs::path& output);

}  // namespace orbwright::bake
