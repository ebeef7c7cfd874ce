// The city screen: building with books, the award box and its popup, the newcomer's hands, and the guide overlay that
// other screens open on their buttons.
#include <fmt/format.h>

#include "city/city_manager.h"
#include "city/city_popups.h"
#include "city/city_screen.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "support/game_test.h"

namespace orbwright {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CityScreenGame : public GameTest {
protected:
    // Stored books per building, from building 1, and how many of them are built.
    void LaunchIntoCity(std::vector<int> books, int built = 0) {
        for (int id = 1; const int count : books) {
            Do(fmt::format("put cityBookNum{} int {}", id, count));
            if (id <= built) Do(fmt::format("put cityIsComplete{} int 1", id));
            ++id;
        }
        LaunchIntoHub(30);
        OpenCity();
    }
    // As the hub's city button does it.
    void OpenCity() {
        Globals::Instance()->LoadScene(kCityScene, true, false);
        Do("until scene CityScreen");
    }
    static Ref<CityScreen> Screen() { return CityScreen::Current(); }
    static CityManager& City() { return CityManager::GetInstanse(); }
    bool Shown(std::string_view name) {
        const Ref<Object> found = FindObject(name);
        return found && found->IsActive();
    }
};

TEST_F(CityScreenGame, Looks) {
    LaunchIntoCity({1, 2, 5, 3}, 2);
    Do("wait 1; screenshot /tmp/c1/city-1.png");
    Do("tap BuildButton; wait 0.6; screenshot /tmp/c1/city-2.png; wait 2.2; screenshot /tmp/c1/city-3.png");
    Do("wait 1.3; screenshot /tmp/c1/city-4.png; state");
}

}  // namespace
}  // namespace orbwright
