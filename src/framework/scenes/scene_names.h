// The game's scenes.
#pragma once

#include <string_view>

namespace orbwright {

inline constexpr std::string_view kStartScene = "Start";
inline constexpr std::string_view kLevelScene = "GameScreen";
inline constexpr std::string_view kHubScene = "LevelScreen";
inline constexpr std::string_view kCityScene = "CityScreen";
// The hub without its map, for when the map of an earlier visit is still alive.
inline constexpr std::string_view kHubWithKeptMapScene = "LevelScreenOnlyLoader";

constexpr bool IsHubScene(std::string_view name) { return name == kHubScene || name == kHubWithKeptMapScene; }

}  // namespace orbwright
