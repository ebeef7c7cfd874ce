// The real game on a board that the test draws.
#pragma once

#include <fmt/ranges.h>

#include <gmock/gmock.h>
#include <span>

#include "engine/engine.h"
#include "levelscreen/game_screen.h"
#include "playtest/bot.h"
#include "rules/game_logic.h"
#include "support/game_test.h"

namespace orbwright {

class BoardGame : public GameTest {
protected:
    struct Board {
        int shots = 10;
        std::vector<std::string> rows;
        std::string deal = R"("RedBubble")";
        // Further members, each followed by a comma.
        std::string more{};
    };

    void Write(const Board& board) const {
        WriteAsset("levels/2.json", fmt::format(R"({{"Number": 2, "NumBubbles": {}, "ShootTiles": [{}], {}
            "Legend": {{"i": "RedBubble_Ice", "c": "BlueBubble_Cloud", "+": "RedBubble_Add", "-": "RedBubble_Reduce",
                       "v": "BlueRedBubble", "o": "Transparent", "k": "BlackBubble"}},
            "Tiles": ["{}"]}})",
                                                board.shots, board.deal, board.more, fmt::join(board.rows, R"(", ")")));
    }

    void Play(const Board& board) {
        Write(board);
        if (!game.IsRunning()) LaunchIntoHub();
        Do("level 2; until ready");
        ClearEvents();
    }

    // A row as the first letters of its tiles' names, in lower case where there is a cover.
    static std::string Row(int row) {
        std::string text;
        for (const Ref<Bubble>& bubble : GameInfo::Current().level.Tiles.at(row)) {
            const char letter = bubble ? GetBubbleIconName(bubble->AsTile()).front() : '.';
            text += bubble && TileCover(bubble->AsTile()) != CoverType::None ? static_cast<char>(std::tolower(letter))
                                                                             : letter;
        }
        return text;
    }

    // A drawn board's characters and the tiles they stand for.
    using Legend = std::span<const std::pair<char, std::string_view>>;

    // The legend as a level file writes it.
    static std::string LegendJson(Legend legend) {
        std::string json;
        for (const auto& [letter, tile] : legend)
            json += fmt::format(R"({}"{}": "{}")", json.empty() ? "" : ", ", letter, tile);
        return json;
    }
    // A row as drawn: the colour bubbles by their first letter, the rest by the legend.
    static std::string DrawnRow(int row, Legend legend) {
        const Level& level = GameInfo::Current().level;
        if (row >= level.RowCount()) return {};
        std::string text;
        for (const Ref<Bubble>& bubble : level.Tiles.at(row)) {
            if (!bubble) {
                text += '.';
                continue;
            }
            const std::string name = GetBubbleIconName(bubble->AsTile());
            const auto entry =
                std::ranges::find(legend, std::string_view(name), &std::pair<char, std::string_view>::second);
            text += entry != legend.end() ? entry->first : name.front();
        }
        return text;
    }
    static std::vector<std::string> DrawnBoard(int rows, Legend legend) {
        std::vector<std::string> board;
        for (int row = 0; row < rows; ++row) board.push_back(DrawnRow(row, legend));
        return board;
    }

    static PlayerBubbles& Launcher() { return *FindComponent<PlayerBubbles>(); }
    static GameLogic& Logic() { return *GameLogic::Instance(); }
    static int Lock() { return RunningLevel()->IsInputLocked; }
    static int Score() { return Logic().State().Score; }
    static Bubble& At(Cell cell) { return *GameInfo::Current().level.GetTile(cell); }
    int CountEvents(std::string_view name) const {
        return static_cast<int>(std::ranges::count(EventNames("analytics"), name));
    }
    int CountSounds(std::string_view name) const {
        return static_cast<int>(std::ranges::count(EventNames("sound"), name));
    }
};

}  // namespace orbwright
