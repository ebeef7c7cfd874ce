/*
 * Follows the change from one scene to another through the loading screen and through the
 * transition: how long the cover stays, when callbacks come, and what happens to taps and
 * subscriptions meanwhile. The tests start in the hub and measure game time while they wait for a
 * state to appear. A tap on the scene's own button serves as the probe for whether something still
 * covers the scene.
 */
#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/transition.h"
#include "framework/singletons.h"
#include "quiet_game.h"

namespace orbwright {
namespace {

using namespace testing;

class SceneChange : public QuietGame {
protected:
    void SetUp() override {
        QuietGame::SetUp();
        LaunchIntoHub();
    }

    static Ref<LoadingUI> Loading() { return Globals::Instance()->loadingUI; }

    // Every call connects one more handler, so a second call in the same scene counts a single tap
    // twice. That is why the result asks for more than 0 and not for exactly 1.
    bool SceneButtonTakesATap() {
        clicks = 0;
        CountClicks(FindObject("SceneButton"));
        game.Tap(kOnSceneButton);
        Do("wait 0.15");
        return clicks > 0;
    }
};

TEST_F(SceneChange, LoadingScreenCallsBackThenHidesThenTells) {
    std::vector<std::string> order;
    // Notes with each call whether the loading screen was up at that moment, which is what tells
    // the two kinds of notice apart.
    const auto note = [&order](const std::string& what) {
        order.push_back(what + (Loading()->IsLive() ? " covered" : " uncovered"));
    };
    Loading()->onSceneLoadedEvent.Connect(scope, note);
    Globals::Instance()->LoadScene("GameScreen", true, false, {scope, [&] { note("callback"); }});
    EXPECT_THAT(Texts(), AllOf(Contains("Loading..."), Not(Contains(EndsWith("%")))));
    Do("until scene GameScreen");
    EXPECT_THAT(order, ElementsAre("callback covered", "GameScreen uncovered"));

    order.clear();
    const Ref<BaseScreen> before = Screen();
    Globals::Instance()->LoadScene("GameScreen", false, true);
    EXPECT_NEAR(SecondsUntil([] { return !Loading()->IsLive(); }), 1, kFewFrames);
    // The scene was replaced by one of the same name, and the reference to the old screen must be
    // empty all the same.
    EXPECT_FALSE(before);
    EXPECT_THAT(order, ElementsAre("GameScreen uncovered"));
}

TEST_F(SceneChange, LoadingScreenSwallowsTapsEvenWithoutAPicture) {
    Globals::Instance()->LoadScene("GameScreen", false, false);
    // Waits on the active name because it changes while the loading screen is still up. The step
    // "until scene" returns later, when taps get through again.
    SecondsUntil([] { return Scenes().ActiveName() == "GameScreen"; });
    EXPECT_FALSE(SceneButtonTakesATap());
    Do("until scene GameScreen");
    EXPECT_TRUE(SceneButtonTakesATap());
}

TEST_F(SceneChange, TransitionCoversLoadsAndUncovers) {
    Transition::LoadLevel("GameScreen");
    EXPECT_NEAR(SecondsUntil([] { return Scenes().ActiveName() == "GameScreen"; }), 0.533, kFewFrames);
    EXPECT_NEAR(SecondsUntil([] { return !FindObject("TransitionCanvas"); }), 0.367, kFewFrames);
}

TEST_F(SceneChange, TwoTransitionsSwallowTapsAndLeaveNoCover) {
    Transition::LoadLevel("LevelScreen");
    EXPECT_FALSE(SceneButtonTakesATap());
    Transition::LoadLevel("GameScreen");
    // The second transition loads after about 0.533 seconds and ends after about 0.9. At 0.6 the
    // new scene is therefore active but still covered, and the probe's own 0.15 ends at 0.75.
    // Another 0.25 brings it to 1.0, past the end.
    Do("wait 0.6");
    EXPECT_FALSE(SceneButtonTakesATap());
    Do("wait 0.25");
    EXPECT_EQ(Scenes().ActiveName(), "GameScreen");
    EXPECT_FALSE(FindObject("TransitionCanvas"));
    EXPECT_TRUE(SceneButtonTakesATap());
}

// The count lives in the test because the component is destroyed with its scene.
struct Subscriber : Component {
    void HandleEvent(const LevelUp&) { ++*heard; }
    int* heard = nullptr;
};

TEST_F(SceneChange, SubscriptionsEndWithTheirSubscriber) {
    int heard = 0;
    const Ref<Subscriber> subscriber = Object::Create("Subscriber")->Add<Subscriber>();
    subscriber->heard = &heard;
    EventManager::RegisterListener<LevelUp>(*subscriber);
    // Shares the counter with the event above, so the final check covers both kinds of
    // subscription. The loading screen outlives the scene and would still call a handler left
    // behind.
    Loading()->onSceneLoadedEvent.Connect(*subscriber, [&heard](const std::string&) { ++heard; });
    EventManager::RaiseEvent(LevelUp{2});
    ASSERT_EQ(heard, 1);

    Globals::Instance()->LoadScene("GameScreen", false, false);
    Do("until scene GameScreen");
    EventManager::RaiseEvent(LevelUp{3});
    EXPECT_EQ(heard, 1);
}

struct Lantern : Singleton_Scene<Lantern> {};

TEST_F(SceneChange, SceneSingletonIsFoundInEverySceneUntilTheGameQuits) {
    for (int visit = 0; visit < 2; ++visit) {
        const Ref<Lantern> placed = Object::Create("Placed")->Add<Lantern>();
        EXPECT_EQ(Lantern::Instance(), placed);
        Transition::LoadLevel("GameScreen");
        Do("until scene GameScreen");
        EXPECT_FALSE(placed);
    }
    // With none placed in this scene, Instance() makes one itself. After the quit it must give an
    // empty reference instead of making another.
    EXPECT_THAT(Lantern::Instance()->Self().Name(), StartsWith("(singleton) "));
    Runtime::Current().Quit();
    EXPECT_FALSE(Lantern::Instance());
}

}  // namespace
}  // namespace orbwright
