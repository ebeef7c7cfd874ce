// The booster bar under the launcher, pressed as a player would.
#include "levelscreen/booster_bar.h"
#include "framework/dates.h"
#include "framework/event_manager.h"
#include "framework/profile/player_model.h"
#include "game/levelscreen/popup_game.h"
#include "levelscreen/game_screen.h"
#include "playtest/bot.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The position of a name is the booster's type number, as used in the num_boosters_ keys: SuperAim
// is 0 and CircleBomb is 3. The unlock test indexes the array by type, so reordering it would pair
// slots with the wrong stocks.
constexpr std::array<std::string_view, 4> kSlots{"SuperAim", "RainbowBubble", "HorizontalBomb", "CircleBomb"};

class BoosterBar : public PopupGame {
protected:
    // Red shots, each into another column: nothing bursts, and the level outlasts the test.
    void WriteLevel(int number, int shots = 20) const {
        // The doubled braces are fmt's escape for literal ones. The two single pairs left in the
        // JSON take the level number and the shots.
        WriteAsset(fmt::format("levels/{}.json", number),
                   fmt::format(R"({{"Number": {}, "NumBubbles": {}, "AvailableColors": ["Red", "Blue", "Green"],
                       "ShootTiles": ["RedBubble"],
                       "Tiles": ["B G B G B G B G B G B", "G B G B G B G B G B", "R G B G B R B G B G R"]}})",
                               number, shots));
    }
    void Play(int number) {
        WriteLevel(number);
        // The floor of 2 matters for level 1 alone. For the levels played here, 17 to 40, both
        // arguments are the same number.
        Enter(number, std::max(number, 2));
    }

    static bool Shows(std::string_view slot, std::string_view part) {
        return Shown(fmt::format("Boosters/{}/Face/{}", slot, part));
    }
    // What the slot shows where the count goes: its number, "buy", "free", "lock", or nothing.
    static std::string Look(std::string_view slot) {
        // The first part found showing decides, and the lock is asked first. A slot showing both a
        // lock and a badge therefore reads "lock", so a test that cares about the badge has to ask
        // Shows for it.
        if (Shows(slot, "Lock")) return "lock";
        if (Shows(slot, "Free")) return "free";
        if (Shows(slot, "More")) return "buy";
        if (Shows(slot, "Badge/Count"))
            return FindObject(fmt::format("Boosters/{}/Face/Badge/Count", slot))->Get<Text>()->Value();
        return "";
    }
    // The default of -1 tells a stock that was never written from one that is stored as 0.
    static int Stock(int type) { return Store().GetInt(fmt::format("num_boosters_{}", type), -1); }
    static bool Marked() { return Battle().ReadyBoosterBubble.InUse; }

    // Asserts nothing about the outcome, so it serves as well for presses that are expected to be
    // refused.
    void Arm(std::string_view slot) { Do(fmt::format("tap {}; wait 0.8", slot)); }
    void ShootIt() {
        static constexpr std::array kAngles{60, 75, 90, 105, 120};
        // The counter runs on through all the levels of one test, and the sixth shot goes back to
        // 60 degrees.
        Do(fmt::format("shoot {}; until ready", kAngles.at(shots++ % kAngles.size())));
    }
    std::size_t shots = 0;

    // Goes out through the pause menu and its confirmation, and returns once the map is up. What
    // leaving a level does to the stock can then be read.
    void Leave() {
        Do("tap OnPauseButtonPressed; until popup PausePopup; tap Quit; until popup ConfirmationPopup; tap Accept; "
           "until scene LevelScreen");
    }
};

TEST_F(BoosterBar, EachBoosterUnlocksOnItsLevelWithAFreeFirstAttempt) {
    // The levels rise with the type, five apart, so at each pass the boosters of higher types have
    // not been reached yet.
    for (const auto& [level, type] : {std::pair{17, 0}, {22, 1}, {27, 2}, {32, 3}}) {
        SCOPED_TRACE(level);
        const std::string_view slot = kSlots.at(type);
        Play(level);
        EXPECT_EQ(Stock(type), 4);
        EXPECT_EQ(Store().GetInt(fmt::format("Frist_Unlock_{}", level)), 1);
        EXPECT_EQ(Look(slot), "free");
        // For type 3 there is no later slot and the loop does not run.
        for (std::size_t later = type + 1; later < kSlots.size(); ++later) EXPECT_EQ(Look(kSlots[later]), "lock");

        Arm(slot);
        EXPECT_FALSE(Marked());
        ShootIt();
        // Armed a second time in the same visit, after a shot. The stock of 4 below shows that
        // neither press was charged to it.
        Arm(slot);
        ShootIt();
        EXPECT_EQ(Stock(type), 4);
        EXPECT_EQ(Do("state")["level"]["lock"].As<int>(), 0);

        Do("quit");
        // On the second visit the free attempt is over: the slot shows its count, and a press
        // takes the stock from 4 to 3 and sets the mark.
        Play(level);
        EXPECT_EQ(Look(slot), "4");
        Arm(slot);
        EXPECT_EQ(Stock(type), 3);
        EXPECT_TRUE(Marked());
        Do("quit");
    }
}

TEST_F(BoosterBar, TheUnlockGrantStopsAtTheCapButNeverLowersAStock) {
    // From 97 the grant is cut off at 99; 99 stays as it is, and 120, already above the cap, is
    // not pulled down to it.
    for (const auto& [before, after] : {std::pair{97, 99}, {99, 99}, {120, 120}}) {
        // The unlock flag outlives a quit. Without setting it back to 0, the second and third
        // passes would find level 22 already unlocked and test no grant.
        Do(fmt::format("put num_boosters_1 int {}; put Frist_Unlock_22 int 0", before));
        Play(22);
        EXPECT_EQ(Stock(1), after) << before;
        Do("quit");
    }
}

TEST_F(BoosterBar, APressSpendsTheTemporaryBoosterFirstThenTheStock) {
    // An empty stored value means that the key is left unwritten, which a number could not
    // express. The shown values are what Look returns before and after the press.
    struct Case {
        int level;
        std::string_view slot;
        std::string stored;
        bool temporary;
        std::string shown, shownAfter;
        int storedAfter;
        bool marked;
    };
    // With 2 stored and 1 temporary the slot shows 3; the press takes the temporary one, so it
    // shows 2 and the stored 2 is untouched. In the last row RainbowBubble is below its unlock
    // level of 22, yet a stock present on entry opens the slot.
    for (const auto& [level, slot, stored, temporary, shown, shownAfter, storedAfter, marked] :
         std::vector<Case>{{40, "SuperAim", "", false, "4", "3", 3, true},
                           {40, "SuperAim", "1", false, "1", "buy", 0, true},
                           {40, "SuperAim", "0", true, "1", "buy", 0, false},
                           {40, "SuperAim", "2", true, "3", "2", 2, false},
                           {17, "RainbowBubble", "2", false, "2", "1", 1, true}}) {
        SCOPED_TRACE(
            fmt::format("{} at {} with {} stored{}", slot, level, stored, temporary ? " and 1 temporary" : ""));
        // With the flag set, level 17 does not count as a first unlock, so SuperAim's free attempt
        // and grant stay out of the last row.
        Do("put Frist_Unlock_17 int 1");
        if (!stored.empty()) Do(fmt::format("put num_boosters_{} int {}", slot == "SuperAim" ? 0 : 1, stored));
        WriteLevel(level);
        LaunchIntoHub(level);
        Do(fmt::format("level {}", level));
        // Handed over after the level is started and before it is waited for. The count goes to
        // BattleSystem, and the event announces the same booster.
        if (temporary) {
            BattleSystem::Instance().SetTempStimulateItem(PurchasableBoosterBubbleType::SuperAim, 1);
            EventManager::RaiseEvent(TempStimulateItemEvent{PurchasableBoosterBubbleType::SuperAim, Vec2(0)});
        }
        Do("until ready; wait 2.5");
        EXPECT_EQ(Look(slot), shown);
        EXPECT_EQ(Shows(slot, "Glow"), temporary);
        Arm(slot);
        // The bubble loaded has another name than its slot: SuperAim loads "Bomb" and
        // RainbowBubble loads "Lightning".
        EXPECT_EQ(Launched().front(), slot == "SuperAim" ? "Bomb" : "Lightning");
        EXPECT_EQ(Look(slot), shownAfter);
        EXPECT_FALSE(Shows(slot, "Glow"));
        EXPECT_EQ(Stock(slot == "SuperAim" ? 0 : 1), storedAfter);
        // The mark is expected just where the stock paid, not where the temporary booster did.
        EXPECT_EQ(Marked(), marked);
        EXPECT_EQ(BattleSystem::Instance().GetTempCount(PurchasableBoosterBubbleType::SuperAim), 0);
        Do("kill");
    }
}

TEST_F(BoosterBar, ALockedBoosterTellsWhyArmsNothingAndStaysLocked) {
    Play(17);
    ClearEvents();
    Do("tap CircleBomb; wait 0.3");
    EXPECT_THAT(Texts(), Contains("Not unlocked yet"));
    EXPECT_THAT(Launched(), Not(Contains("HorizontalBomb")));
    EXPECT_THAT(EventNames("analytics"), Not(Contains("Use_Bubble4")));
    // The message has to go away by itself.
    Do("wait 2");
    EXPECT_THAT(Texts(), Not(Contains("Not unlocked yet")));

    // A booster won on the board refreshes the stocks shown, but not on a locked slot.
    Store().SetInt("num_boosters_3", 2);
    EventManager::RaiseEvent(UpdateProps{});
    EXPECT_EQ(Look("CircleBomb"), "lock");
    // Look stops at the lock, so a badge showing along with it would go unnoticed without this
    // check.
    EXPECT_FALSE(Shows("CircleBomb", "Badge"));
}

TEST_F(BoosterBar, OneBoosterAtATimeAndNoneOnceTheLevelIsOver) {
    Do("put num_boosters_0 int 5; put num_boosters_1 int 5");
    Play(40);
    Arm("SuperAim");
    Arm("RainbowBubble");
    EXPECT_THAT(Texts(), Contains("One booster at a time!"));
    // The refused press must not be charged either.
    EXPECT_EQ(Stock(1), 5);
    // Behind the other two, it waits its turn and keeps the bar closed.
    Do("tap SwapBubblesIcon; wait 0.5");
    ShootIt();
    Arm("RainbowBubble");
    EXPECT_EQ(Stock(1), 5);
    // Two ordinary bubbles and the waiting bomb make three. Once the bomb is shot two remain, and
    // the next press is accepted, taking the stock from 5 to 4.
    EXPECT_EQ(Launched().size(), 3);
    Do("tap SwapBubblesIcon; wait 0.5");
    EXPECT_EQ(Launched().front(), "Bomb");
    ShootIt();
    EXPECT_EQ(Launched().size(), 2);
    Arm("RainbowBubble");
    EXPECT_EQ(Stock(1), 4);
    Do("quit");
}

TEST_F(BoosterBar, NoPressIsTakenWhileTheBoardIsBusyOrOnceTheLevelIsOver) {
    Do("put num_boosters_0 int 5");
    // Calls the button's handler directly instead of tapping, so the refusal has to come from the
    // handler and not from something lying over the button.
    const auto press = [this] {
        FindObject("Boosters/SuperAim")->Get<InGameBoosterButton>()->OnButtonPressed();
        Do("wait 0.8");
        EXPECT_EQ(Stock(0), 5);
        EXPECT_THAT(Launched(), Not(Contains("Bomb")));
    };
    Play(40);
    RunningLevel()->LockInput();
    press();
    RunningLevel()->UnlockInput();
    Do("quit");

    WriteWinnable(40);
    Enter(40);
    Do("shoot 88");
    // Waits for the win flag alone, so the press comes as soon as the level is decided.
    game.Until([] { return GameLogic::Instance()->GameWon; }, "the win");
    press();
    Do("quit");

    WriteHopeless(41);
    Enter(41);
    ShootAndWaitFor("OutOfBubblesPopup");
    press();
}

TEST_F(BoosterBar, OnlyABoosterFromTheStockThatWasNeverShotIsGivenBack) {
    struct Case {
        std::string what;
        bool temporary, shot;
        int stockAfter;
    };
    // Arming takes the stock from 5 to 4. Leaving unshot brings it back to 5, and a shot leaves it
    // at 4. The temporary booster never came from the stock, so giving it back would wrongly make
    // 6.
    for (const auto& [what, temporary, shot, stockAfter] :
         std::vector<Case>{{"armed", false, false, 5}, {"shot", false, true, 4}, {"temporary", true, false, 5}}) {
        SCOPED_TRACE(what);
        Do("put num_boosters_0 int 5");
        Play(40);
        if (temporary) BattleSystem::Instance().SetTempStimulateItem(PurchasableBoosterBubbleType::SuperAim, 1);
        Arm("SuperAim");
        if (shot) ShootIt();
        Leave();
        EXPECT_EQ(Stock(0), stockAfter);
        Do("quit");
    }

    // Sent to the back and never shot, it comes back with a win too.
    Do("put num_boosters_0 int 5");
    WriteWinnable(40);
    Enter(40);
    Arm("SuperAim");
    // The swap puts an ordinary bubble in front, and that one wins the level with the bomb still
    // loaded.
    Do("tap SwapBubblesIcon; wait 0.5; shoot 88; until popup WinPopup");
    EXPECT_EQ(Stock(0), 5);
}

TEST_F(BoosterBar, ATimedFreeUseCountsDownCostsNothingAndEndsInTheLookOfTheStock) {
    // The frozen clock keeps the countdowns at exact values, and the unlock flag keeps SuperAim's
    // free first attempt from hiding the timed one.
    Do("clock 2024-03-06T10:00:00 frozen; put num_boosters_0 int 0; put Frist_Unlock_17 int 1");
    LaunchIntoHub(17);
    const int now = TimeHelper::GetTimeSecond();
    // 3661 seconds are 1 hour, 1 minute and 1 second, shown as "01:01:01". 90061 are a day more,
    // shown as "1.01:01:01". The time of type 1 ran out 10 seconds ago, so its slot stays locked.
    Store().SetInt("InnocentTemp0", now + 3661);
    Store().SetInt("InnocentTemp1", now - 10);
    Store().SetInt("InnocentTemp3", now + 90061);
    WriteLevel(17);
    Do("level 17; until ready");
    EXPECT_THAT(Texts(), IsSupersetOf({"01:01:01", "1.01:01:01"}));
    EXPECT_EQ(Look("RainbowBubble"), "lock");

    // One that the level does not offer is lent all the same.
    Arm("CircleBomb");
    EXPECT_EQ(Launched().front(), "HorizontalBomb");
    ShootIt();
    Arm("SuperAim");
    EXPECT_EQ(Launched().front(), "Bomb");
    ShootIt();
    EXPECT_EQ(Stock(0), 0);
    // Still -1: lending the booster did not even write a stock for it.
    EXPECT_EQ(Stock(3), -1);
    EXPECT_FALSE(Marked());

    // 26 hours later both times are past, the longer one having been just over 25 hours.
    Do("clock 2024-03-07T12:00:00 frozen; wait 0.2");
    EXPECT_EQ(Look("SuperAim"), "buy");
    EXPECT_EQ(Look("CircleBomb"), "lock");
    EXPECT_FALSE(Shows("SuperAim", "Timer"));
}

TEST_F(BoosterBar, AnEmptyStockSellsAPackForItsPriceOrLeadsToTheShop) {
    // The pack costs 150 coins, so 149 is one short.
    for (const auto& [coins, stockAfter] : {std::pair{150, 3}, {149, 0}}) {
        SCOPED_TRACE(coins);
        Do(fmt::format("put num_boosters_0 int 0; put num_coins int {}", coins));
        Play(40);
        EXPECT_EQ(Look("SuperAim"), "buy");
        Do("tap SuperAim; until popup BuyBoostersPopup; wait 0.5");
        EXPECT_THAT(Texts(), IsSupersetOf({"Get one Bomb", "3", "150"}));
        ClearEvents();
        Do("tap Buy; wait 0.6");
        EXPECT_EQ(Stock(0), stockAfter);
        // Without enough coins the shop takes the place of the pack's popup, and neither coins nor
        // stock change.
        if (stockAfter == 0) {
            EXPECT_THAT(Popups(), ElementsAre("BuyCoinsPopup"));
            EXPECT_EQ(Coins(), 149);
            EXPECT_EQ(Look("SuperAim"), "buy");
        } else {
            EXPECT_THAT(Popups(), IsEmpty());
            EXPECT_EQ(Coins(), 0);
            EXPECT_EQ(Look("SuperAim"), "3");
            // The count is read before and after this wait, so the landing boosters must not be
            // added a second time.
            Do("wait 2.5");
            EXPECT_THAT(EventNames("analytics"), Contains("Buy_Bomb"));
            EXPECT_THAT(EventNames("sound"), IsSupersetOf({"CoinsPopButton", "BoosterLanded"}));
            EXPECT_EQ(Look("SuperAim"), "3");
            Arm("SuperAim");
            EXPECT_EQ(Stock(0), 2);
        }
        Do("kill");
    }
}

}  // namespace
}  // namespace orbwright
