// Starts the game on a platform. The real program and the playtest both come through here.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/runtime.h"

namespace orbwright {

// A runtime that knows all of the game's components, with nothing in it yet. `extraAssets`, when not empty, is laid
// over the shipped assets.
std::unique_ptr<Runtime> MakeRuntime(Platform& platform, const std::string& extraAssets, std::uint64_t seed);

// Reads the configuration and asks for the first scene. Throws DataError, with the saved data untouched, when either is
// bad.
void LaunchGame();

}  // namespace orbwright
