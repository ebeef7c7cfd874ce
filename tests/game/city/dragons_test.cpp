// The city's four dragons: every clip that the city plays on them, and which way each clip leaves a dragon facing,
// so that a flight never snaps round in mid-air.
#include <array>
#include <cctype>

#include "engine/motion/rig.h"
#include "engine/scene/object.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using CityDragons = GameTest;

// The city waits this long after "_turn" before it plays "_turn_fly".
constexpr float kWaitBeforeTakeOff = 0.6F;
constexpr int kFramesToSettle = 90;

struct Ending {
    std::string_view suffix;
    bool facingLeft;
    bool once = false;  // as the city plays it; the others loop
};

// In the order the city plays them: a tap, a drag, then an exploration from take-off to landing.
constexpr std::array kEndings{
    Ending{"_idle", false},    Ending{"_click", false, true}, Ending{"_drag", false},      Ending{"_turn", true, true},
    Ending{"_turn_fly", true}, Ending{"_fly_float", true},    Ending{"_fly_enter", false}, Ending{"_idle", false},
};

TEST_F(CityDragons, EachColourPlaysItsClipsAndFacesTheWayItsFlightGoes) {
    game.LaunchEmpty();
    for (const std::string colour : {"red", "yellow", "green", "blue"}) {
        std::string name = colour;
        name[0] = static_cast<char>(std::toupper(name[0]));
        const Ref<Object> dragon = Instantiate("Characters/Dragons:" + name);
        const Ref<Rig> rig = dragon->Get<Rig>();
        const Ref<Object> figure = dragon->Find("Figure");

        EXPECT_LE(rig->Length("dr_" + colour + "_turn"), kWaitBeforeTakeOff) << colour;
        for (const Ending& ending : kEndings) {
            const std::string clip = "dr_" + colour + std::string(ending.suffix);
            if (ending.once) {
                rig->PlayOnce(clip);
            } else {
                rig->Loop(clip);
            }
            for (int frame = 0; frame < kFramesToSettle; ++frame) game.Step();
            if (!ending.once) EXPECT_EQ(rig->CurrentClip(), clip);
            EXPECT_EQ(figure->Scale().x < 0, ending.facingLeft) << clip;
        }
    }
}

}  // namespace
}  // namespace orbwright
