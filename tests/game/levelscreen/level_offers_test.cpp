// The offers before, after and instead of giving up on a level.
#include <set>

#include "framework/config/configuration.h"
#include "framework/event_manager.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "game/levelscreen/popup_game.h"
#include "level/file_utils.h"
#include "levelscreen/booster_bar.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/level_offers.h"
#include "levelscreen/popups/start_game_popup.h"
#include "playtest/bot.h"
#include "rules/battle_system.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the offer tests their shared steps: pressing play on the start popup, spending every shot
// with a booster still armed, opening one chosen offer, and reading the stock and the landing
// sounds.
class LevelOffersTest : public PopupGame {
protected:
    void PressPlay(int level) {
        BaseScreen::CurBaseScreen()->OpenPopup<StartGamePopup>(
            "Popups/StartGamePopup", [level](StartGamePopup& popup) { popup.LoadLevelData(level); });
        // Ends a second after the tap without naming a popup or scene to wait for, so callers can
        // check whether an offer came or the level simply began.
        Do("wait 0.6; tap OnPlayButtonPressed; wait 1");
    }
    // Out of shots on a level from 40 on, with a booster from the stock armed and sent to the back, never shot.
    void RunOutWithABoosterArmed(int level) {
        // The stock stands at five before the level is entered, so a later count of 5 shows that
        // the armed booster went back.
        Do("put num_boosters_0 int 5");
        WriteAsset(fmt::format("levels/{}.json", level),
                   fmt::format(R"({{"Number": {}, "NumBubbles": 2, "AvailableColors": ["Red", "Blue"],
                       "ShootTiles": ["RedBubble"], "Tiles": ["R B R B R B R B R B R", "B B B B B B B B B B"]}})",
                               level));
        // NumBubbles is 2 because two ordinary shots follow: the one at 60 and the one inside
        // ShootAndWaitFor.
        Enter(level);
        Do("tap SuperAim; wait 0.8; tap SwapBubblesIcon; wait 0.5; shoot 60; until ready");
        ShootAndWaitFor("OutOfBubblesPopup");
        // Drops the sounds made so far, so that Landings counts only what the offer brings about.
        ClearEvents();
    }
    // What giving up opens; the draw between the two offers is the game's.
    void Offer(std::string_view popup) {
        // Opening the offer by name gives a test the one it needs, without the repeated attempts
        // that the test of the draw has to make.
        RunningLevel()->OpenPopup(fmt::format("Popups/{}", popup));
        Do(fmt::format("until popup {}; wait 0.5", popup));
    }
    static int Stock(int type) { return Store().GetInt(fmt::format("num_boosters_{}", type)); }
    int Landings() const {
        return static_cast<int>(std::ranges::count(EventNames("sound"), std::string("BoosterLanded")));
    }
};

// Pins the limit between 99 coins, which bring the offer, and 100, which do not. The last win,
// with 50 coins after the clock was set, does bring it, so the silence at 100 came from the coins
// and not from the daily limit.
TEST_F(LevelOffersTest, TheDontMissOfferComesOnceADayWhileCoinsAreLow) {
    AlreadyRated();
    WriteWinnable(4);
    // Closing the win popup of level 4 goes straight on to level 5, so that level has to exist as
    // well.
    WriteWinnable(5);
    Do("put num_coins int 99");
    LaunchIntoHub(4);
    PressPlay(4);
    EXPECT_THAT(Popups(), ElementsAre("StartGamePopup", "DontMissPop"));
    // A thousand bought, and a thousand on top.
    EXPECT_THAT(Texts(), Contains("1000").Times(2));
    // Turning the offer down must not cost the player the level: play still goes on to level 4.
    Do("tap CloseButton; until scene GameScreen; until ready");
    EXPECT_EQ(OfLevel("number"), 4);

    // The win popup asks the same question, on the same day.
    ShootAndWaitFor("WinPopup");
    ClearEvents();
    Do("wait 2; tap OnCloseButtonPressed; wait 1; until ready");
    EXPECT_THAT(EventNames("popup"), testing::Not(Contains("DontMissPop")));
    EXPECT_EQ(OfLevel("number"), 5);

    Do("kill; clock 2024-03-07T10:00:00; put num_coins int 100");
    LaunchIntoHub(4);
    PressPlay(4);
    EXPECT_THAT(Popups(), IsEmpty());
    Do("kill; put num_coins int 50");
    // Enter starts the level by command and not through the start popup, so here the offer is left
    // for the closing of the win popup.
    Enter(5, 5);
    ShootAndWaitFor("WinPopup");
    Do("wait 2; tap OnCloseButtonPressed; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup", "DontMissPop")) << Coins();
}

// Kills the game after 0, 1, 2 and more frames from the tap on Buy, until one pass finds the
// purchase made. Each pass may end with 20 coins or with 2020, and the next start must agree with
// it.
TEST_F(LevelOffersTest, TheDontMissOfferGrantsItsCoinsOnceBoughtAndGoesOn) {
    Do("put num_coins int 20");
    WriteWinnable(4);
    const int before = 20;
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, 30);
        SCOPED_TRACE(frames);
        // Puts back the coins, the day of the last offer and the count of purchases, so that each
        // pass meets the offer under the same conditions.
        Do(fmt::format("put num_coins int {}; put dont_miss_time_key int 0; put buy_coin_times int 0", before));
        LaunchIntoHub(4);
        PressPlay(4);
        Do("tap Buy");
        for (int frame = 0; frame < frames; ++frame) game.Step();
        // Charged but not yet answered, the coins come at the next start.
        const int seen = game.platform.purchases.Unfinished().empty() ? Coins() : before + 2000;
        Do("kill");
        LaunchIntoHub(4);
        // The balance must survive the restart exactly: a granted pack is neither lost nor granted
        // a second time, and an unsold one adds nothing.
        EXPECT_EQ(Coins(), seen);
        EXPECT_EQ(Player().GetBuyCoinTimes(), seen == before ? 0 : 1);
        Do("kill");
        // An unsold pass is repeated with one frame more; the first sold one ends the loop. Should
        // 29 frames not be enough, the assertion at the top stops the test.
        if (seen == before) continue;
        EXPECT_EQ(seen, before + 2000);
        break;
    }
    // Now the same purchase runs without a kill. The coins go back to 20 first, so 2020 at the end
    // means a single grant.
    Do("put num_coins int 20; put dont_miss_time_key int 0");
    LaunchIntoHub(4);
    PressPlay(4);
    Do("tap Buy; until scene GameScreen; until ready");
    EXPECT_EQ(OfLevel("number"), 4);
    EXPECT_EQ(Coins(), 2020);
}

TEST_F(LevelOffersTest, GivingUpFromLevel40OffersOneOfTheTwoInPlaceOfTheLosePopup) {
    std::set<std::string> offered;
    // The game draws the offer, so the test repeats until the set holds both names. A repeated
    // draw adds nothing to the set, and twelve attempts without both fail.
    for (int attempt = 0; offered.size() < 2; ++attempt) {
        ASSERT_LT(attempt, 12);
        WriteHopeless(40);
        Enter(40);
        ShootAndWaitFor("OutOfBubblesPopup");
        // One tap may not be enough to give up, so it is repeated while the popup is still the
        // only one open.
        Do("tap ClosePop; wait 0.6");
        while (Popups() == std::vector<std::string>{"OutOfBubblesPopup"}) Do("tap ClosePop; wait 0.6");
        Do("wait 1");
        const std::vector<std::string> open = Popups();
        // Exactly one popup may be open, which rules out a LosePopup under or beside the offer.
        ASSERT_EQ(open.size(), 1);
        ASSERT_THAT((std::vector<std::string>{"StimulatePromptPop", "DontGaveUpUI"}), Contains(open.front()));
        offered.insert(open.front());
        // The LosePopup is only put off: closing the offer has to bring it.
        Do("tap CloseButton; until popup LosePopup; quit");
    }
}

TEST_F(LevelOffersTest, TheDontGiveUpPackageReplaysTheLevelWithEveryBoosterFlyingIn) {
    Do("purchase ok");
    RunOutWithABoosterArmed(40);
    Offer("DontGaveUpUI");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"800", "400"}));
    const int coins = Coins();
    Do("tap Buy; wait 1; until scene GameScreen; until ready; wait 3");
    EXPECT_EQ(Coins(), coins + 800);
    // The armed bomb came back before the package's two were added.
    EXPECT_EQ(Stock(0), 5 + 2);
    EXPECT_EQ(Stock(1), 2);
    EXPECT_EQ(Landings(), 4);
    // The kill test below finds this flag set after a restart into the hub; here the replay has
    // already begun and it is down again.
    EXPECT_FALSE(Player().IsShowDontGaveUpRewards.Value());
    // Both shots of the deal are back, so the level was started afresh and not continued.
    EXPECT_EQ(OfLevel("shots"), 2);

    Do("quit");
    RunOutWithABoosterArmed(40);
    Offer("DontGaveUpUI");
    Do("tap CloseButton; until popup LosePopup");
}

TEST_F(LevelOffersTest, AKillAtAnyFrameOfTheDontGiveUpPurchaseLeavesItWholeOrUnsold) {
    WriteHopeless(40);
    // Set once, ahead of the loop: an unsold pass changes neither the coins nor the stock, and the
    // first sold pass is the last.
    Do("purchase ok; put num_boosters_1 int 0; put num_coins int 200");
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, 30);
        SCOPED_TRACE(frames);
        Enter(40);
        ShootAndWaitFor("OutOfBubblesPopup");
        Offer("DontGaveUpUI");
        Do("tap Buy");
        for (int frame = 0; frame < frames; ++frame) game.Step();
        // Charged but not yet answered, the purchase is handed over at the next start.
        const bool charged = !game.platform.purchases.Unfinished().empty();
        const int seen = charged ? 200 + Config().game.DontGaveUpPack.CoinNum : Coins();
        Do("kill");
        LaunchIntoHub(40);
        EXPECT_EQ(Coins(), seen);
        // Coins, boosters and flag have to tell one story. With a pack of 800 coins that is either
        // 200, 0 and false, or 1000, 2 and true; a mixture means half a purchase.
        EXPECT_EQ(Stock(1), seen == 200 ? 0 : 2);
        EXPECT_EQ(Player().IsShowDontGaveUpRewards.Value(), seen != 200);
        Do("kill");
        if (seen != 200) break;
    }
}

TEST_F(LevelOffersTest, TheRewardPromptLendsABoosterForTheNextTryOnlyForAWatchedAdvert) {
    RunOutWithABoosterArmed(40);
    Offer("StimulatePromptPop");
    // A skipped advert leaves the prompt open and lends nothing, so the same popup can be answered
    // again below.
    Do("ads skip; tap Ok; wait 1");
    EXPECT_THAT(Popups(), Contains("StimulatePromptPop"));
    EXPECT_FALSE(BattleSystem::Instance().IsTempStimulateItem);
    Do("ads ok; tap Ok; wait 1; until scene GameScreen; until ready; wait 3");
    EXPECT_EQ(Store().GetInt("Temporary_item_watch"), 2);
    // The armed booster is back in the stock, and the lent one is not counted there.
    EXPECT_EQ(Stock(0), 5);
    int lent = 0;
    // Summing over the types leaves open which one is lent, but holds the total to one.
    for (const auto type : EnumValues<PurchasableBoosterBubbleType>())
        lent += BattleSystem::Instance().GetTempCount(type);
    EXPECT_EQ(lent, 1);
    EXPECT_EQ(Landings(), 1);
    EXPECT_EQ(FindComponents<InGameBoosterButton>().size(), 4);

    Do("quit");
    RunOutWithABoosterArmed(40);
    Offer("StimulatePromptPop");
    Do("tap NoThanks; until popup LosePopup");
    EXPECT_EQ(Store().GetInt("Temporary_item_no_thanks"), 1);
}

TEST_F(LevelOffersTest, TheLevelStartOffersTheRewardPromptForALevelJustLost) {
    WriteHopeless(40);
    WriteHopeless(41);
    // Only the level stored here as lost may bring the prompt: pressing play on 41 opens nothing,
    // while 40 gets the offer.
    Do("put lately_lost_level int 40");
    LaunchIntoHub(40);
    PressPlay(41);
    EXPECT_THAT(Popups(), IsEmpty());
    Do("until scene GameScreen; quit");

    LaunchIntoHub(40);
    PressPlay(40);
    EXPECT_THAT(Popups(), ElementsAre("StimulatePromptPop"));
    Do("ads ok; tap Ok; wait 1; until scene GameScreen; until ready; wait 3");
    EXPECT_EQ(OfLevel("number"), 40);
    EXPECT_EQ(Landings(), 1);

    // Nothing is lent where the bar does not show.
    std::optional<LevelInfo> paint = FileUtils::LoadLevel(40);
    // Changes only the type, and only in memory, of the level that was offered a booster above.
    paint->Type = LevelType::PaintColor;
    EXPECT_FALSE(LevelOffers::OffersTemporaryBooster(40, &*paint));
    EXPECT_FALSE(LevelOffers::OffersTemporaryBooster(39, &*paint));
}

}  // namespace
}  // namespace orbwright
