// Writing the generated levels into a project, around the ones that were drawn or edited by hand.
#pragma once

#include <filesystem>
#include <vector>

namespace orbwright::levels {

struct Generated {
    std::vector<int> written;
    // Files that the tool did not write, or that were edited since.
    std::vector<int> leftAlone;
};

// Composes the campaign with the manifest's seed, or with `seed` when it is not 0, writes the levels from `from` to
// `to` under root/assets/levels, records them in root/tools/levels/generated.json and lists the boss levels in the
// boss configuration.
Generated GenerateLevels(const std::filesystem::path& root, int from, int to, int seed);

}  // namespace orbwright::levels
