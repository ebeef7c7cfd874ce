/*
 * Runs the game from its launch to the first playable scene and checks the timing, the choice of
 * scene, the note of the installation and the refusal of bad settings. Values are put into the
 * store or settings files are replaced before a launch, because that is when the game reads them.
 * What happened is then read from recorded events, visible texts and the store.
 */
#include "engine/core/device/device_services.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/start_game_screen.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;
using StartUp = QuietGame;

TEST_F(StartUp, FadesInWaitsForTheLogoAndLoadsBehindTheBar) {
    // Looks for both pieces in the text of one and the same request, so a type and a value from
    // different requests do not match.
    const auto reported = [this](std::string_view type, std::string_view value) {
        return std::ranges::any_of(Events("request"), [&](const Json& request) {
            const std::string fields = request["fields"].Dump();
            return fields.find(fmt::format(R"("eventtype":"{}")", type)) != std::string::npos &&
                   fields.find(fmt::format(R"("eventvalue":"{}")", value)) != std::string::npos;
        });
    };
    Do("launch");
    const Ref<Image> black = FindObject("Black")->Get<Image>();
    // The fade may already have begun in the launch's first frame, so full black is not required.
    EXPECT_GT(black->color.a, 0.9F);
    EXPECT_THAT(Texts(), Contains("v" + Device().Info().appVersion));

    EXPECT_NEAR(SecondsUntil([&] { return reported("AppOpen", "1"); }), 1, kFewFrames);
    EXPECT_EQ(black->color.a, 0);
    EXPECT_TRUE(FindObject("Entering"));

    EXPECT_NEAR(SecondsUntil([] { return Globals::Instance()->loadingUI->IsLive(); }), 1.7, kFewFrames);
    // The next scene is active by now, but the image of the start scene still exists. Its
    // reference going empty is the sign below that the bar has finished.
    SecondsUntil([] { return Scenes().ActiveName() != "Start"; });
    EXPECT_THAT(Texts(), Contains(EndsWith("%")));
    EXPECT_FALSE(reported("LoadingCompelte", ""));

    EXPECT_NEAR(SecondsUntil([&] { return !black; }), 0.5, kFewFrames);
    // The report follows the removal of the start scene, so it gets a few frames to arrive.
    game.Wait(kFewFrames);
    EXPECT_TRUE(reported("LoadingCompelte", ""));
    // The button of the bare scene is the sole text left, which shows that the bar and the start
    // scene's texts are gone.
    EXPECT_THAT(Texts(), ElementsAre("Play"));
}

TEST_F(StartUp, OnlyANewPlayerGoesStraightIntoALevel) {
    // Level 1 alone leads into a level. A stored 0 goes to the hub like any later level.
    for (const auto& [level, scene] : {std::pair{1, "GameScreen"}, {2, "LevelScreen"}, {0, "LevelScreen"}}) {
        // Events pile up over the rounds, and each round expects exactly its own two scenes.
        ClearEvents();
        Do(fmt::format("put next_level int {}; launch; until scene {}", level, scene));
        EXPECT_THAT(EventNames("scene"), ElementsAre("Start", scene));
        EXPECT_EQ(TempData().FirstApp, level != 1);
        Do("quit");
    }
}

TEST_F(StartUp, NotesTheInstallationOnce) {
    // The clock is frozen one day after the epoch, so the stamp is exactly 86400. The second
    // launch, decades later, must leave it alone.
    Do("clock 1970-01-02T00:00:00 frozen; launch");
    EXPECT_TRUE(GlobalVariable::Instance().IsRegisterLogin);
    Do("kill; clock 2024-01-01T00:00:00; launch");
    EXPECT_FALSE(GlobalVariable::Instance().IsRegisterLogin);
    EXPECT_EQ(Store().GetString("install_time"), "86400");
}

TEST_F(StartUp, RefusesBadConfigurationAndLeavesTheSaveAlone) {
    // The settings file without its ending, the content to give it, and a piece of the expected
    // message.
    struct Case {
        std::string record, patch, complaint;
    };
    // The pieces are chosen to show that the message leads to the mistake. Stages for 1 to 20 and
    // from 22 on leave one level uncovered, and the complaint must name level 21.
    const std::vector<Case> cases{
        {"LevelBoxConfiguration", R"({"goalBoxStage":[{"startValue":7,"endValue":9999,"cycleNum":1}]})", "cycleNum"},
        {"LevelBoxConfiguration",
         R"({"goalBoxStage":[{"startValue":1,"endValue":20,"cycleNum":5},{"startValue":22,"endValue":9999,"cycleNum":5}]})",
         "level 21"},
        {"GameConfiguration", R"({"GoldPigStarCoinNumList":[1,2]})", "GoldPigStarCoinNumList"},
        {"GameConfiguration", R"({"WeekendPackage":{"AwardId":98765}})", "98765"},
        {"GameConfiguration", R"({"maxLevl":10})", "maxLevl"},
        {"GameConfiguration", R"({"maxLevel":)", "GameConfiguration"},
        {"AwardConfiguration", R"({"AwardList":[{"ItemID":"next_level","ItemNum":1}]})", "ItemID"},
        {"AwardConfiguration", R"({"ThanksData":{"OpenTime":"2024.2.30"}})", "OpenTime"},
        {"AwardConfiguration", R"({"boxList":[{"probability":50},{"probability":100}]})", "three boxes"},
        {"AwardConfiguration", R"({"SignItemList":[{"id":1,"item":[{"ItemID":"num_coins","ItemNum":5}]}]})",
         "SignItemList"},
        {"AwardConfiguration", R"({"SignBagList":[{"signNum":5},{"signNum":5},{"signNum":9},{"signNum":30}]})",
         "SignBagList"},
        {"SoundCollection", R"({"SoundCfg":[{"Name":"no such sound"}]})", "Audio"},
        // Of a key given twice, a plain reading would keep the last and lose the first without a word.
        {"GameConfiguration", R"({"maxLevel":350,"HitBubbleScore":10,"maxLevel":300})",
         "json: maxLevel: this key is given twice in one object"},
        {"PassCardConfiguration",
         R"({"PassCards":[{"ID":1,"DurationDay":7},{"ID":2,"Stages":[{},{"UnlockKeyCount":2,"VipAwardId":1,"UnlockKeyCount":3}]}]})",
         "PassCards[1].Stages[1].UnlockKeyCount: this key is given twice"},
        {"PassCardConfiguration",
         R"({"PassCards":[{"ID":1,"DurationDay":7},{"ID":2,"DurationDay":7},{"DurationDay":7,"ID":1}]})",
         "IDs of their own"},
    };
    // The store is captured once before the first refusal and compared after every one, so a
    // failed launch that saved anything would show.
    const std::string saved = Do("put num_coins int 77; store").Dump();
    for (const auto& [record, patch, complaint] : cases) {
        const std::string file = "config/" + record + ".json";
        WriteAsset(file, patch);
        EXPECT_THAT([this] { game.Launch(); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(record + ".json"), HasSubstr(complaint))));
        // Stops the whole test, since the next case needs a game that is not running.
        ASSERT_FALSE(game.IsRunning()) << patch;
        EXPECT_EQ(Do("store").Dump(), saved);
        // An empty object is a valid file that overrides nothing. Putting it back keeps this
        // mistake out of the next case and lets the last launch succeed.
        WriteAsset(file, "{}");
    }
    EXPECT_EQ(Do("launch; state")["coins"].As<int>(), 77);
}

}  // namespace
}  // namespace orbwright
