// What the hub does for the city: its button and pointing hand, the mark that says a dragon or a building waits, the
// flight of a finished building into the button, and the steps of the newcomer's tour that pass through the hub.
#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace orbwright {

class LevelScreen;
class cityTitleBox;
class CityFxPool;
struct CityItemData;

class CityHub : public Component {
public:
    void Bind(Fields& fields) override;

    // The city button: the city opens from level 20.
    void OpenCityScreen() const;
    // The title box: the building the next books go to.
    void OpenStartCityPop() const;
    // A building has all its books: it rises from the title box and flies into the city button.
    void PlayCityItemParticles(const CityItemData& cityItemData);
    // Once after a building got its last book: points at the city button while that building waits to be built.
    bool isCityHand() const;
    void ShowDragonMask() const;
    // On the first launch after the first dragon's drop the newcomer is taken to the city at once.
    void EnterCityForTheFirstDragon() const;

    const Ref<cityTitleBox>& TitleBox() const { return titleBox; }

protected:
    void OnEnable() override;

private:
    Routine CityBack() const;
    Routine ShowCityGuideStartGame() const;
    Routine FlyBuildingToButton(int cityId);

    Ref<LevelScreen> levelScreen;
    Ref<Object> cityBtn;
    Ref<Object> cityhand;
    Ref<Object> dragonMask;
    // The hub's play button, where the introduction points next.
    Ref<Object> levelBtn;
    Ref<cityTitleBox> titleBox;
    Ref<CityFxPool> cityFxPool;
};

void RegisterCityHub(ComponentRegistry& registry);

}  // namespace orbwright
