// The real game with two tiny levels: one that the first shot wins, and one that its only shot loses.
#pragma once

#include "engine/engine.h"
#include "support/game_test.h"

namespace orbwright {

class PopupGame : public GameTest {
protected:
    // `more` is further members of the level, each followed by a comma.
    void WriteWinnable(int number, std::string_view more = "", std::string_view file = "") const {
        WriteLevel(number, file, fmt::format(R"({} "NumBubbles": 2, "Tiles": ["R R R R R R R R R R R"])", more));
    }
    void WriteHopeless(int number, std::string_view more = "", std::string_view file = "") const {
        WriteLevel(number, file,
                   fmt::format(R"({} "NumBubbles": 1,
            "Tiles": ["R R R R R R R R R R R", "B B B B B B B B B B", "B B B B B B B B B B B"])",
                               more));
    }

    // Before the launch: no win is followed by the request for a rating.
    void AlreadyRated() { Do("put google_rate_Key int 1"); }

    // Past the lesson, should the number be one of a tutorial level.
    void Enter(int number, int nextLevel = 0) {
        LaunchIntoHub(nextLevel > 0 ? nextLevel : number);
        Do(fmt::format("level {}; until ready", number));
        if (Popups() == std::vector<std::string>{"GuidePop"}) Do("tap GuideClose; wait 1; until ready");
    }
    void ShootAndWaitFor(std::string_view popup) { Do(fmt::format("until ready; shoot 88; until popup {}", popup)); }

    int Coins() { return Do("state")["coins"].As<int>(); }
    int OfLevel(std::string_view key) { return Do("state")["level"][key].As<int>(); }
    static int HoodOf(int level) { return Store().GetInt(fmt::format("hood_key_{}", level)); }

    // `members` are the level's members other than its number, its colours and its deal.
    void WriteLevel(int number, std::string_view file, std::string_view members) const {
        WriteAsset(
            fmt::format("levels/{}.json", file.empty() ? std::to_string(number) : file),
            fmt::format(R"({{"Number": {}, "AvailableColors": ["Red", "Blue"], "ShootTiles": ["RedBubble"], {}}})",
                        number, members));
    }
};

}  // namespace orbwright
