// The commands that play levels.
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "level/file_utils.h"
#include "levelscreen/game_screen.h"
#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/observer.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

void RequireLevel(const Playtest& test) {
    test.RequireRunning();
    if (!RunningLevel()) throw CommandError("no level is running");
}

// Checks the whole line and the level's file before it touches the profile or the scene, so a
// mistyped command changes nothing.
void EnterLevel(Playtest& test, Arguments& arguments, JsonText& /*answer*/) {
    test.RequireRunning();
    const bool holiday = arguments.Take("Thanks");
    const int number = arguments.Int();
    arguments.End();
    // "Thanks 12" reads "Levels/Thanks12", and a plain "12" reads "Levels/12".
    const std::string name = fmt::format("Levels/{}{}", holiday ? "Thanks" : "", number);
    if (!FileUtils::ReadLevel(name)) throw CommandError(fmt::format("there is no level \"{}\"", name));

    test.Until([] { return SceneName() != kStartScene && IsSceneSettled(); }, "the start-up");
    // When a level is already running, RunningLevel() alone would end the wait at once with the
    // old one. Holding the old info also keeps its address from being reused, so the comparison
    // below can be relied on.
    const std::shared_ptr<GameInfo> previous = GameInfo::Instance();
    // The load below is given no level number, so the choice is stored before it.
    TempData().EnterThanksLevel = holiday;
    (holiday ? Player().LastSelectLevelThanks : Player().LastSelectLevel).SetValue(number);
    Globals::Instance()->LoadScene(kLevelScene, true, true);
    test.Until([&previous] { return RunningLevel() && GameInfo::Instance() != previous; }, "the level");
}

void Shoot(Playtest& test, Arguments& arguments, JsonText& answer) {
    RequireLevel(test);
    // The first number has two meanings: "shoot 75" is an angle, "shoot 3 5" is row 3, column 5.
    float degrees = arguments.Number();
    if (!arguments.IsEmpty()) {
        const GameInfo& info = GameInfo::Current();
        // Converting a float that int cannot hold is undefined, so the row is clamped first. A row
        // of -7 becomes -1 and is still negative when the tile check sees it.
        const Cell cell{static_cast<int>(std::clamp(degrees, -1.0F, 1e6F)), arguments.Int()};
        if (!info.level.IsValidTile(cell)) throw CommandError("there is no such cell");
        degrees = AngleOf(info.tilePositions[cell.row][cell.column] - Vec2(Shooter::Instance()->Self().Position()));
    }
    arguments.End();
    answer.Add("fired", ShootAt(test, degrees));
}

void Play(Playtest& test, Arguments& arguments, JsonText& answer) {
    RequireLevel(test);
    arguments.End();
    const BotResult result = Autoplay(test);
    const Ref<GameLogic> logic = GameLogic::Instance();
    // The shots left were noted by the bot at the win, while stars and score are read once
    // Autoplay has returned.
    answer.Add("won", result.won)
        .Add("shots", result.shots)
        .Add("left", result.shotsLeft)
        .Add("stars", logic->State().CalculateStar(logic->GetLevelInfo()))
        .Add("score", logic->State().Score);
}

constexpr Command kCommands[] = {
    {"level", EnterLevel},
    {"shoot", Shoot},
    {"autoplay", Play},
    {"until ready", [](Playtest& test, Arguments&, JsonText&) { test.Until(IsLevelReady, "the level to be ready"); }},
};

}  // namespace

std::span<const Command> LevelCommands() { return kCommands; }

}  // namespace orbwright
