// One configuration record, laid over the shipped one as a designer's patch would be: the game's records, or a
// refusal that names a file of assets/config and the place in it. The first line of the input names the record.
#include <array>
#include <functional>

#include "engine/render/text/text.h"
#include "engine/scene/fields.h"
#include "framework/config/configuration.h"
#include "fuzz_bench.h"
#include "services/service_settings.h"

namespace orbwright {
namespace {

void ReadTextStyles() {
    // The styles are read once a run, at the first text that asks for one.
    fuzz::TheBench().Restart();
    TextStyle style;
    try {
        ParseField("body", style, FieldContext{});
    } catch (const std::invalid_argument&) {  // NOLINT(bugprone-empty-catch)
        // The patch took the style away: a text that asks for it is refused in its own file.
    }
}

const std::array<std::string_view, 12> kRecords{"GameConfiguration",
                                                "AwardConfiguration",
                                                "LevelBoxConfiguration",
                                                "BeatBossLevelConfiguration",
                                                "PassCardConfiguration",
                                                "SpinAward",
                                                "SlotAwardInfo",
                                                "UILayerConfig",
                                                "BubbleConfiguration",
                                                "SoundCollection",
                                                "Services",
                                                "TextStyles"};

std::string_view RecordNamed(std::string_view name) {
    const auto known = std::ranges::find(kRecords, name);
    return known != kRecords.end() ? *known : kRecords[std::hash<std::string_view>()(name) % kRecords.size()];
}

}  // namespace
}  // namespace orbwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orbwright;
    const auto [name, text] = fuzz::FirstLine(fuzz::Text(data, size));
    const std::string_view record = RecordNamed(name);
    const std::string file = fmt::format("config/{}.json", record);
    fuzz::Bench& bench = fuzz::TheBench();
    bench.Write(file, text);
    fuzz::ExpectValueOrDataError({"config/"}, [record] {
        if (record == "Services") {
            ServiceSettings settings;
        } else if (record == "TextStyles") {
            ReadTextStyles();
        } else {
            Configuration configuration;
        }
    });
    bench.Remove(file);
    return 0;
}
