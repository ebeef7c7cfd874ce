/*
 * Turns a level name such as "Levels/12" into the asset path "levels/12.json" and parses it into a
 * LevelInfo; Load wraps ReadLevel and logs a DataError, so its callers see a missing level and a
 * faulty one alike.
 */
#include "level/file_utils.h"

#include "framework/profile/temp_data_manager.h"
namespace orbwright::FileUtils {
namespace {

constexpr std::string_view kFolder = "Levels/";

std::optional<LevelInfo> Load(std::string_view path) {
    try {
        return ReadLevel(path);
    } catch (const DataError& error) {
        LogError("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<LevelInfo> ReadLevel(std::string_view path) {
    if (!path.starts_with(kFolder)) return std::nullopt;
    const auto json = Json::Load(fmt::format("levels/{}.json", path.substr(kFolder.size())));
    return json ? std::optional(json->As<LevelInfo>()) : std::nullopt;
}

std::optional<LevelInfo> LoadLevel(int levelNum) { return Load(fmt::format("Levels/{0}", levelNum)); }

std::optional<LevelInfo> LoadLevelGame(int levelNum) {
    return TempData().EnterThanksLevel ? Load(fmt::format("Levels/Thanks{0}", levelNum)) : LoadLevel(levelNum);
}

// Parses the whole level to find the answer, so it costs a full load, and a faulty level counts as
// absent.
bool FileExists(std::string_view path) { return Load(path).has_value(); }

}  // namespace orbwright::FileUtils
