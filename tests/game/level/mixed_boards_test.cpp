// The bot plays random boards that mix every kind of bubble the game has, and the game must neither fault nor stick.
#include <cstdlib>

#include "board_game.h"
#include "bubbles/blockers.h"
#include "bubbles/falling.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using namespace testing;

// Boards per run; more with ORBWRIGHT_MIXED_BOARDS.
constexpr int kBoards = 60;
constexpr int kMostShotsPerBoard = 40;
constexpr int kLateLevel = 40;

int BoardCount() {
    const char* wanted = std::getenv("ORBWRIGHT_MIXED_BOARDS");
    return wanted != nullptr ? std::max(1, std::atoi(wanted)) : kBoards;
}

// Other boards with ORBWRIGHT_MIXED_SEED, so that runs side by side see different ones.
std::uint64_t BoardSeed() {
    const char* wanted = std::getenv("ORBWRIGHT_MIXED_SEED");
    return wanted != nullptr ? std::strtoull(wanted, nullptr, 10) : 1;
}

// Every tile that the game can build, by its name in level files, except plain colours.
std::vector<std::string> SpecialTiles() {
    std::vector<TileInfo> tiles;
    const auto addAll = [&tiles]<class Tile, class Kind>(std::type_identity<Tile>, std::type_identity<Kind>) {
        for (const Kind kind : EnumValues<Kind>()) tiles.push_back(Tile{kind});
    };
    addAll(std::type_identity<BoosterTileInfo>{}, std::type_identity<BoosterBubbleType>{});
    addAll(std::type_identity<CollectableTileInfo>{}, std::type_identity<CollectableBubbleType>{});
    addAll(std::type_identity<PacManInfo>{}, std::type_identity<PacManType>{});
    addAll(std::type_identity<BoxBubbleInfo>{}, std::type_identity<BoxBubbleType>{});
    addAll(std::type_identity<PaintInfo>{}, std::type_identity<PaintType>{});
    addAll(std::type_identity<CookingBubbleTileInfo>{}, std::type_identity<CookingBubbleType>{});
    for (const auto blocker : EnumValues<BlockerBubbleType>()) tiles.push_back(BlockerTileInfo{blocker});
    for (const auto prop : EnumValues<PurchasableBoosterBubbleType>())
        tiles.push_back(BlockerTileInfo{BlockerBubbleType::AddProp, prop});
    tiles.push_back(TransparentInfo{});
    for (const ColorBubbleType color : {ColorBubbleType::Blue, ColorBubbleType::Red}) {
        tiles.push_back(GemBubbleInfo{{color}});
        tiles.push_back(CandyBubbleInfo{{color}});
        for (const CoverType cover : EnumValues<CoverType>()) {
            if (cover != CoverType::None) tiles.push_back(BubbleTileInfo{color, cover});
        }
    }
    std::vector<std::string> names;
    for (const TileInfo& tile : tiles) {
        const std::string cover = CoverTemplate(TileCover(tile));
        if (TemplateExists(BubbleTemplate(tile)) && (TileCover(tile) == CoverType::None || TemplateExists(cover)))
            names.push_back(GetBubbleIconName(tile));
    }
    return names;
}

class MixedBoards : public BoardGame {
protected:
    struct Drawn {
        std::vector<std::string> rows;
        std::string level;
    };

    // A board of plain colours with a special in about one cell of four, as the legend's letters.
    Drawn RandomBoard(const std::vector<std::string>& specials, int number) {
        static constexpr std::string_view kColors = "RBGY";
        static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzACDEFHIJKLMNOPQSTUVWXZ0123456789";
        std::string legend;
        std::vector<std::string> rows;
        std::map<std::string, char> letters;
        const int rowCount = game.random.Range(4, 12);
        for (int row = 0; row < rowCount; ++row) {
            std::string text;
            for (int column = 0; column < (row % 2 == 0 ? 11 : 10); ++column) {
                const int roll = game.random.Range(0, 100);
                if (row > 1 && roll < 8) {
                    text += '.';
                } else if (roll < 30 && !specials.empty()) {
                    const std::string& name =
                        specials[static_cast<std::size_t>(game.random.Range(0, static_cast<int>(specials.size())))];
                    const auto [entry, isNew] = letters.try_emplace(name, kLetters[letters.size() % kLetters.size()]);
                    text += entry->second;
                } else {
                    text += kColors[static_cast<std::size_t>(game.random.Range(0, 4))];
                }
            }
            rows.push_back(text);
        }
        for (const auto& [name, letter] : letters) legend += fmt::format(R"("{}": "{}", )", letter, name);
        if (!legend.empty()) legend.resize(legend.size() - 2);
        return {rows,
                fmt::format(R"({{"Number": {}, "NumBubbles": {}, "AvailableColors": ["Red", "Blue", "Green", "Yellow"],
            "Legend": {{{}}}, "Tiles": ["{}"]}})",
                            number, game.random.Range(3, 25), legend, fmt::join(rows, R"(", ")"))};
    }

    // Gives the shots that it took.
    int PlayOut(int board, int number) {
        Do(fmt::format("level {}; until ready", number));
        int shot = 0;
        for (;; ++shot) {
            if (!Popups().empty()) break;
            if (shot == kMostShotsPerBoard) {
                ADD_FAILURE() << "the board never ends";
                return shot;
            }
            PlayShot(game, ChooseShot());
            Do("until ready");
            // A win may leave a late effect's lock under its popup: the level is over. Shots bought after a loss
            // must find the board free.
            if (std::ranges::count(Popups(), "WinPopup") == 0) EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
            ExpectNoStrayBubble(fmt::format("board {}", board));
        }
        // From its level on, the gold pig takes the new stars before the win popup comes.
        if (Popups() == std::vector<std::string>{"GetCoinPigStarPopUp"}) Do("until popup WinPopup");
        EXPECT_THAT(Popups(), AnyOf(Contains("WinPopup"), Contains("OutOfBubblesPopup")));
        return shot;
    }
};

TEST_F(MixedBoards, TheBotPlaysThemToAnEndWithoutFaultOrStuckLock) {
    // Without the offer to remove the ads, which now and then opens a level.
    WriteAsset("config/GameConfiguration.json", R"({"IsUserAbs": false})");
    LaunchIntoHub(kLateLevel + 1);
    const std::vector<std::string> specials = SpecialTiles();
    game.random = RandomStream(BoardSeed());
    int shots = 0;
    for (int board = 0; board < BoardCount() && !HasFatalFailure(); ++board) {
        // Every other board comes late enough in the game for the orb, the rocket and the booster bar.
        const int number = board % 2 == 0 ? 2 : kLateLevel;
        const Drawn drawn = RandomBoard(specials, number);
        WriteAsset(fmt::format("levels/{}.json", number), drawn.level);
        SCOPED_TRACE(fmt::format("board {}: {}", board, drawn.level));
        try {
            shots += PlayOut(board, number);
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\n" << game.Run("state").Dump();
        }
    }
    // Every board takes a shot at least.
    EXPECT_GE(shots, BoardCount());
}

}  // namespace
}  // namespace orbwright
