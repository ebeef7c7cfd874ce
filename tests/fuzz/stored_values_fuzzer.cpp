// The saved data as the game finds it at start-up, any key of any type: the game reaches its first screen and plays
// on, with no fault. The input is a JSON object of the stored keys, as the playtest's `store` shows them: a whole
// number is an integer, another number a float.
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "fuzz_bench.h"
#include "playtest/observer.h"
#include "playtest/playtest.h"

namespace orbwright {
namespace {

constexpr float kLongestStart = 60;

std::optional<StoredValues> ReadSave(std::string_view text) {
    const auto save = nlohmann::json::parse(text, nullptr, false);
    if (!save.is_object()) return std::nullopt;
    StoredValues values;
    for (const auto& [key, value] : save.items()) {
        if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
    return values;
}

void Launch(const StoredValues& save) {
    Playtest game({});
    StoreChanges changes(save.begin(), save.end());
    game.platform.store->Write(changes);
    try {
        game.Launch();
        game.Until([] { return (SceneName() == "LevelScreen" || SceneName() == "GameScreen") && IsSceneSettled(); },
                   "the first screen", kLongestStart);
        game.Wait(1);
    } catch (const std::exception& error) {
        fuzz::Unsound(error.what());
    }
    if (game.FaultCount() > 0) fuzz::Unsound(fuzz::LastFault());
}

}  // namespace
}  // namespace orbwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orbwright;
    if (const auto save = ReadSave(fuzz::Text(data, size))) Launch(*save);
    return 0;
}
