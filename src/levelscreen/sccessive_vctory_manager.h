// The daily win streak: how many new levels were won today without a loss. It also carries three coin counts, not
// stored, that levels and offers hand to each other.
#pragma once

#include <array>
#include <string>

#include "framework/singletons.h"

namespace orbwright {

class SccessiveVctoryManager : public Singleton_Plain<SccessiveVctoryManager> {
public:
    // The streaks that count as milestones. One that was reached stays so for the day, even after a loss.
    static constexpr std::array levelList{5, 10, 30, 50};

    static SccessiveVctoryManager& GetInstanse() { return Instance(); }

    int GetSccessiveVctory();
    void SetSccessiveVctory(int streak);
    void AddWin();

    // 1 once the milestone is reached.
    static int GetSccessiveVctoryLevelIsClaim(int milestone);
    // Whether a reached milestone's reward is still to be taken.
    static bool GetIsClaim();
    // The time until midnight, as "0:59:5".
    static std::string getNowToNextDay12AM();

    void SetCoinParticlesNum(int coins) { coinNum = coins; }
    int GetCoinParticlesNum() const { return coinNum; }

    // The milestone reached last, and the one to reach next.
    int isComplete = 0;
    int effectLevel = 0;
    // Gathered from box bubbles in this run of the level.
    int inCoinNum = 0;
    // Just bought through an offer, and yet to be seen flying in.
    int BuySpecialCoinNum = 0;

private:
    // Starts afresh on a new day.
    void GetSccessiveVctoryDay();

    int sccessiveVctoryNum = 0;
    int coinNum = 0;
};

}  // namespace orbwright
