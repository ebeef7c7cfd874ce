/*
 * Drives a game through text commands, with Do throwing at the first one that fails or leaves a
 * fault, and reads back the events that the platform recorded.
 */
#include "support/game_test.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "features/sign_in/sign_in_record.h"
#include "framework/dates.h"

namespace orbwright {

Json GameTest::Do(std::string_view commands) {
    // Returned as it is when there are no commands; otherwise the last command's answer replaces
    // it.
    Json answer = Json::Parse("{}", "nothing");
    for (const std::string_view line : Split(commands, ";\n")) {
        answer = Json::Parse(game.Run(line).Dump(), line);
        if (!answer["ok"].As<bool>())
            throw CommandError(fmt::format("{}: {}", line, answer["error"].As<std::string>()));
        // Commands such as put may come before launch, when there is no running game whose faults
        // could be read.
        if (game.IsRunning() && Runtime::Current().FaultCount() > 0)
            throw CommandError(fmt::format("{}: {}", line, Runtime::Current().Faults().front()));
    }
    return answer;
}

void GameTest::LaunchIntoHub(int nextLevel) {
    Do(fmt::format("put next_level int {}; launch; until scene LevelScreen", nextLevel));
}

void GameTest::SignedInToday() {
    const std::string key = SignInRecord::DayKey(TimeHelper::GetTimeDay(game.platform.clock.Now()));
    // Store() is used only with a game running; before that, a put command lays down the value for
    // the launch.
    if (game.IsRunning()) {
        Store().SetInt(key, 1);
    } else {
        Do(fmt::format("put {} int 1", key));
    }
}

bool GameTest::Shown(std::string_view name) { return static_cast<bool>(FindObject(name)); }

std::vector<Json> GameTest::Events(std::string_view kind) const {
    std::vector<Json> events;
    for (const auto& event : game.platform.events) {
        if (event.kind == kind) events.push_back(Json::Parse(event.ToJson().Dump(), event.name));
    }
    return events;
}

std::vector<std::string> GameTest::EventNames(std::string_view kind) const {
    std::vector<std::string> names;
    for (const Json& event : Events(kind)) names.push_back(event["name"].As<std::string>());
    return names;
}

}  // namespace orbwright
