// The real game on a board that the test draws.
#pragma once

#include <fmt/ranges.h>

#include <gmock/gmock.h>
#include <span>

#include "bubbles/blockers.h"
#include "bubbles/falling.h"
#include "engine/engine.h"
#include "levelscreen/game_screen.h"
#include "playtest/bot.h"
#include "rules/game_logic.h"
#include "support/game_test.h"

namespace orbwright {

class BoardGame : public GameTest {
protected:
    static constexpr int kBoardLevel = 2;

    struct Board {
        int shots = 10;
        std::vector<std::string> rows;
        std::string deal = R"("RedBubble")";
        // Further members, each followed by a comma.
        std::string more{};
    };

    // The letters of the drawn boards, other than the colours' initials, as the members of the file's "Legend". A
    // fixture with letters of its own sets them before it writes a board.
    std::string legend = R"("i": "RedBubble_Ice", "c": "BlueBubble_Cloud", "+": "RedBubble_Add",
                            "-": "RedBubble_Reduce", "v": "BlueRedBubble", "o": "Transparent", "k": "BlackBubble")";

    void Write(const Board& board, int number = kBoardLevel) const {
        WriteAsset(fmt::format("levels/{}.json", number),
                   fmt::format(R"({{"Number": {}, "NumBubbles": {}, "ShootTiles": [{}], {} "Legend": {{{}}},
                                    "Tiles": ["{}"]}})",
                               number, board.shots, board.deal, board.more, legend, fmt::join(board.rows, R"(", ")")));
    }

    void Play(const Board& board) {
        Write(board);
        if (!game.IsRunning()) LaunchIntoHub();
        Do(fmt::format("level {}; until ready", kBoardLevel));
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

    // Every bubble that can be seen is on the board, in the launcher, on its way off, or an absent ghost that keeps
    // its place beside the grid. Each other one fails, named after `what`.
    static void ExpectNoStrayBubble(std::string_view what) {
        const Level& level = GameInfo::Current().level;
        const BubbleList waiting = Launcher().Waiting();
        const auto& ghosts = GhostBubbleManager::GetInstanse().GhostBubbleList;
        for (const Ref<Bubble>& bubble : FindComponents<Bubble>()) {
            if (!bubble->IsLive() || bubble->IsBeingDestroyed || level.Holds(*bubble)) continue;
            if (std::ranges::count(waiting, bubble) > 0 || bubble == Launcher().currentBubble) continue;
            if (const Ref<Falling> falling = bubble->Get<Falling>(); falling && falling->IsFalling()) continue;
            if (std::ranges::any_of(ghosts, [&bubble](const auto& ghost) { return ghost && &*ghost == bubble.Get(); }))
                continue;
            ADD_FAILURE() << what << ": a stray " << GetBubbleIconName(bubble->AsTile()) << " at " << bubble->Row << ","
                          << bubble->Column;
        }
    }
};

}  // namespace orbwright
