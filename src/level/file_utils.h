// Loads level assets. A missing level gives nothing; so does a faulty one, after its error has been logged.
#pragma once

#include "level/level_info.h"
namespace orbwright::FileUtils {

// Always the regular level.
std::optional<LevelInfo> LoadLevel(int levelNum);
// The level to play: the holiday's one while the event is entered.
std::optional<LevelInfo> LoadLevelGame(int levelNum);
// Whether a level loads from a name such as "Levels/12".
bool FileExists(std::string_view path);
// Throws DataError for a faulty level.
std::optional<LevelInfo> ReadLevel(std::string_view path);

}  // namespace orbwright::FileUtils
