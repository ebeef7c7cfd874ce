// The ways out of a level that its popups share.
#pragma once

#include <string_view>

#include "engine/forward.h"

namespace orbwright {

class GameScreen;

namespace LevelExits {

// Reports the attempt as restarted and plays the level again. From level 15 on an interstitial may come first.
void Restart(const GameScreen& screen, const Object& popup);
// Reports the attempt as left and goes to the map, after an interstitial if one is due.
void QuitToMap(const Scope& owner);
// Through the ScreenTransition of the popup's template.
void GoTo(std::string_view scene, const Object& popup);

}  // namespace LevelExits

}  // namespace orbwright
