// A save in which one key is garbled or of the wrong type still brings the player to the hub. Each key reads as its
// default, or as a value that the game can live with.
#include <fmt/core.h>

#include <fstream>
#include <limits>
#include <map>
#include <random>

#include "framework/profile/player_model.h"
#include "playtest/observer.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using Garble = StoredValue (*)(const StoredValue& value, std::mt19937& random);

std::string RandomBytes(std::mt19937& random) {
    constexpr int kLongest = 40;
    std::string bytes(std::uniform_int_distribution(1, kLongest)(random), 0);
    for (char& byte : bytes) byte = static_cast<char>(std::uniform_int_distribution(0, 255)(random));
    return bytes;
}

int AwkwardInt(std::mt19937& random) {
    constexpr std::array kInts{std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max(), 999'999};
    return kInts[std::uniform_int_distribution<std::size_t>(0, kInts.size() - 1)(random)];
}

float AwkwardFloat(std::mt19937& random) {
    constexpr std::array kFloats{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), -1e30F};
    return kFloats[std::uniform_int_distribution<std::size_t>(0, kFloats.size() - 1)(random)];
}

// Of the same type, with a value that no play would leave.
StoredValue Garbled(const StoredValue& value, std::mt19937& random) {
    if (std::holds_alternative<int>(value)) return AwkwardInt(random);
    if (std::holds_alternative<float>(value)) return AwkwardFloat(random);
    return RandomBytes(random);
}

StoredValue OfTheWrongType(const StoredValue& value, std::mt19937& random) {
    if (std::holds_alternative<std::string>(value)) return AwkwardInt(random);
    return RandomBytes(random);
}

std::vector<std::string> RichSaveCommands() {
    std::ifstream file(ORBWRIGHT_RICH_SAVE);
    std::vector<std::string> commands;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) commands.push_back(line);
    }
    return commands;
}

constexpr float kLongestStart = 60;

class GarbledSave : public GameTest {
protected:
    StoredValues PlayTheRichSave() {
        for (const std::string& command : RichSaveCommands()) Do(command);
        return game.platform.store->Load();
    }

    // Launches a new game on the save, and says what went wrong, if anything did. Without a readable "next_level" the
    // player is a new one, who starts in the first level rather than at the hub.
    static std::string LaunchOn(const StoredValues& save, std::string_view newPlayersScreen) {
        Playtest other({});
        other.platform.store->Write(StoreChanges(save.begin(), save.end()));
        try {
            other.Launch();
            other.Until(
                [&] { return (SceneName() == "LevelScreen" || SceneName() == newPlayersScreen) && IsSceneSettled(); },
                "the hub", kLongestStart);
            other.Wait(2);
        } catch (const std::exception& error) {
            return error.what();
        }
        return other.FaultCount() > 0 ? Runtime::Current().Faults().front() : "";
    }
};

TEST_F(GarbledSave, AnyOneKeyGarbledOrOfTheWrongTypeStillReachesTheHub) {
    const StoredValues save = PlayTheRichSave();
    ASSERT_GT(save.size(), 80U);
    std::mt19937 random(1);
    for (const auto& [key, value] : save) {
        for (const auto& [what, garble] :
             {std::pair<const char*, Garble>{"garbled", Garbled}, {"of the wrong type", OfTheWrongType}}) {
            StoredValues changed = save;
            changed[key] = garble(value, random);
            EXPECT_EQ(LaunchOn(changed, key == "next_level" ? "GameScreen" : "LevelScreen"), "") << key << " " << what;
        }
    }
}

// Once every level is won the hub shows the last ones clear of the play button. A garbled progress beyond the
// campaign reads as every level won, and one below it as the introductory level still to play.
TEST_F(GarbledSave, AProgressOutsideTheCampaignReadsAsItsNearestEnd) {
    constexpr int kLast = 350;
    const struct {
        int stored;
        int reads;
        std::vector<std::string> markers;
    } cases[] = {
        {kLast + 1, kLast + 1, {"350", "349"}},
        {9999, kLast + 1, {"350", "349"}},
        {std::numeric_limits<int>::max(), kLast + 1, {"350", "349"}},
        {-5, 0, {"1", "2"}},
        {std::numeric_limits<int>::min(), 0, {"1", "2"}},
    };
    for (const auto& [stored, reads, markers] : cases) {
        SCOPED_TRACE(stored);
        SignedInToday();
        Do(fmt::format("put next_level int {}; launch; until scene LevelScreen; wait 4", stored));
        EXPECT_EQ(Player().NextLevel.Value(), reads);
        std::map<std::string, std::vector<float>> rects;
        for (const Json& control : Do("ui")["controls"].Items())
            rects[control["label"].As<std::string>()] = control["rect"].As<std::vector<float>>();
        ASSERT_TRUE(rects.contains("Level"));
        const float playTop = rects["Level"][1];
        for (const std::string& marker : markers) {
            ASSERT_TRUE(rects.contains(marker)) << marker;
            EXPECT_LE(rects[marker][1] + rects[marker][3], playTop) << marker;
        }
        Do("kill");
    }
}

}  // namespace
}  // namespace orbwright
