// The lessons of the first levels, the hands that point, and the popups that present bubbles.
#include <fmt/ranges.h>

#include "engine/scene/scenes.h"
#include "framework/popups/base_screen.h"
#include "game/levelscreen/popup_game.h"
#include "levelscreen/popups/tutorial_popups.h"
#include "rules/game_logic.h"
#include "shooter/player_bubbles.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Adds a writer for levels with any rows and guide cells, and short ways to the shooter, the
// launcher and the hands. They look their objects up at each call, so a test can move from level
// to level without holding on to an old one.
class Lessons : public PopupGame {
protected:
    // Rows as in a level file; '@' is a guide cell.
    void WriteLesson(int number, const std::vector<std::string>& rows, std::string_view more = "",
                     std::string_view file = "") const {
        // `more` lands between the legend and the tiles, so each member in it needs its own
        // trailing comma. The join supplies the inner quotes: rows A and B become "A", "B".
        WriteAsset(fmt::format("levels/{}.json", file.empty() ? std::to_string(number) : file),
                   fmt::format(R"({{"Number": {}, "NumBubbles": 5, "AvailableColors": ["Red", "Blue"],
                                   "ShootTiles": ["RedBubble"], "Legend": {{"@": "GuideBubble"}}, {}
                                   "Tiles": ["{}"]}})",
                               number, more, fmt::join(rows, R"(", ")")));
    }

    static Shooter& Aimer() { return *Shooter::Instance(); }
    static PlayerBubbles& Launcher() { return *FindComponent<PlayerBubbles>(); }
    // Visibility is read from the alpha, not from whether the object is active.
    static bool MarkerShown() { return FindObject("Target")->Alpha() > 0; }
    static bool AnyHandShown() { return Shown("GuideHandPop"); }
    // The cells of the board, in the world, where the aim is drawn.
    static Vec3 CellAt(int row, int column) { return WithZ(GameInfo::Current().tilePositions.at(row).at(column)); }
};

// Every lesson that a shipped level opens as it begins, and the lock is free for the first shot.
TEST_F(Lessons, TheShippedLevelsOpenTheirLessons) {
    // `hand` is the path of the one hand expected; when it is empty, no hand at all may be shown.
    struct Case {
        int level;
        bool aimsByItself;
        std::vector<std::string> popups;
        std::string hand;
    };
    const std::vector<Case> cases{
        {1, true, {}, ""},
        {3, true, {}, ""},
        {5, false, {}, ""},
        {6, false, {}, "GuideHandPop/Swap"},
        {11, false, {"GuidePop"}, ""},
    };
    // The hub stands past level 11, the highest one in the table.
    LaunchIntoHub(12);
    for (const Case& lesson : cases) {
        Do(fmt::format("level {}; until ready", lesson.level));
        SCOPED_TRACE(lesson.level);
        EXPECT_EQ(Aimer().isGuide, lesson.aimsByItself);
        EXPECT_EQ(Shown("AimHand"), lesson.aimsByItself);
        EXPECT_EQ(Popups(), lesson.popups);
        EXPECT_EQ(AnyHandShown(), !lesson.hand.empty());
        if (!lesson.hand.empty()) EXPECT_TRUE(Shown(lesson.hand));
        EXPECT_EQ(OfLevel("lock"), 0);
    }
    // Level 11 is the last case, so its GuidePop is still open and its text can be read after the
    // loop.
    EXPECT_THAT(Texts(), Contains("Pop the marked bubbles to strike the boss. Empty its bar to win!"));
}

TEST_F(Lessons, TheFirstLessonSweepsTheAimAndMarksOnlyWhereItRests) {
    WriteLesson(2, {"R R R R R R R R R R R", "B B B B B B B B B B", ". . . . . . . . . . ."});
    Enter(2);
    // The rows hold no guide cell and the aim is at rest, so the sweep below comes from
    // SetLevelGuidePos alone.
    ASSERT_FALSE(Aimer().isGuide);
    // Left, the target, right: it sweeps across, comes back to the target and settles a little left of it.
    Aimer().SetLevelGuidePos({CellAt(2, 9), CellAt(2, 1), CellAt(2, 5)}, 1);
    const std::vector<std::pair<float, bool>> markerAt{{0.5F, false},  {1.3F, true}, {1.95F, false}, {2.5F, true},
                                                       {3.15F, false}, {4, true},    {6, true}};
    // The table gives seconds since the start, but Wait takes a span, so the previous time is
    // subtracted: from 0.5 to 1.3 it waits 0.8 seconds.
    float clock = 0;
    for (const auto& [seconds, shown] : markerAt) {
        game.Wait(seconds - clock);
        clock = seconds;
        EXPECT_EQ(MarkerShown(), shown) << seconds;
        EXPECT_TRUE(Shown("AimHand")) << seconds;
    }
    // It rests where the target's shot lands, beside the blue row, and fires nothing by itself.
    ASSERT_TRUE(Aimer().MarkedCell());
    EXPECT_EQ(Aimer().MarkedCell()->row, 2);
    EXPECT_EQ(Aimer().MarkedCell()->column, 5);
    // All five shots of the deal are left, so the sweep has spent none.
    EXPECT_EQ(OfLevel("shots"), 5);

    // The player's own press ends it.
    EXPECT_TRUE(Do("shoot 120")["fired"].As<bool>());
    EXPECT_FALSE(Aimer().isGuide);
    EXPECT_FALSE(Aimer().isShowHand);
    EXPECT_FALSE(Shown("AimHand"));
    Do("until ready");
    EXPECT_EQ(OfLevel("shots"), 4);
}

TEST_F(Lessons, TheBounceLessonMarksOnlyTheShotOffTheWall) {
    // The guide cell sits at the left end of the third row, and its presence makes the level start
    // the aim by itself.
    WriteLesson(3, {"R R R R R R R R R R R", "B B B B B B B B B B", "@ . . . . . . . . . ."});
    Enter(3);
    ASSERT_TRUE(Aimer().isGuide);
    int marked = 0;
    int unmarked = 0;
    // Takes 80 samples 0.05 seconds apart, about four seconds of the sweep, so the test does not
    // depend on the exact moment at which the marker appears.
    for (int sample = 0; sample < 80; ++sample) {
        game.Wait(0.05F);
        if (!MarkerShown()) {
            ++unmarked;
            continue;
        }
        ++marked;
        // A path with a single entry would be a straight shot; a marked aim needs more than one.
        EXPECT_GT(Aimer().ShootPath().size(), 1U) << "a marked aim goes off the wall";
    }
    // Both kinds must turn up more than ten times. Without this, a marker that never showed would
    // pass the check in the loop unnoticed.
    EXPECT_GT(marked, 10);
    EXPECT_GT(unmarked, 10);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Lessons, WithoutGuideCellsALessonOpensItsPanel) {
    // `level` is the text given to the level command, and an empty `panel` means there is none to
    // look for.
    struct Case {
        std::string level;
        std::vector<std::string> popups;
        std::string panel;
    };
    const std::vector<Case> cases{
        {"1", {"GuidePop"}, "AimLesson"},
        {"3", {"GuidePop"}, "BounceLesson"},
        {"Thanks 1", {}, ""},
    };
    for (const int number : {1, 3}) WriteLesson(number, {"R R R R R R R R R R R"});
    // This file carries the number 1 as well, yet no lesson may open for it, so the number alone
    // does not decide.
    WriteLesson(1, {"R R R R R R R R R R R"}, "", "Thanks1");
    LaunchIntoHub(4);
    for (const Case& lesson : cases) {
        SCOPED_TRACE(lesson.level);
        Do(fmt::format("level {}; until ready", lesson.level));
        EXPECT_EQ(Popups(), lesson.popups);
        EXPECT_FALSE(Aimer().isGuide);
        if (!lesson.panel.empty()) EXPECT_TRUE(Shown(fmt::format("GuidePop/Panel/Frame/{}", lesson.panel)));
    }
    // After the first lesson a hand shows where to shoot, until the shot.
    Do("level 1; until ready; tap GuideClose; wait 1");
    EXPECT_TRUE(Shown("GuideHandPop/Shot"));
    EXPECT_TRUE(Do("shoot 90")["fired"].As<bool>());
    EXPECT_FALSE(AnyHandShown());
}

TEST_F(Lessons, TheBossLessonLeavesTheOtherPanelsAsTheyWere) {
    Enter(4);
    const Ref<GuidePop> lesson = BaseScreen::CurBaseScreen()->OpenPopup<GuidePop>("Popups/GuidePop");
    // Two panels are switched on beforehand to tell them apart: SetPopType(11) switches the aim
    // panel off but leaves the bounce panel on. IsActiveSelf reads each panel's own switch,
    // whatever its parents do.
    lesson->Self().Find("Panel/Frame/BounceLesson")->SetActive(true);
    lesson->Self().Find("Panel/Frame/AimLesson")->SetActive(true);
    lesson->SetPopType(11);
    EXPECT_FALSE(lesson->Self().Find("Panel/Frame/AimLesson")->IsActiveSelf());
    EXPECT_TRUE(lesson->Self().Find("Panel/Frame/BounceLesson")->IsActiveSelf());
    EXPECT_FALSE(lesson->Self().Find("Panel/Frame/SwapLesson")->IsActiveSelf());
    EXPECT_TRUE(lesson->Self().Find("Panel/Frame/BossLesson")->IsActiveSelf());
}

// The orb's hand gives way to the board's hand; each shows once in a level.
TEST_F(Lessons, AnItemsHandIsFollowedByTheBoardsHandOnce) {
    // A written level 7 has no guide cells or lesson of its own to get in the way of the calls
    // below.
    WriteWinnable(7);
    Enter(7);
    Launcher().ShowGuide(7);
    EXPECT_TRUE(Shown("GuideHandPop/Orb"));
    Launcher().CloseGuideHand(7);
    EXPECT_FALSE(AnyHandShown());
    // The board's hand comes after a delay: none is shown right after the first hand closes, but
    // one is there 0.6 seconds later.
    Do("wait 0.6");
    EXPECT_TRUE(Shown("GuideHandPop/Shot"));
    // Opening another popup takes the hand away too.
    Do("tap OnPauseButtonPressed; until popup PausePopup");
    EXPECT_FALSE(AnyHandShown());

    // Once the board's hand has been shown, asking for it again is refused for each of these
    // numbers.
    for (const int again : {7, 1, 0}) {
        Launcher().ShowGuideHandePop(again);
        EXPECT_FALSE(AnyHandShown()) << again;
    }
}

TEST_F(Lessons, LoadingTheFullOrbByItsButtonBringsTheBoardsHandBack) {
    WriteWinnable(7);
    Enter(7);
    // Twenty falls are enough to fill the orb, and the full orb brings up its hand without a call
    // to ShowGuide.
    for (int fall = 0; fall < 20; ++fall) Launcher().FillEnergyOrb();
    ASSERT_TRUE(Shown("GuideHandPop/Orb"));
    Do("tap EnergyButton; wait 0.1");
    // The tap does two things at once: the special bubble is loaded and the orb's hand goes. The
    // board's hand follows after the same delay as in the test above.
    EXPECT_TRUE(Launcher().IsSpecialBubbleActive);
    EXPECT_FALSE(Shown("GuideHandPop/Orb"));
    Do("wait 0.6");
    EXPECT_TRUE(Shown("GuideHandPop/Shot"));
}

TEST_F(Lessons, TheSwapEndsTheSwapLesson) {
    WriteLesson(6, {"R R R R R R R R R R R"});
    Enter(6);
    ASSERT_TRUE(Shown("GuideHandPop/Swap"));
    Do("tap SwapBubblesIcon; wait 1");
    EXPECT_FALSE(AnyHandShown());
    // Asked for directly, the board's hand still stays away once the swap has ended the lesson.
    Launcher().ShowGuideHandePop(1);
    EXPECT_FALSE(AnyHandShown());
    EXPECT_EQ(OfLevel("lock"), 0);
}

TEST_F(Lessons, OnABoosterLevelTheBoardsHandPointsWhereItsBoosterGoes) {
    WriteWinnable(20);
    Enter(20);
    Launcher().ShowGuideHandePop(1);
    ASSERT_TRUE(Shown("GuideHandPop/Shot"));
    // The hand must stand at (0, 2) in the world, and the booster's own hand must stay hidden
    // meanwhile.
    const Vec3 at = FindObject("GuideHandPop/Shot")->Position();
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_FALSE(Shown("GuideHandPop/Booster1"));
}

// Level 5's hand points at its new bubble when the field first moves, unless a heart has gone off.
TEST_F(Lessons, TheNewBubbleIsPointedOutAtTheFirstScroll) {
    // `heartWentOff` is written straight into the game logic, and `pointed` says whether the hand
    // is expected after the first shot.
    struct Case {
        int level;
        bool heartWentOff;
        bool pointed;
    };
    // Both levels have the same rows, so a difference between 4 and 5 can only come from the
    // number.
    for (const int level : {4, 5}) WriteLesson(level, {"R R R R R R R R R R R", "B B B B B B B B B B"});
    LaunchIntoHub(6);
    for (const Case& scroll : {Case{5, false, true}, Case{5, true, false}, Case{4, false, false}}) {
        SCOPED_TRACE(fmt::format("level {}, heart {}", scroll.level, scroll.heartWentOff));
        Do(fmt::format("level {}; until ready", scroll.level));
        // Set once the level is ready and before the shot, since the shot is what moves the field
        // and decides about the hand.
        GameLogic::Instance()->HitStarBubble = scroll.heartWentOff;
        Do("shoot 90; wait 1");
        EXPECT_EQ(Shown("GuideHandPop/Anywhere"), scroll.pointed);
        if (scroll.pointed) EXPECT_EQ(FindObject("GuideHandPop/Anywhere")->LocalPosition(), Vec3(170, 620, 0));
        // Only the first move of the field points.
        Do("until ready; shoot 90; wait 1");
        EXPECT_FALSE(AnyHandShown());
        Do("until ready");
        EXPECT_EQ(OfLevel("lock"), 0);
    }
}

TEST_F(Lessons, TheMedalIsAnnouncedOnlyWhereItCanStillBeWon) {
    struct Case {
        int level;
        int hood;
        bool announced;
    };
    for (const int level : {7, 8}) WriteWinnable(level);
    LaunchIntoHub(9);
    // Level 7 is not announced even with a stored 0, and level 8 only with 0: both 1 and 2 keep
    // the popup away.
    for (const Case& start : {Case{7, 0, false}, Case{8, 0, true}, Case{8, 2, false}, Case{8, 1, false}}) {
        SCOPED_TRACE(fmt::format("level {}, hood {}", start.level, start.hood));
        // The stored value is replaced before the level starts, so the three runs of level 8 do
        // not affect each other.
        Store().SetInt(fmt::format("hood_key_{}", start.level), start.hood);
        // The goals come first; 2.5 seconds later they have closed, and the medal's popup is
        // either open alone or absent.
        Do(fmt::format("level {}; until popup LevelGoalsPopup; wait 2.5", start.level));
        EXPECT_EQ(Popups(), start.announced ? std::vector<std::string>{"HoodGoalsPopup"} : std::vector<std::string>{});
        if (start.announced) {
            EXPECT_THAT(Texts(), Contains("8"));
            // Nothing is tapped: the announcement closes by itself.
            Do("wait 2.2");
            EXPECT_THAT(Popups(), IsEmpty());
        }
        Do("until ready");
        EXPECT_EQ(OfLevel("lock"), 0);
    }
}

TEST_F(Lessons, ANewBubbleIsPresentedBeforePlayBegins) {
    WriteWinnable(9, R"("openNewBubble": true, "BubbleData": {"Title": "Stone", "Content": "It never matches."},)");
    LaunchIntoHub(9);
    Do("level 9; until popup NewBubblePopup; wait 0.5");
    EXPECT_THAT(Texts(), Contains("Stone"));
    // A card without a picture keeps the template's.
    EXPECT_EQ(FindObject("NewBubblePopup/Panel/Frame/Bobbing/Icon")->Get<Image>()->sprite->name, "cover-bubble");
    EXPECT_THAT(EventNames("sound"), Contains("NewBubble"));
    // Play has not begun while the card is open. The card closes without a tap, and only then does
    // the level start.
    EXPECT_FALSE(GameLogic::Instance()->GameStarted);
    Do("wait 2");
    EXPECT_THAT(Popups(), IsEmpty());
    Do("until ready");
    EXPECT_TRUE(GameLogic::Instance()->GameStarted);
    EXPECT_EQ(OfLevel("lock"), 0);
}

TEST_F(Lessons, TheCatalogueAddsItsCardsOneAFrameInOrder) {
    std::vector<std::string> titles;
    std::string cards;
    for (int card = 1; card <= 12; ++card) {
        titles.push_back(fmt::format("Card {}", card));
        // The comma goes before every card but the first, so the list stays valid JSON, and the
        // doubled braces come out as single ones.
        cards += fmt::format(R"({}{{"Title": "Card {}", "Icon": "Stone", "Content": "One of twelve."}})",
                             card == 1 ? "" : ",", card);
    }
    // Written before the launch, so the catalogue is filled with these twelve cards.
    WriteAsset("config/BubbleConfiguration.json", fmt::format(R"({{"BubbleDataList": [{}]}})", cards));
    LaunchIntoHub(4);
    Do("open SettingPopup; wait 1; tap OnBubbleBtn");
    Do("until popup BubbleBrochurePopup");
    const auto shownCards = [] {
        std::vector<std::string> shown;
        for (const Ref<Object>& card : FindObject("BubbleBrochurePopup/Panel/Frame/List/Cards")->Children())
            shown.push_back(card->Find("Title")->Get<Text>()->PlainText());
        return shown;
    };
    // Some cards may be there already when the popup counts as open, so growth is measured from
    // this point and not from zero.
    std::size_t before = shownCards().size();
    // Thirty frames leave room to spare for twelve cards at one a frame.
    for (int frame = 0; frame < 30; ++frame) {
        game.Wait(1.0F / 60);
        const std::size_t now = shownCards().size();
        // The sizes are unsigned, so a list that shrank would wrap round to a huge difference and
        // fail here as well.
        EXPECT_LE(now - before, 1U);
        before = now;
    }
    EXPECT_THAT(shownCards(), ElementsAreArray(titles));
    EXPECT_THAT(Popups(), ElementsAreArray({"BubbleBrochurePopup"}));
}

}  // namespace
}  // namespace orbwright
