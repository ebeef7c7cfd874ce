/*
 * Loads the list of boss levels and tells whether a level is in it; an empty list means none.
 */
#include "framework/config/beat_boss_level_configuration.h"

#include <algorithm>

#include "framework/config/read_fields.h"

namespace orbwright {

bool BeatBossLevelConfiguration::IsBossLevel(int levelID) const { return std::ranges::count(_levelArr, levelID) > 0; }

void BeatBossLevelConfiguration::Read(const Json& json) { READ_FIELDS(json, _levelArr); }

}  // namespace orbwright
