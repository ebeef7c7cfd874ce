// A level file, as the level screen reads it: a level, or a refusal that names the file and the place in it.
#include "fuzz_bench.h"
#include "level/file_utils.h"

namespace orbwright {
namespace {

constexpr std::string_view kFile = "levels/1.json";

void ExpectPlayableShape(const LevelInfo& level) {
    if (level.Rows < 1 || level.Rows != std::ssize(level.Tiles)) fuzz::Unsound("rows that the grid does not have");
    if (level.NumBubbles < 1) fuzz::Unsound("a level without shots");
    for (const LevelRow& row : level.Tiles) {
        if (row.Tiles.empty() || std::ssize(row.Tiles) > level.Columns) fuzz::Unsound("a row wider than the grid");
    }
}

}  // namespace
}  // namespace orbwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orbwright;
    fuzz::TheBench().Write(kFile, fuzz::Text(data, size));
    fuzz::ExpectValueOrDataError({kFile}, [] {
        const auto level = FileUtils::ReadLevel("Levels/1");
        if (!level) fuzz::Unsound("the level that was written is missing");
        ExpectPlayableShape(*level);
    });
    return 0;
}
