// A template or scene file, in place of a shipped one or beside them: the objects that it describes, or a refusal that
// names a file and its line. The first line of the input names the file, such as "Ui/GreenButton" or
// "scenes/Start"; a name that is not a plain path becomes a new template.
#include "engine/core/shared_state.h"
#include "engine/core/xml.h"
#include "engine/scene/templates/template_library.h"
#include "engine/scene/templates/tree_builder.h"
#include "fuzz_bench.h"

namespace orbwright {
namespace {

constexpr std::string_view kScenes = "scenes/";

bool IsPlainPath(std::string_view name) {
    constexpr std::size_t kLongest = 64;
    const auto isLetter = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; };
    return !name.empty() && name.size() <= kLongest && isLetter(name.front()) && isLetter(name.back()) &&
           name.find("//") == std::string_view::npos &&
           std::ranges::all_of(name, [&](char letter) { return isLetter(letter) || letter == '/'; });
}

void Build(std::string_view name, std::string_view text) {
    const bool isScene = name.starts_with(kScenes);
    const std::string file = fmt::format("{}{}.xml", isScene ? "" : "templates/", name);
    const XmlNode root = ParseXml(text, file);
    auto& library = Shared<TemplateLibrary>();
    if (isScene) {
        TreeBuilder::Build(library.Scene(name.substr(kScenes.size())));
        return;
    }
    std::vector<std::string> names;
    if (root.tag == "Templates") {
        for (const XmlNode& member : root.children) names.push_back(fmt::format("{}:{}", name, member.Value("name")));
    } else {
        names.emplace_back(name);
    }
    for (const std::string& each : names) {
        if (!library.HasRequiredParameters(each)) TreeBuilder::Build(library.Template(each));
    }
}

}  // namespace
}  // namespace orbwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orbwright;
    const auto [line, text] = fuzz::FirstLine(fuzz::Text(data, size));
    const std::string_view name = IsPlainPath(line) ? line : "Fuzzed";
    const std::string file = fmt::format("{}{}.xml", name.starts_with(kScenes) ? "" : "templates/", name);
    fuzz::Bench& bench = fuzz::TheBench();
    bench.Write(file, text);
    // What an earlier input left in the library must not decide this one.
    Shared<TemplateLibrary>() = {};
    fuzz::ExpectValueOrDataError({"templates/", "scenes/"}, [&] { Build(name, text); });
    bench.Remove(file);
    return 0;
}
