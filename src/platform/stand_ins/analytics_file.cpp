#include "platform/stand_ins/analytics_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/device/local_clock.h"

namespace orbwright::platform {

// Analytics are fire and forget: a line that cannot be written is lost without a word.
void AnalyticsFile::Append(AnalyticsSink sink, JsonText line) {
    line.Add("sink", EnumName(sink)).Add("time", WallClock().Now().Format());
    std::error_code missing;
    if (const auto size = std::filesystem::file_size(file, missing);
        !missing && size + line.Dump().size() >= kLargestFile)
        DropOlderHalf();
    std::ofstream(file, std::ios::app) << line.Dump() << '\n';
}

void AnalyticsFile::DropOlderHalf() const {
    std::ifstream old(file);
    old.seekg(-static_cast<std::streamoff>(kLargestFile / 2), std::ios::end);
    std::string cutLine;
    std::getline(old, cutLine);
    std::ostringstream newer;
    newer << old.rdbuf();
    std::ofstream(file) << newer.view();
}

}  // namespace orbwright::platform
