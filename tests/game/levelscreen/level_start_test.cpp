/*
 * Checks what the popups around the start of a level show and what they hand on when they close.
 * Two tests write their level files before the launch, open the start popup through the current
 * BaseScreen with a callback that loads the level, and compare the texts on screen. The other two
 * enter level 4 and call the popups' own methods, which reaches single settings without playing up
 * to them. Waits separate opening, reading and tapping.
 */
#include "framework/popups/base_screen.h"
#include "game/levelscreen/popup_game.h"
#include "levelscreen/popups/paint_box_popup.h"
#include "levelscreen/popups/start_game_popup.h"
#include "levelscreen/popups/tutorial_popups.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using LevelStart = PopupGame;

// Level 5 is asked for while the highest level is 4, so the popup has to fall back to 4, and
// pressing play must enter that same level.
TEST_F(LevelStart, ThePopupShowsTheHighestLevelThatExistsAndPlaysIt) {
    WriteAsset("config/GameConfiguration.json", R"({"maxLevel": 4})");
    WriteWinnable(
        4, R"("LevelType": "VeryDifficult", "Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 8}],)");
    LaunchIntoHub(4);
    BaseScreen::CurBaseScreen()->OpenPopup<StartGamePopup>("Popups/StartGamePopup",
                                                           [](StartGamePopup& popup) { popup.LoadLevelData(5); });
    Do("wait 0.5");
    EXPECT_THAT(Texts(), IsSupersetOf({"4", "2"}));
    // A goal that counts bubbles off has no panel before the level; the level names it as it opens.
    EXPECT_THAT(Texts(), Not(Contains("Collect 8 of these!")));
    EXPECT_THAT(Texts(), Not(Contains("Clear all the bubbles!")));
    EXPECT_EQ(Store().GetInt("num_available_colors"), 2);

    // Opening and closing the help comes first, to show that the start popup beneath it can still
    // start the level.
    Do("tap OnInfoBtn; until popup HowToPlayPopup; tap OnCloseBtn; wait 1");
    Do("tap OnPlayButtonPressed; until popup LevelGoalsPopup; wait 1");
    EXPECT_THAT(Texts(), Contains("Collect 8 of these!"));
    Do("until ready");
    EXPECT_EQ(OfLevel("number"), 4);
}

// Each case becomes a level file numbered from 2, so the seven cases fill levels 2 to 8. Both
// loops walk the cases in the same order, which is what ties a number to its expected line.
TEST_F(LevelStart, TheFirstGoalPicksTheOnePanelThatNamesIt) {
    // An empty `shown` means that none of the known lines may appear.
    struct Case {
        std::string_view members;
        std::string_view shown;
        // A turkey starts in a free cell of the lowest row.
        std::string_view tiles = "R R R R R R R R R R R";
    };
    // The panels' own lines; a goal that counts bubbles off has none here.
    const std::vector<Case> cases{
        {"", "Clear all the bubbles!"},
        {R"("Type": "PaintColor", "ColorSprite": "PaintColor1", "PaintPositon": [5, 0], "BoxIcon": "PaintColor1-done",
            "paintColors": [{"ColorType": "Red", "Count": 2}],)",
         "Paint the picture!"},
        {R"("turkeyBubble": true,)", "Catch the turkey!", "R R R R R . R R R R R"},
        {R"("Type": "Boss", "Goals": [{"Kind": "CollectGemsGoal", "Amount": 3}],)", "Collect the gems!"},
        {R"("Goals": [{"Kind": "CollectCandyGoal", "Amount": 3}],)", "Collect the candy!"},
        {R"("Type": "Boss", "Goals": [{"Kind": "BeatBossGoal", "Amount": 3}],)", "Beat the boss!"},
        {R"("Goals": [{"Kind": "CollectBubblesGoal", "Type": "Red", "Amount": 8}],)", ""},
    };
    for (int level = 2; const Case& each : cases)
        WriteLevel(level++, "", fmt::format(R"({} "NumBubbles": 2, "Tiles": ["{}"])", each.members, each.tiles));
    // The hub stands at 9, one past the last written level.
    LaunchIntoHub(9);
    // Every line is counted for every level, so a wrong extra panel fails just as a missing one
    // does. The empty `shown` of the last case equals none of them, and all six counts must be 0.
    const std::vector<std::string> lines{"Clear all the bubbles!", "Paint the picture!", "Catch the turkey!",
                                         "Collect the gems!",      "Collect the candy!", "Beat the boss!"};
    for (int level = 2; const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", level));
        BaseScreen::CurBaseScreen()->OpenPopup<StartGamePopup>(
            "Popups/StartGamePopup", [level](StartGamePopup& popup) { popup.LoadLevelData(level); });
        Do("wait 0.5");
        const std::vector<std::string> texts = Texts();
        for (const std::string& line : lines)
            EXPECT_EQ(std::ranges::count(texts, line), line == each.shown ? 1 : 0) << line;
        // The popup has to be gone before the next one opens, or its texts would be counted with
        // those of the next level.
        Do("tap onClosePop; wait 1");
        ++level;
    }
}

TEST_F(LevelStart, ALessonAndThePaintBoxHandOnWhenTheyClose) {
    Enter(4);
    const Scope owner;
    int handedOn = 0;
    // One counter serves both popups, so 1 after the first closing and 2 after the second mean one
    // call each. Its owner lives to the end of the test, past both closings.
    const Callback<> count{owner, [&] { ++handedOn; }};
    const Ref<BaseScreen> screen = BaseScreen::CurBaseScreen();
    screen->OpenPopup<GuidePop>("Popups/GuidePop", [&](GuidePop& popup) {
        popup.SetPopType(1);
        popup.all = count;
    });
    Do("tap GuideClose; wait 1");
    EXPECT_EQ(handedOn, 1);
    screen->OpenPopup<PaintBoxPopup>("Popups/PaintBoxPopup", [&](PaintBoxPopup& popup) { popup.OnCloseCall = count; });
    Do("wait 2");
    const Ref<PaintBoxPopup> box = FindObject("PaintBoxPopup")->Get<PaintBoxPopup>();
    // The finished pictures stand in picture order; past their end the level's own picture is shown.
    const auto shown = [&] { return box->Self().FindDescendant("Picture")->Get<Image>()->sprite->name; };
    // The index counts from zero while the pictures' names count from one, so 1 shows
    // PaintColor2-done.
    box->SetIcon(1);
    EXPECT_EQ(shown(), "PaintColor2-done");
    // The level's own picture is set before SetIcon is called with 6, an index past the finished
    // pictures, which then falls back to it.
    box->BoxIcon = Sprite::Named("PaintColor5-done");
    box->SetIcon(6);
    EXPECT_EQ(shown(), "PaintColor5-done");
    Do("tap OnNextBtn; wait 1");
    EXPECT_EQ(handedOn, 2);
}

TEST_F(LevelStart, TheOrbsHandFollowsTheSizeOfTheView) {
    Enter(4);
    // The view is set before SetGuideLv places the hand; the expected position holds for this half
    // height only.
    Camera::Main()->SetHalfHeight(6.585F);
    const Ref<Object> hands = Instantiate("Prefab/Popups/GuideHandPop");
    hands->SetActive(true);
    // Level 16 has no hand here, so all the children must be inactive, whatever state the prefab
    // was in.
    hands->Get<GuideHandPop>()->SetGuideLv(16);
    EXPECT_TRUE(std::ranges::none_of(hands->Children(), [](const Ref<Object>& hand) { return hand->IsActive(); }));
    hands->Get<GuideHandPop>()->SetGuideLv(7);
    EXPECT_NEAR(hands->Find("Orb")->Position().x, -2.25, 1e-3);
    EXPECT_NEAR(hands->Find("Orb")->Position().y, -1.655, 1e-3);
}

}  // namespace
}  // namespace orbwright
