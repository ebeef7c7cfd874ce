// What the screens hand to each other within one run. None of it is stored.
#pragma once

#include <span>

#include "framework/config/award_configuration.h"
#include "framework/lifecycle/modules.h"

namespace orbwright {

// The steps of the introduction to the city and its first dragon.
enum class GuideStep { none, dragon, quitBtn, levelBtn, enterGame, end };

class TempDataManager : public Manager<TempDataManager> {
public:
    // The next level

    // Empty until Play is pressed, and then the configuration's own list.
    std::span<CarryData> CarryList;
    // The only item chosen is the one that adds shots.
    bool OnlyAddBubble = false;
    int DicePoints = 0;
    EffectType SelectType = EffectType::none;
    // The level belongs to the seasonal track.
    bool EnterThanksLevel = false;

    // The number of items chosen; also updates OnlyAddBubble.
    int GetCarryNum();
    void SetOnlyAddBubble(int carryNum);
    static bool IsOpenCarry();
    // The levels from which the energy bomb and the rocket work.
    int GetBomb() const;
    int GetRocket() const;

    // The hub

    // Until a level or the city has been entered, or the greeting has run.
    bool FirstApp = true;
    // Until the hub has noted UserEnterLevel.
    bool FirstStartApp = true;
    // Until the hub's seasonal check.
    bool AppStartUp = true;
    int UserEnterLevel = 0;
    bool OpenedWeekBag = false;
    bool OpenedSigninPop = false;
    // The level whose hood mark the map shows next, or 0.
    int FirstGitLevel = 0;
    // A picture to fly into the play button.
    Sprite ItemIcon;

    // -1 for the introductory level.
    static int GetHoodNum(int level);
    static Sprite GetItemIcon(std::string_view itemID);
    const LevelAwardCfg& GetLevelBag() const;

    // Dragons

    orbwright::GuideStep GuideStep = GuideStep::none;
    // A dragon is arriving in the city.
    bool DragonDown = false;

    // True once in an installation: at the first launch with a dragon waiting.
    bool isStartGuide();
    static bool HaveCanOpenDragon();
    static int HaveDragonNum();
    // The help of the first dragon whose hire still runs.
    static EffectType GetEffect(const AwardConfiguration& awardConfig);
    // Draws the box of a new exploration; more dragons reach better boxes.
    static const BoxData& GetBoxData();
};

inline TempDataManager& TempData() { return TempDataManager::Instance(); }

}  // namespace orbwright
