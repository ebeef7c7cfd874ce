/*
 * Composes the whole campaign from the manifest's seed and the motifs, then writes the levels of
 * the range whose files are absent or still match their recorded hash. The manifest gathers the
 * new hashes during the loop and is saved after it, and the boss list is then extended from the
 * full campaign.
 */
#include "levels/generate.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/json.h"
#include "levels/compose.h"
#include "levels/manifest.h"

namespace orbwright::levels {

namespace {

// A boss level pays its coins only when it is listed.
void ListBossLevels(const std::filesystem::path& file, const std::vector<ComposedLevel>& levels) {
    // Numbers already listed stay, and the file is rewritten with this one key.
    std::vector<int> listed = engine::Json::Parse(ReadFile(file), file.string())["_levelArr"].As<std::vector<int>>();
    for (const ComposedLevel& level : levels)
        if (level.plan.board == BoardKind::Boss && !Contains(listed, level.plan.number))
            listed.push_back(level.plan.number);
    std::ranges::sort(listed);
    WriteFile(file, fmt::format("{{\n  \"_levelArr\": [{}]\n}}\n", fmt::join(listed, ", ")));
}

}  // namespace

Generated GenerateLevels(const std::filesystem::path& root, int from, int to, int seed) {
    const std::filesystem::path manifestFile = root / "tools/levels/generated.json";
    Manifest manifest = Manifest::Read(manifestFile);
    if (seed != 0) manifest.seed = seed;
    const std::vector<Motif> motifs = ReadMotifs(root / "tools/levels/motifs");
    // The range plays no part in composing, so a level comes out the same however narrow the range
    // is.
    const std::vector<ComposedLevel> levels = ComposeCampaign(motifs, static_cast<unsigned>(manifest.seed));
    Generated generated;
    for (const ComposedLevel& level : levels) {
        const int number = level.plan.number;
        if (number < from || number > to) continue;
        const std::filesystem::path file = root / fmt::format("assets/levels/{}.json", number);
        if (!MayWrite(manifest, number, file)) {
            generated.leftAlone.push_back(number);
            continue;
        }
        const std::string text = LevelText(level);
        WriteFile(file, text);
        // The hash must come from the very text written, or the next run would take the file for
        // hand-made.
        manifest.Record(number, text);
        generated.written.push_back(number);
    }
    manifest.Write(manifestFile);
    ListBossLevels(root / "assets/config/BeatBossLevelConfiguration.json", levels);
    return generated;
}

}  // namespace orbwright::levels
