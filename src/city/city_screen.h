// The city: the player's buildings over a picture of the land, the button that builds the next one with a zoom onto
// its plot, the bar towards the next city award and the box that brings it, and the dragons' panel along the bottom.
#pragma once

#include <map>
#include <vector>

#include "engine/motion/routine.h"
#include "framework/popups/base_screen.h"

namespace orbwright {

class CityBuildDragonPop;
struct CityAward;
struct CityItemData;

class CityScreen : public BaseScreen {
public:
    void Bind(Fields& fields) override;
    void Validate() const override;

    // Empty outside the city.
    static Ref<CityScreen> Current() { return CurBaseScreen().As<CityScreen>(); }

    // The bar towards the award on offer, the outline of the building that can be built, and the build button's mark.
    void UpdataAwardData();
    // Starts the award's box when enough is built; one award at a time.
    void LingQvAward();
    // The build button.
    void CreateCityItem();
    // A tap on a built building.
    void showCityItem(int itemindex);
    void OpenAwardPop();
    // The back button.
    void EnterLevelScene();

    void showXvying();
    void ShowNextBuilding() const;
    // Whether a building has all its books and waits to be built.
    static bool isCreate();
    void isGuidePop();
    void ShowCloseGuideHand();

    // An animation owns the screen: the build button and the buildings wait.
    bool IsBusy() const { return isClick; }

    static constexpr int kBuildingCount = 8;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine TipsAward();
    Routine LianClick();
    void OpenAwardTips();
    void ShowDragonPanel(bool shown) const;
    void ZoomInDone(int cityId);
    void ZoomOutDone();

    Ref<CityBuildDragonPop> pop;
    Ref<Object> dragonPop;
    Ref<Object> quitBtn;
    Ref<Object> buildButton;
    std::vector<Ref<Object>> cityItemArr;
    std::vector<Ref<Object>> cityXvyingArr;
    std::vector<Ref<Object>> cityIdelArr;
    Ref<Text> awardText;
    Ref<Image> progressBarImage;
    Ref<Object> cityBg;
    Ref<Object> guideHand;
    Ref<Object> closeGuideHand;
    Ref<Object> redpoint;
    Ref<Object> boxEffect;
    Ref<Object> boxFlyParticle;

    // The city's own building records, shared with the rest of the game.
    std::map<int, CityItemData>* cityDec = nullptr;
    const CityAward* awardData = nullptr;
    bool isCloseGuide = false;
    bool isClick = false;
    // From the box's arrival until its popup has closed.
    bool awardRunning = false;
    bool boxArrived = false;
    Vec3 cityBgHome{0};
};

void RegisterCityScreen(ComponentRegistry& registry);

}  // namespace orbwright
