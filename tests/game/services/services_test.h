// The real start-up and services, with a hub that holds nothing but a coin counter and so sends nothing of its own.
#pragma once

#include <fmt/core.h>

#include "engine/core/scope.h"
#include "engine/core/shared_state.h"
#include "support/game_test.h"

namespace orbwright {

class ServicesTest : public GameTest {
protected:
    using Strings = std::vector<std::string>;

    ServicesTest() {
        WriteAsset("scenes/LevelScreen.xml", R"(<Scene>
            <Camera name="Main Camera" at="0,0,-10"/>
            <Object name="Sound" extends="Prefab/Sound:System"/>
            <Canvas name="Canvas"><Object name="Counter" extends="Ui/CoinCounter" anchor="top-left" at="230,-100"/></Canvas>
            <BaseScreen name="LevelScreen" Canvas="#Canvas"/>
          </Scene>)");
    }

    // Launches, and forgets what the start-up sent.
    void LaunchQuietly(int nextLevel = 2) {
        LaunchIntoHub(nextLevel);
        Do("wait 0.5");
        ClearEvents();
    }

    // The stored value as JSON text; empty without one.
    std::string Stored(std::string_view key) {
        const auto value = Do("store")["store"].Find(key);
        return value ? value->Dump() : "";
    }

    // What one analytics service was sent: each event's name, followed by its parameters if it has any.
    Strings SentTo(std::string_view sink) const {
        Strings sent;
        for (const Json& event : Events("analytics")) {
            if (event["sink"].As<std::string>() != sink) continue;
            std::string text = event["name"].As<std::string>();
            auto parameters = event["parameters"].Members();
            std::ranges::sort(parameters, {}, &decltype(parameters)::value_type::first);
            for (const auto& [name, value] : parameters)
                text += fmt::format(" {}={}", name, value.IsString() ? value.As<std::string>() : value.Dump());
            sent.push_back(text);
        }
        return sent;
    }

    // Owns the test's callbacks. It needs a running game.
    static Scope& Owner() { return Shared<TestScope>(); }

private:
    struct TestScope : Scope {};
};

}  // namespace orbwright
