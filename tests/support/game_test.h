// A test of the real game, through the playtest driver. It stops at the first refused command or fault.
#pragma once

#include <gmock/gmock.h>

#include "platform/folders.h"
#include "playtest/playtest.h"

namespace orbwright {

class GameTest : public testing::Test {
protected:
    // The driver's clock starts on 6 March 2024, this day number counted from 2022-01-01.
    static constexpr int kFirstDay = 795;

    void TearDown() override { EXPECT_EQ(game.FaultCount(), 0); }

    // Runs commands, separated by ";" or line breaks, and gives the last one's answer.
    Json Do(std::string_view commands);
    // Starts the game as a player who has come this far, and waits for the hub.
    void LaunchIntoHub(int nextLevel = 2);
    // Today, by the game's clock, has been signed in, so that the sign-in calendar stays out of the greeting.
    void SignedInToday();

    // Lays a file over the shipped assets; one in config/ is a merge patch. Write before the launch.
    void WriteAsset(std::string_view path, std::string_view contents) const { extraAssets.Write(path, contents); }

    // Whether an active object of that name or path is in the scene.
    static bool Shown(std::string_view name);

    std::vector<std::string> Texts() { return Do("ui")["texts"].As<std::vector<std::string>>(); }
    std::vector<std::string> Popups() { return Do("state")["popups"].As<std::vector<std::string>>(); }
    // The bubbles in the launcher of the running level, as the driver names them.
    std::vector<std::string> Launched() { return Do("state")["level"]["launcher"].As<std::vector<std::string>>(); }
    // The events of one kind since the record was last cleared, and their names.
    std::vector<Json> Events(std::string_view kind) const;
    std::vector<std::string> EventNames(std::string_view kind) const;
    void ClearEvents() { game.platform.events.clear(); }

    platform::TemporaryFolder extraAssets;
    Playtest game{{.extraAssets = extraAssets.Path()}};
};

}  // namespace orbwright
