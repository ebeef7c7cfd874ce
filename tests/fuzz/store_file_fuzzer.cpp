// The file of saved data, as the game opens it at start-up: its values, or a clear refusal. A file that cannot be
// used is moved aside whole, never deleted or changed, and saving goes on in a new one.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "fuzz_bench.h"
#include "platform/store/sqlite_store.h"

namespace orbwright {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void Open(const std::string& folder, std::string_view saved) {
    const fs::path file = fs::path(folder) / "save.db";
    const fs::path aside = fs::path(folder) / "save.db.damaged-1";
    std::ofstream(file, std::ios::binary) << saved;
    try {
        platform::SqliteStore store(folder);
        if (fs::exists(aside) && Contents(aside) != saved) fuzz::Unsound("the damaged file was changed");
        if (!fs::exists(aside) && !fs::exists(file)) fuzz::Unsound("the saved data is gone");
        if (!store.Write({{"num_coins", StoredValue(5)}, {"next_level", std::nullopt}}))
            fuzz::Unsound("a sound folder that takes no writes");
        if (!std::holds_alternative<int>(store.Load().at("num_coins"))) fuzz::Unsound("a write that did not stay");
    } catch (const std::runtime_error& error) {
        // Only a save that could be sound may be refused, and it must stay as it was.
        if (!std::string_view(error.what()).starts_with("The saved data in")) fuzz::Unsound(error.what());
        if (Contents(file) != saved) fuzz::Unsound("a refused file was changed");
    }
}

}  // namespace
}  // namespace orbwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orbwright;
    SetLogLevel(LogLevel::Error);
    const platform::TemporaryFolder folder;
    Open(folder.Path(), fuzz::Text(data, size));
    return 0;
}
