// A contact sheet of screenshots: each one small, in a grid, with its name under it.
#pragma once

#include <vector>

#include "bake/support.h"

namespace orbwright::bake {

// Throws DataError for a file that is no readable PNG, or a sheet that cannot be written.
void WriteScreenSheet(const std::vector<fs::path>& screens, const fs::path& file);

}  // namespace orbwright::bake
