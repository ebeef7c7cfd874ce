/*
 * Builds a table of clips from a JSON index and finds them by name. Each listed file is located
 * while the table is built, so a missing one is reported then and not when the sound is played.
 */
#include "engine/core/device/audio.h"

#include <map>

#include "engine/core/asset_files.h"
#include "engine/core/json.h"
#include "engine/core/shared_state.h"

namespace orbwright::engine {
namespace {

struct SoundIndex {
    SoundIndex() {
        for (const auto& [name, entry] : Json::LoadPatched("sounds/index.json").Members()) {
            const auto file = Assets().Locate("sounds/" + entry["file"].As<std::string>());
            if (!file) entry.Fail("the sound's file is missing");
            clips[name] = {name, *file, entry["seconds"].As<float>()};
        }
    }

    // The transparent comparison lets find take a string_view without making a string.
    std::map<std::string, SoundClip, std::less<>> clips;
};

}  // namespace

const SoundClip* FindSoundClip(std::string_view name) {
    const auto& clips = Shared<SoundIndex>().clips;
    const auto entry = clips.find(name);
    return entry != clips.end() ? &entry->second : nullptr;
}

}  // namespace orbwright::engine
