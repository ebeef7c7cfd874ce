#include "engine/core/shared_state.h"
#include "engine/scene/templates/template_library.h"
#include "engine/scene/templates/tree_builder.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using ShippedAssets = GameTest;

TEST_F(ShippedAssets, EveryTemplateAndSceneBuilds) {
    game.LaunchEmpty();
    auto& library = Shared<TemplateLibrary>();
    for (const std::string& name : library.TemplateNames()) {
        if (!library.HasRequiredParameters(name)) EXPECT_NO_THROW(TreeBuilder::Build(library.Template(name))) << name;
    }
    for (const std::string& file : Assets().List("scenes"))
        EXPECT_NO_THROW(TreeBuilder::Build(library.Scene(file.substr(0, file.rfind('.'))))) << file;
}

}  // namespace
}  // namespace orbwright
