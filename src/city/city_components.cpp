/*
 * Passes one registry to six parts of the city in turn, each adding its own components; the dice
 * come in through RegisterCarryItems, not by a call here.
 */
#include "city/city_components.h"

#include "city/carry_items.h"
#include "city/city_hub.h"
#include "city/city_screen.h"
#include "city/city_title_box.h"
#include "city/dragon_items.h"
#include "city/dragon_panel.h"
#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterCityComponents(ComponentRegistry& registry) {
    RegisterDragonPanel(registry);
    RegisterCityTitleBox(registry);
    RegisterCityHub(registry);
    RegisterCityScreen(registry);
    RegisterDragonItems(registry);
    RegisterCarryItems(registry);
}

}  // namespace orbwright
