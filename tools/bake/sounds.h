// Bakes assets/sounds, ABC tunes and sox recipes, into audio files and their index. The formats are in docs/assets.md.
#pragma once

#include "bake/support.h"

namespace orbwright::bake {

// Only sounds whose text has changed are rendered again. Throws DataError.
void BakeSounds(const fs::path& assets, const fs::path& output);

}  // namespace orbwright::bake
