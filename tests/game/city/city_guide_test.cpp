// The introduction that the first dragon brings: from its arrival in the city to the first level it helps in.
#include <fmt/format.h>

#include "framework/config/configuration.h"
#include "framework/profile/temp_data_manager.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using CityGuide = GameTest;

// Design pixels from the top left: the egg in the first slot.
constexpr std::string_view kFirstEgg = "150 1710";

TEST_F(CityGuide, TheFirstDragonLeadsThePlayerFromTheCityToTheLevel) {
    Do("put dragon_drop_num int 1; put cityIsComplete1 int 1; put cityBookNum1 int 1; put AawardLingqvList string 1");
    // At the launch after its drop the game goes to the city, and the dragon arrives.
    Do("put next_level int 25; launch; until scene CityScreen; wait 12");
    EXPECT_THAT(Popups(), ElementsAre("GuideCityBuildPop"));
    EXPECT_EQ(TempData().GuideStep, GuideStep::quitBtn);

    Do(fmt::format("tap {}; wait 5", kFirstEgg));
    EXPECT_EQ(Store().GetInt("dragon_open_0"), 2);
    EXPECT_EQ(Store().GetInt("dragon_drop_num"), 0);
    EXPECT_THAT(Popups(), ElementsAre("GuideCityBuildPop"));
    EXPECT_EQ(TempData().GuideStep, GuideStep::levelBtn);

    Do("tap BackButton; until scene LevelScreen; wait 2");
    EXPECT_THAT(Popups(), Contains("GuideCityBuildPop"));
    Do("tap PlayButton; until popup StartGamePopup; wait 1");
    EXPECT_EQ(TempData().GuideStep, GuideStep::end);
    EXPECT_EQ(TempData().GetEffect(Config().awards), EffectType::bomb) << "the first dragon helps for free";

    Do("tap Play; until scene GameScreen; wait 1");
    EXPECT_THAT(Popups(), Not(Contains("GuideCityBuildPop")));
}

// Over a popup the overlay would leave nothing to tap, so it stands aside, for a popup that came before it or after.
TEST_F(CityGuide, APopupOverThePointersTargetCanBeClosed) {
    Do("put dragon_drop_num int 1; put cityIsComplete1 int 1; put cityBookNum1 int 1; put AawardLingqvList string 1");
    Do("put next_level int 25; launch; until scene CityScreen; tap InfoButton; wait 12");
    EXPECT_THAT(Popups(), ElementsAre("CityDataPop", "GuideCityBuildPop"));
    Do("tap OnClickClose; wait 1");
    Do(fmt::format("tap {}; wait 5", kFirstEgg));
    EXPECT_EQ(Store().GetInt("dragon_open_0"), 2);

    Do("open DragonPopup; wait 1; tap OnCloseClick; wait 1");
    Do("tap BackButton; until scene LevelScreen");
}

// Whatever comes over the play button while the overlay points at it, a popup or a plain panel, can be answered, and
// the play button is pointed at again once it has gone.
TEST_F(CityGuide, WhatOpensOverThePlayButtonsPointerCanBeAnswered) {
    const std::pair<std::string_view, std::string_view> covers[] = {
        {"Pass_cardPopup", "OnCloseButtonPressed"},
        {"PrivacyPolicyPop", "OnClickConfirm"},
    };
    for (const auto& [cover, answer] : covers) {
        SCOPED_TRACE(cover);
        // A pass card in force, begun the day before.
        Do("put start_pass_card_time string 1709632800; put PASS_CARD_KEY int 3; put freeCoinsPop int 1");
        Do("put dragon_drop_num int 1; put open_dragon_one int 0; put dragon_open_0 int 0; put cityIsComplete1 int 1; "
           "put cityBookNum1 int 1; put AawardLingqvList string 1; put next_level int 25");
        Do(fmt::format("launch; until scene CityScreen; wait 12; tap {}; wait 5", kFirstEgg));
        Do("tap BackButton; until scene LevelScreen; wait 2");
        ASSERT_EQ(TempData().GuideStep, GuideStep::enterGame);

        Do(fmt::format("open {}; wait 1; tap {}; wait 1", cover, answer));
        Do("tap PlayButton; until popup StartGamePopup; wait 1");
        EXPECT_EQ(TempData().GuideStep, GuideStep::end);
        Do("kill");
    }
}

TEST_F(CityGuide, KillingTheGameAnywhereInTheFirstDragonsArrivalNeitherLosesNorDoublesIt) {
    for (float moment = 0.5F; moment < 24; moment += 1.5F) {
        SCOPED_TRACE(fmt::format("killed {} s after the launch", moment));
        SignedInToday();
        Do("put dragon_drop_num int 1; put open_dragon_one int 0; put dragon_open_0 int 0; put cityIsComplete1 int 1; "
           "put cityBookNum1 int 1; put AawardLingqvList string 1; put next_level int 25");
        Do(fmt::format("launch; until scene CityScreen; wait {}; tap {}; wait {}; kill", std::min(moment, 12.0F),
                       kFirstEgg, std::max(moment - 12, 0.0F)));
        // The next launch opens the hub, and the city opens from it.
        Do("launch; until scene LevelScreen; wait 2");
        if (!Popups().empty()) Do("kill; launch; until scene LevelScreen; wait 2");
        Do("tap CityButton; until scene CityScreen; wait 13");
        const int built = Store().GetInt("dragon_open_0") == 2 ? 1 : 0;
        EXPECT_EQ(Store().GetInt("dragon_drop_num") + built, 1) << "the dragon is neither lost nor doubled";
        EXPECT_GE(Store().GetInt("dragon_open_0"), 1) << "it waits or stands in its slot";
        Do("kill");
    }
}

}  // namespace
}  // namespace orbwright
