// The bar's own kinds of booster, on a board that the test draws: the row clearer and the colour clearer.
#include "board_game.h"
#include "bubbles/purchasable_boosters.h"
#include "framework/event_manager.h"
#include "levelscreen/booster_bar.h"
#include "rules/battle_system.h"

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

// A booster lent for this attempt goes before the stock, also on a button whose booster the level does not offer,
// where it does not count towards what the button shows.
TEST_F(OwnedBoosters, ALentBoosterIsSpentBeforeTheStockWhereverItLands) {
    constexpr auto kType = PurchasableBoosterBubbleType::RainbowBubble;
    struct Case {
        std::string what;
        bool offered;
        int stored, lent;
        std::string shown;
        bool armed;
        int storedAfter, lentAfter;
        std::string shownAfter;
    };
    const Case cases[] = {
        {"not offered, lent", false, 2, 1, "2", true, 2, 0, "2"},
        {"not offered, none lent", false, 2, 0, "2", true, 1, 0, "1"},
        {"offered, lent", true, 2, 1, "3", true, 2, 0, "2"},
        // Nothing of its own to spend: the shop is offered, and the lent booster waits.
        {"not offered, an empty stock", false, 0, 1, "buy", false, 0, 1, "buy"},
    };
    const auto look = [] {
        const auto shows = [](std::string_view part) {
            return Shown(fmt::format("Boosters/RainbowBubble/Face/{}", part));
        };
        if (shows("More")) return std::string("buy");
        return shows("Badge/Count") ? FindObject("Boosters/RainbowBubble/Face/Badge/Count")->Get<Text>()->Value()
                                    : std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level 20 offers the first booster only; from 22 on the second is offered too.
        const int number = c.offered ? 25 : 20;
        WriteAsset(fmt::format("levels/{}.json", number),
                   fmt::format(R"({{"Number": {}, "NumBubbles": 10, "ShootTiles": ["RedBubble"],
                       "Tiles": ["RRRRRRRRRRR", "BBBBBBBBBB"]}})",
                               number));
        Do(fmt::format("put num_boosters_1 int {}; put hood_key_{} int 1", c.stored, number));
        LaunchIntoHub(number);
        Do(fmt::format("level {}; until ready", number));
        BattleSystem::Instance().SetTempStimulateItem(kType, c.lent);
        if (c.lent > 0) EventManager::RaiseEvent(TempStimulateItemEvent{kType, Vec2(0)});
        Do("wait 2.5");
        EXPECT_EQ(look(), c.shown);
        EXPECT_EQ(FindObject("Boosters/RainbowBubble/Face/Glow") != nullptr, c.lent > 0);

        Do("tap RainbowBubble; wait 0.8");
        EXPECT_EQ(Launcher().haveThirdBubble, c.armed);
        EXPECT_EQ(Store().GetInt("num_boosters_1"), c.storedAfter);
        EXPECT_EQ(BattleSystem::Instance().GetTempCount(kType), c.lentAfter);
        EXPECT_EQ(look(), c.shownAfter);
        // Only a booster from the stock is owed back if it is never shot.
        EXPECT_EQ(Battle().ReadyBoosterBubble.InUse, c.armed && c.storedAfter < c.stored);
        if (c.armed) EXPECT_FALSE(FindObject("Boosters/RainbowBubble/Face/Glow"));
        EXPECT_EQ(Popups(), c.armed ? std::vector<std::string>{} : std::vector<std::string>{"BuyBoostersPopup"});
        Do("kill");
    }
}

TEST_F(OwnedBoosters, ALentBoosterIsOfAKindThatTheLevelOffers) {
    // Without the offer to remove the ads, which would hold the grant back until it closes.
    WriteAsset("config/GameConfiguration.json", R"({"IsUserAbs": false})");
    // The bar offers its first kind only, up to the level that unlocks the second.
    WriteAsset("levels/17.json", R"({"Number": 17, "NumBubbles": 10, "Tiles": ["RRRRRRRRRRR"]})");
    for (int attempt = 0; attempt < 6; ++attempt) {
        LaunchIntoHub(18);
        BattleSystem::Instance().IsTempStimulateItem = true;
        Do("level 17; until ready");
        EXPECT_EQ(BattleSystem::Instance().GetTempCount(PurchasableBoosterBubbleType::SuperAim), 1);
        Do("quit");
    }
}

TEST_F(OwnedBoosters, TheBarRisesAsTheLevelOpensAndStaysAwayWhereTheOrbIsOff) {
    for (const bool orbOff : {false, true}) {
        SCOPED_TRACE(orbOff ? "no orb" : "orb");
        WriteAsset("levels/20.json", fmt::format(R"({{"Number": 20, "NumBubbles": 10, "ShootTiles": ["RedBubble"], {}
                       "Tiles": ["RRRRRRRRRRR", "BBBBBBBBBB"]}})",
                                                 orbOff ? R"("IsCloseEnergy": true,)" : ""));
        Do("put hood_key_20 int 1");
        LaunchIntoHub(20);
        // Built, and the opening about to begin.
        Do("level 20");
        const Ref<Object> bar = FindObject("Boosters");
        ASSERT_EQ(bar == nullptr, orbOff);
        EXPECT_FALSE(FindObject("AimPath") || FindObject("LauncherStart"));
        const float below = orbOff ? 0 : bar->AnchoredPosition().y;

        Do("until ready");
        EXPECT_TRUE(FindObject("AimPath") && FindObject("LauncherStart"));
        if (orbOff) {
            EXPECT_FALSE(FindObject("Boosters"));
        } else {
            // From under the screen's edge to its place above it.
            EXPECT_GT(bar->AnchoredPosition().y - below, 500);
            EXPECT_GT(bar->AnchoredPosition().y, 0);
        }
        Do("quit");
    }
}

}  // namespace
}  // namespace orbwright
