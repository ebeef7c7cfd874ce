// A thrifty player who comes back every morning: takes what the game gives, plays a few levels with the bot, spends
// coins only where a careful player would, and buys nothing with money. It acts only by taps and drags, through the
// real game. docs/economy.md describes its day and its policy.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace orbwright {
class GameScreen;
}

namespace orbwright::economy {

// What the player holds at the end of a day.
struct Tally {
    int day = 0;
    // The next level to win; 351 once the campaign is done.
    int level = 1;
    int coins = 0;
    // Books received by the city's buildings, all told.
    int books = 0;
    int keys = 0;
    int dragons = 0;
    int buildings = 0;
    // Cards whose every reward has been claimed.
    int passCards = 0;
    // Days signed on the calendar, all told.
    int signIns = 0;
    // What the day cost and paid, in coins.
    int spent = 0;
    int earned = 0;
};

// Something that happened once along the campaign.
struct Milestone {
    int day = 0;
    int level = 0;
    std::string what;
};

// How the player spends.
struct Policy {
    // Levels started each day, drawn between these.
    int fewestLevels = 6;
    int mostLevels = 10;
    // A continue is bought only with this few bubbles left on the board, and at most so often in one attempt.
    int continueBubbles = 10;
    int continuesPerAttempt = 2;
    // After this many losses in a row on one level, a booster is bought and used.
    int lossesBeforeBooster = 3;
    // After this many, the helper dragon that adds shots is hired too.
    int lossesBeforeDragon = 5;
    // Coins that a purchase must leave.
    int reserve = 100;
};

class Campaign {
public:
    // `extraAssets` is laid over the shipped assets, as the playtest's --assets.
    explicit Campaign(std::uint64_t seed, Policy policy = {}, std::string extraAssets = {});

    // One day: the morning launch, the greetings and chores, the day's levels, and the quit. Throws CommandError when
    // the game leaves the player stuck.
    Tally PlayDay();
    // Opens the hub once more and checks that the map, its Play button and the city answer.
    void CheckHub();
    // Where the hub and the city are photographed along the way: the hub on the first day, the city half built and
    // finished, and the hub after the last level. Nothing when empty.
    std::string screenshots;

    Tally Now() const;
    int Day() const { return day; }
    int FaultCount() const { return game.FaultCount(); }
    // The price of one continue, as the game last read it.
    int ContinueCost() const { return continueCost; }
    // Levels lost ten times in a row on the way.
    const std::vector<int>& HardLevels() const { return hardLevels; }

    std::vector<Milestone> milestones;
    // Coins gained and spent over the whole run, by where they came from or went.
    std::map<std::string, int> earnedBy;
    std::map<std::string, int> spentBy;
    // Prints every change of scene or popup and every tap on standard error.
    bool trace = false;
    std::function<void(const Milestone&)> onMilestone;

private:
    void Act();
    void ActOnPopup(const std::string& name);
    void ActInLevel();
    void ActOnHub();
    void ActInCity();
    void ActOnLevelStart();
    void ActOnOutOfShots();
    void ActOnSignIn();
    void ActOnFreeCoins();
    void ActOnPassCard();
    bool ActOnSpinWheel();

    bool TryTap(std::string_view name);
    bool TapPath(std::string_view pathEnd);
    bool TapAnyWayOn();
    void Beat(float seconds = 0.25F);
    // Books a change of the balance to what is on the screen as it happens.
    void CountCoins(int coins);
    // A control of that popup, not one that merely stands over it.
    bool TapIn(std::string_view popup, std::string_view name);
    bool CityHasWork() const;
    bool DoneForToday() const;
    // Counts the attempt being played as lost, once.
    void NoteLoss();
    void NoteMilestones();
    void Note(std::string what);
    void Photograph(std::string_view name);
    std::string StuckReport();

    Playtest game;
    Policy policy;
    RandomStream draws;
    int day = 0;
    int levelsToday = 0;
    int levelsPlanned = 0;
    bool cityVisited = false;
    bool spunToday = false;
    // What pays the coins that come in now, when the player knows it better than the screen does.
    std::string_view payer;
    // A day of greetings and chores only.
    bool restDay = false;
    int cityPhotographed = 0;
    // The level screen of the attempt being played, to tell one attempt from the next.
    Ref<GameScreen> attempt;
    Ref<GameScreen> lossNoted;
    int freeCoinWatches = 0;
    // Presses of Play since a level was last seen ready: a level that never opens stops the run.
    int playsUnopened = 0;
    int continueCost = 0;
    int attemptLevel = 0;
    int continuesThisAttempt = 0;
    bool boosterArmed = false;
    int lossesInARow = 0;
    int lostLevel = 0;
    int coinsSeen = 0;
    struct CoinWatch : Scope {};
    std::unique_ptr<CoinWatch> coinWatch;
    int spentToday = 0;
    int earnedToday = 0;
    Tally last;
    std::vector<int> hardLevels;
};

}  // namespace orbwright::economy
