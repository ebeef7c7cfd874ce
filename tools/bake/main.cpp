/*
 * Turns the command line into one of four jobs: a full bake of art and sound, a contact sheet of
 * sprites, a single sprite, or a sheet of screenshots. Screenshots are looked at first; without
 * previews the full bake follows, and a sprite name matters only among previewed sheets. Errors
 * end in the handler around main, which prints them and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <future>

#include "bake/atlases.h"
#include "bake/screens.h"
#include "bake/sheet.h"
#include "bake/sounds.h"

int main(int argc, char** argv) try {
    using namespace orbwright::bake;
    std::string assets;
    std::string output;
    std::vector<std::string> previews;
    std::string sprite;
    std::vector<std::string> screens;
    CLI::App app("Bakes Orbwright's art and sound.");
    app.add_option("assets", assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder to bake into, or the PNG of a preview")->required();
    app.add_option("--preview", previews, "Draws the sprites of these sheets with their names instead")
        ->check(CLI::ExistingFile);
    app.add_option("--sprite", sprite, "Writes only this sprite of the previewed sheets, without its name")
        ->needs("--preview");
    app.add_option("--screens", screens, "Draws these screenshots small, with their names, into the output PNG instead")
        ->check(CLI::ExistingFile)
        ->excludes("--preview");
    // This macro returns from main by itself for wrong arguments and for --help.
    CLI11_PARSE(app, argc, argv);

    if (!screens.empty()) {
        WriteScreenSheet({screens.begin(), screens.end()}, output);
        return 0;
    }
    if (previews.empty()) {
        auto sounds = std::async(std::launch::async, [&] { BakeSounds(assets, output); });
        BakeAtlases(assets, output);
        // Waits for the sounds and throws their error again here. If the atlases throw first, the
        // future's destructor still waits, so the strings that the task refers to outlive it.
        sounds.get();
        return 0;
    }
    // Previewed sheets may lie anywhere, but the shapes they share come from the assets folder.
    const SourceFile shared{"art/shared.svg", ReadFile(fs::path(assets) / "art/shared.svg")};
    std::vector<Picture> pictures;
    for (const std::string& sheet : previews)
        std::ranges::move(RenderSheet({sheet, ReadFile(fs::absolute(sheet))}, shared), std::back_inserter(pictures));
    if (sprite.empty()) {
        WriteContactSheet(pictures, output);
        return 0;
    }
    const auto found = std::ranges::find(pictures, sprite, &Picture::name);
    if (found == pictures.end()) throw orbwright::DataError(sprite, "is no sprite of the sheets given");
    WritePicture(*found, output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
