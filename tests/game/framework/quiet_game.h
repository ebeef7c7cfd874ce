// The real game with a bare hub and a bare level scene, in which nothing happens unless the test makes it happen.
#pragma once

#include "engine/engine.h"
#include "framework/popups/base_screen.h"
#include "framework/widgets/animated_button.h"
#include "support/game_test.h"

namespace orbwright {

class QuietGame : public GameTest {
protected:
    // What a timing may be off by: waits count from the frame after they start.
    static constexpr double kFewFrames = 0.06;
    static constexpr Vec2 kOnSceneButton{540, 1760};

    void SetUp() override {
        for (const char* name : {"LevelScreen", "GameScreen"}) {
            WriteAsset(fmt::format("scenes/{}.xml", name), fmt::format(R"(<Scene>
              <Camera name="Main Camera" at="0,0,-10"/>
              <Object name="Sound" extends="Prefab/Sound:System"/>
              <Canvas name="Canvas">
                <Image name="Scenery" anchor="stretch" sprite="backdrop-dusk"/>
                <Object name="SceneButton" extends="Ui/GreenButton" at="0,-800" label="Play"/>
                <Object name="Tips" extends="Ui/Messages:Tips"/>
              </Canvas>
              <BaseScreen name="{}" Canvas="#Canvas"/>
            </Scene>)",
                                                                       name));
        }
    }

    static Ref<BaseScreen> Screen() { return BaseScreen::CurBaseScreen(); }

    // Before the launch.
    void DefineTemplate(std::string_view name, std::string_view xml) const {
        WriteAsset(fmt::format("templates/{}.xml", name), xml);
    }
    static Ref<Object> Place(std::string_view name) { return Instantiate(name, FindObject("Canvas")); }

    void CountClicks(const Ref<Object>& button) {
        button->Get<AnimatedButton>()->onClick.Connect(scope, [this] { ++clicks; });
    }

    double SecondsUntil(const std::function<bool()>& holds) {
        const double start = Time().now;
        game.Until(holds, "the test's condition", 20);
        return Time().now - start;
    }

    Scope scope;
    int clicks = 0;
};

}  // namespace orbwright
