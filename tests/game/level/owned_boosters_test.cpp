// The bar's own kinds of booster, on a board that the test draws: the row clearer and the colour clearer.
#include "board_game.h"
#include "bubbles/purchasable_boosters.h"

namespace orbwright {
namespace {

class OwnedBoosters : public BoardGame {
protected:
    OwnedBoosters() {
        // A bar that deals them in place of the board boosters.
        WriteAsset("templates/Bubbles/Purchasable.xml", R"(<Templates>
            <Object name="SuperAim"><HorizontalBombBoosterBubble Type="SuperAim"/><Falling/>
              <SpriteRenderer name="Picture" sprite="HorizontalBomb"/></Object>
            <Object name="RainbowBubble"><RainbowBoosterBubble Type="RainbowBubble"/><Falling/>
              <SpriteRenderer name="Picture" sprite="Rainbow"/></Object>
          </Templates>)");
    }
    void Fire(PurchasableBoosterBubbleType type, std::string_view aim = "90") {
        RunningLevel()->ApplyBooster(type, true);
        Do(fmt::format("wait 0.8; shoot {}; until ready", aim));
        EXPECT_EQ(RunningLevel()->IsInputLocked, 0);
        // The third slot has been given up, unless the board was cleared.
        if (!Logic().GameWon) EXPECT_EQ(Launcher().Waiting().size(), 2);
        EXPECT_FALSE(Launcher().haveThirdBubble);
    }
};

TEST_F(OwnedBoosters, TheRowClearerTakesTheRowThatItTouchesAndLeavesWhatStands) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> after;
    };
    for (const auto& [rows, after] : std::vector<Case>{
             {{"RRRRRRRRRRR", "BBBBBBBBBB", "GGiGGGGGGGG"}, {"RRRRRRRRRRR", "BBBBBBBBBB", "..R........"}},
             {{"RRRRR.RRRRR", "..........", "..........."}, {"...........", "..........", "..........."}}}) {
        SCOPED_TRACE(rows.front());
        Play({.rows = rows});
        Fire(PurchasableBoosterBubbleType::SuperAim);
        EXPECT_EQ(std::vector({Row(0), Row(1), Row(2)}), after);
        Do("quit");
    }
}

TEST_F(OwnedBoosters, TheColourClearerTakesTheGroupThatItTouchesAndItselfAndScoresEach) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> after;
        int score;
    };
    for (const auto& [rows, after, score] :
         std::vector<Case>{{{"RRRRRRRRRRR", "BBBBBBBBBB"}, {"RRRRRRRRRRR", ".........."}, 110},
                           {{"RRRRRRRRRRR", "BBBBBBBBBB", ".....G....."}, {"RRRRRRRRRRR", "BBBBBBBBBB"}, 20}}) {
        SCOPED_TRACE(rows.back());
        Play({.rows = rows});
        Fire(PurchasableBoosterBubbleType::RainbowBubble);
        EXPECT_EQ(std::vector({Row(0), Row(1)}), after);
        EXPECT_EQ(Logic().State().Score, score);
        EXPECT_TRUE(std::ranges::none_of(GameInfo::Current().level.Bubbles(),
                                         [](const Ref<Bubble>& bubble) { return bubble.Is<RainbowBoosterBubble>(); }));
        Do("quit");
    }
}

}  // namespace
}  // namespace orbwright
