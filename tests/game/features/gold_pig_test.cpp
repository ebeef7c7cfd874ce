/*
 * Checks the pig that saves up coins for newly won stars, from the sums themselves to the popups,
 * the hub's button and the purchase. A win pays only the stars of its level that were not paid
 * before, stores the result, and may leave a mark that makes the hub show the pig at its next
 * greeting. The first tests call the calculation directly; the later ones win a small board or
 * write the pig's coins to the store before launching. Several end the game in mid-animation and
 * compare the stored balances, since the animations may only show what is already stored.
 */
#include "features/gold_pig/gold_pig.h"

#include "features/gold_pig/gold_pig_popups.h"
#include "framework/profile/player_model.h"
#include "game/levelscreen/popup_game.h"
#include "map/map_system.h"

namespace orbwright {

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace.
// Without it a failed comparison of two fills would not print as readable stars and coins.
void PrintTo(const GoldPigFill& fill, std::ostream* out) {
    *out << fmt::format("stars {} to {}, coins {} to {}", fill.oldStar, fill.newStar, fill.oldCoins, fill.newCoins);
}

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The shipped pig: it fills from level 24, is for sale from 600 coins, holds 1200, and pays 10, 15 and 25 a star.
constexpr int kUnlockLevel = 24;
constexpr int kForSale = 600;
constexpr int kFull = 1200;

class GoldPigTest : public PopupGame {
protected:
    // Runs before any launch. Many tests compare the whole list of open popups, so the marks that
    // concern other popups are settled here first.
    GoldPigTest() {
        AlreadyRated();
        SignedInToday();
        Do("put freeCoinsPop int 1; put is_buy_newcomer_package int 1");
    }

    static int PigCoins() { return Player().GetGoldPigTotalCoinNum(); }
    static int PaidStars(int level) { return PlayerModel::GetGoldPigLevelGetToStar(level); }
    // A first win of the board, which earns it one star.
    void Win(int level, int nextLevel = 0) {
        WriteWinnable(level);
        Enter(level, nextLevel);
        // Stops at the shot, because what follows differs: the star popup if there is a new star,
        // otherwise the win popup at once. Each caller waits for the one it expects.
        Do("until ready; shoot 88");
    }
    // Needs the game to be in the hub, at a level past 24 where the button is shown.
    void OpenPig() { Do("tap GoldPig; until popup GoldPigOpenPopUp; wait 0.5"); }
};

TEST_F(GoldPigTest, NewStarsArePaidOnceEachAndAFullPigLeavesThemForLater) {
    // The coins and the paid stars are the state before the win, and stars is what the win earns.
    // An empty fill means that there is nothing to animate.
    struct Case {
        const char* what;
        int coins;
        int paid;
        int level;
        int stars;
        std::optional<GoldPigFill> fill;
        int paidAfter;
        // True when the win is on the pig's own level, brings it to the 600 coins of the sale, or
        // fills it up. A pig that was already full is not shown again.
        bool showsPig;
    };
    // In the replay for more, star 1 is already paid, so stars 2 and 3 add 15 + 25 and 100 becomes
    // 140. Filled up on the way, star 1 takes 1195 to the limit of 1200; the popup still shows
    // three stars, but only one counts as paid and the other two stay open for a later win.
    const Case cases[]{
        {"before the pig's level", 0, 0, kUnlockLevel - 1, 3, std::nullopt, 0, false},
        {"its own level", 0, 0, kUnlockLevel, 1, GoldPigFill{0, 1, 0, 10}, 1, true},
        {"three stars at once", 100, 0, 30, 3, GoldPigFill{0, 3, 100, 150}, 3, false},
        {"a replay for more", 100, 1, 30, 3, GoldPigFill{1, 3, 100, 140}, 3, false},
        {"a replay for fewer", 100, 3, 30, 2, std::nullopt, 3, false},
        {"past the sale mark", 590, 0, 30, 1, GoldPigFill{0, 1, 590, 600}, 1, true},
        {"filled up on the way", 1195, 0, 30, 3, GoldPigFill{0, 3, 1195, kFull}, 1, true},
        {"full already", kFull, 1, 30, 3, GoldPigFill{1, 3, kFull, kFull}, 1, false},
    };
    LaunchIntoHub(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is given a difference, which may be negative: the case of three stars leaves
        // 150 coins, so the next one, starting at 100, adds -50.
        Player().AddGoldPigTotalCoinNum(c.coins - PigCoins());
        PlayerModel::SetGoldPigLevelStar(c.level, c.paid);
        // Cleared for each case, since a mark left by the case before would hide that this one
        // sets none.
        Player().needPopGoldPig = false;
        // This call does the paying, so the paid stars and the mark are read only after it.
        EXPECT_EQ(GoldPig::FillAfterWin(c.level, c.stars), c.fill);
        EXPECT_EQ(PaidStars(c.level), c.paidAfter);
        EXPECT_EQ(Player().needPopGoldPig, c.showsPig);
    }
}

TEST_F(GoldPigTest, EachChangeOfStarsHasItsClip) {
    // Each entry is the old stars, the new stars and the clip. The last two have no rise in stars
    // and fall back to clip 1.
    const std::tuple<int, int, int> steps[]{{0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {1, 2, 6},
                                            {1, 3, 4}, {2, 3, 5}, {2, 2, 1}, {3, 1, 1}};
    for (const auto& [from, to, clip] : steps) EXPECT_EQ(GoldPig::StarAnimationNumber(from, to), clip) << from << to;
}

TEST_F(GoldPigTest, TheStarsDropIntoThePigBeforeTheWinPopupAndMarkItForTheHub) {
    Win(kUnlockLevel);
    Do("until popup GetCoinPigStarPopUp");
    // Coins and paid star are already stored when the popup opens; the falling stars only show
    // them.
    EXPECT_EQ(PigCoins(), 10);
    EXPECT_EQ(PaidStars(kUnlockLevel), 1);
    EXPECT_THAT(Popups(), ElementsAre("GetCoinPigStarPopUp"));
    Do("wait 1.3");
    EXPECT_THAT(EventNames("sound"), AllOf(Contains("58"), Contains("59")));
    Do("wait 0.5");
    EXPECT_THAT(Texts(), Contains("+10"));
    Do("until popup WinPopup; wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("WinPopup"));
    EXPECT_TRUE(Player().needPopGoldPig);
}

TEST_F(GoldPigTest, AGameEndedOnTheStarPopupKeepsTheLevelsStarsAndScore) {
    Win(30, 30);
    Do("until popup GetCoinPigStarPopUp; wait 0.1; kill");
    // Taken from the store of the killed game, before any new launch could complete it.
    const Json saved = Do("store")["store"];
    EXPECT_GT(saved["level_stars_30"].As<int>(), 0);
    EXPECT_GT(saved["level_score_30"].As<int>(), 0);
    EXPECT_EQ(saved["next_level"].As<int>(), 31);
}

TEST_F(GoldPigTest, TheGreetingShowsAPendingPigInPlaceOfTheNextLevelAndOKLeadsToIt) {
    LaunchIntoHub(30);
    // Asks the hub for its greeting and returns what is open a second later.
    const auto greet = [this] {
        MapSystem::Instance()->OnFucusCurLevelOpenStartGamePopUp(false, true);
        Do("wait 1");
        return Popups();
    };
    Player().needPopGoldPig = true;
    EXPECT_THAT(greet(), ElementsAre("GoldPigOpenPopUp"));
    // Showing the pig uses up the mark; otherwise every later greeting would bring the pig again
    // instead of the next level.
    EXPECT_FALSE(Player().needPopGoldPig);
    EXPECT_THAT(Texts(), Contains("Win levels and collect 600 or more coins to buy it !"));
    EXPECT_TRUE(Shown("BtnOk"));
    EXPECT_FALSE(Shown("BtnBuy"));
    Do("tap BtnOk; until popup StartGamePopup; wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("StartGamePopup"));
    Do("tap CloseButton; wait 1");

    Player().needPopGoldPig = true;
    EXPECT_THAT(greet(), ElementsAre("GoldPigOpenPopUp"));
    // The mark is raised again while the pig is still open: it is used up, but no second popup is
    // added.
    Player().needPopGoldPig = true;
    EXPECT_THAT(greet(), ElementsAre("GoldPigOpenPopUp")) << "one pig at a time";
    EXPECT_FALSE(Player().needPopGoldPig);
    Do("tap CloseButton; wait 1");
    EXPECT_THAT(greet(), ElementsAre("StartGamePopup"));
}

TEST_F(GoldPigTest, AWinWithoutANewStarGoesStraightToTheWinPopup) {
    // The board earns one star, and that one counts as paid already.
    Do("put GoldPigGetToStar_30 int 1");
    Win(30, 31);
    Do("until popup WinPopup");
    // The events keep what has come and gone, so a star popup that closed before the win popup
    // would be found too.
    EXPECT_THAT(EventNames("popup"), Not(Contains("GetCoinPigStarPopUp")));
    EXPECT_EQ(PigCoins(), 0);
}

TEST_F(GoldPigTest, AFullPigLetsTheStarsBounceOffAndTheWinPopupStillComes) {
    Do(fmt::format("put goldPigLevelStarTotalNum int {}", kFull));
    Win(30, 31);
    // A full pig still gets the star popup, because the star is new even though it cannot be paid.
    // The animator's state tells the bouncing off from the usual drop.
    Do("until popup GetCoinPigStarPopUp; wait 0.6");
    const Ref<Animator> animator = FindComponent<GetCoinPigStarPopUp>()->Get<Animator>();
    EXPECT_EQ(animator->CurrentState(), "DX_GetCoinPigStarPopUp4_1");
    Do("until popup WinPopup");
    EXPECT_EQ(PigCoins(), kFull);
    EXPECT_EQ(PaidStars(30), 0) << "the star is paid by a later win";
}

TEST_F(GoldPigTest, TheHubShowsThePigFromItsLevelOnWithItsCoinsOrFull) {
    LaunchIntoHub(kUnlockLevel);
    // The hub's level is the next one to play, so the button first appears at 25, when level 24 is
    // behind the player.
    EXPECT_FALSE(Shown("GoldPig"));
    Do("quit; put goldPigLevelStarTotalNum int 640");
    LaunchIntoHub(kUnlockLevel + 1);
    EXPECT_TRUE(Shown("GoldPig"));
    EXPECT_THAT(Texts(), Contains("640"));
    EXPECT_FALSE(Shown("GoldPig/Face/FullTip"));
    Do(fmt::format("quit; put goldPigLevelStarTotalNum int {}", kFull));
    LaunchIntoHub(kUnlockLevel + 1);
    EXPECT_TRUE(Shown("GoldPig/Face/FullTip"));
    EXPECT_FALSE(Shown("GoldPig/Face/CoinTip"));
}

TEST_F(GoldPigTest, BuyingThePigCreditsItsCoinsAtOnceAndOnlyFliesThemLater) {
    Do(fmt::format("put goldPigLevelStarTotalNum int {}", kForSale + 40));
    LaunchIntoHub(30);
    OpenPig();
    EXPECT_FALSE(Shown("BtnOk"));
    // An offline tap and a cancelled purchase must both leave the pig's coins and its popup as
    // they were.
    Do("network off; tap BtnBuy; until popup CutOffNetPop; network on; tap Ok; wait 1");
    Do("purchase cancel; tap BtnBuy; wait 1");
    EXPECT_EQ(PigCoins(), kForSale + 40);
    EXPECT_THAT(Popups(), ElementsAre("GoldPigOpenPopUp"));

    Do("purchase ok; tap BtnBuy; wait 0.5");
    // The 200 coins of the start and the pig's 640 make 840 in the model, while the counter on the
    // screen still reads 200.
    EXPECT_EQ(Coins(), 200 + kForSale + 40);
    EXPECT_EQ(PigCoins(), 0);
    EXPECT_THAT(Texts(), AllOf(Contains("+640"), Contains("200"), Not(Contains("840"))))
        << "the counter waits for the coins to fly in";
    EXPECT_THAT(Texts(), Contains("0")) << "the hub's pig is empty";
    Do("wait 0.1; kill; launch; until scene LevelScreen");
    EXPECT_EQ(Coins(), 200 + kForSale + 40) << "the coins do not wait for their flight";
    EXPECT_EQ(PigCoins(), 0);
}

TEST_F(GoldPigTest, TheFlightEndsOnTheBalanceAndPutsTheGainAway) {
    Do(fmt::format("put goldPigLevelStarTotalNum int {}", kFull));
    LaunchIntoHub(30);
    OpenPig();
    Do("tap BtnBuy; wait 8");
    EXPECT_THAT(Texts(), Contains(std::to_string(200 + kFull)));
    EXPECT_FALSE(Shown("GoldPig/Face/Gain"));
}

TEST_F(GoldPigTest, KillingTheGameAtAnyFrameOfThePurchaseNeitherLosesNorDoublesThePigsCoins) {
    constexpr int kPig = kForSale + 100;
    // Each frame up to the store's answer, and then on through the flight of the coins.
    std::vector<int> moments{0, 1, 2, 3, 4, 5, 6, 8};
    for (int frames = 30; frames <= 300; frames += 30) moments.push_back(frames);
    bool boughtBefore = false;
    for (const int frames : moments) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        // Both balances are reset in each round, because a completed purchase leaves 900 coins and
        // an empty pig behind.
        Do(fmt::format("put goldPigLevelStarTotalNum int {}; put num_coins int 200", kPig));
        LaunchIntoHub(30);
        OpenPig();
        Do("tap BtnBuy");
        for (int frame = 0; frame < frames; ++frame) game.Step();
        Do("kill; launch; until scene LevelScreen");
        // The pig started with 700 coins, so an empty one means that the purchase was kept.
        const bool bought = PigCoins() == 0;
        EXPECT_EQ(Coins(), bought ? 200 + kPig : 200);
        EXPECT_EQ(PigCoins(), bought ? 0 : kPig);
        // The moments rise, so once a kill at some frame finds the purchase kept, every later one
        // must find it too.
        EXPECT_TRUE(bought || !boughtBefore);
        boughtBefore = bought;
        Do("quit");
    }
    // Without this the test would also pass if no purchase ever went through.
    EXPECT_TRUE(boughtBefore);
}

}  // namespace
}  // namespace orbwright
