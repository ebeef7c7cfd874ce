// The city's four dragon slots: dropped dragons wait there to be built, and built dragons explore the city.
#pragma once

#include "framework/popups/popup.h"

namespace orbwright {

class CityScreen;

class CityBuildDragonPop : public Popup {
public:
    void Bind(Fields& fields) override;

    // Rebuilds the slots from what is stored; also after a city award, which may drop a dragon.
    void InitDragon();

    Ref<CityScreen> cityScreen;
};

void RegisterDragonPanel(ComponentRegistry& registry);

}  // namespace orbwright
