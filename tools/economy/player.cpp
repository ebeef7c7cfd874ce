#include "economy/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "city/city_manager.h"
#include "city/city_popups.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/scene_names.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "playtest/bot.h"
#include "playtest/observer.h"
#include "rules/game_logic.h"
#include "shooter/player_bubbles.h"

namespace orbwright::economy {
namespace {

// The campaign starts on a Monday morning, far from the seasonal event's weeks.
constexpr int kFirstYear = 2025;
constexpr int kFirstMonth = 1;
constexpr int kFirstDay = 6;
constexpr int kMorningHour = 9;
constexpr int kLastLevel = 350;
constexpr int kDragonSlots = 4;
// Game seconds without a change of scene, popup or level before the player counts as stuck.
constexpr float kPatienceSeconds = 90;

// Where a dragon is dropped to explore: the city above the slots.
constexpr Vec2 kOverCity{540, 1150};

int Stored(std::string_view key) { return Store().GetInt(key); }

int BuiltDragons() {
    int built = 0;
    for (int slot = 0; slot < kDragonSlots; ++slot) built += Stored(fmt::format("dragon_open_{}", slot)) == 2 ? 1 : 0;
    return built;
}

// Cards whose every reward, free and VIP, has been claimed.
int FinishedPassCards() {
    int finished = 0;
    for (const PassCard& card : Config().passCards.PassCards) {
        bool all = !card.Stages.empty();
        for (std::size_t stage = 0; stage < card.Stages.size(); ++stage) {
            const int number = static_cast<int>(stage) + 1;
            if (card.Stages[stage].CommonAwardId > 0)
                all = all && Stored(fmt::format("{}_Level{}IsComplete", card.ID, number)) == 1;
            if (card.Stages[stage].VipAwardId > 0)
                all = all && Stored(fmt::format("{}_Level{}VipIsComplete", card.ID, number)) == 1;
        }
        finished += all ? 1 : 0;
    }
    return finished;
}

int BoardBubbles() {
    int count = 0;
    for (const auto& row : GameLogic::Instance()->GetLevel().Tiles)
        count += static_cast<int>(std::ranges::count_if(row, [](const auto& bubble) { return bubble != nullptr; }));
    return count;
}

std::optional<ControlInfo> FindControl(const std::function<bool(const ControlInfo&)>& wanted) {
    for (const ControlInfo& control : VisibleControls())
        if (control.control->AcceptsInput() && wanted(control)) return control;
    return std::nullopt;
}

// What leads on from a popup that the player has no use for, in the order a player would look for it.
constexpr std::array kWaysOn{"OnNextBtn",  "GuideClose",   "CloseButton",         "OnClickClose", "OnCloseBtn",
                             "ClosePopup", "ClosePop",     "OnClosePop",          "OnOkBtn",      "OnClickOk",
                             "Close",      "OnCloseClick", "OnCloseButtonPressed"};

// What pays or costs the coins that change while this is on the screen. A box or an award may already have left
// the list of open popups when it pays, so those are found by their components.
std::string CoinSource(bool spending) {
    const std::vector<Ref<Popup>> popups = OpenPopups();
    const auto open = [&popups](std::string_view name) {
        return std::ranges::any_of(popups, [name](const Ref<Popup>& popup) { return popup->ClassName() == name; });
    };
    std::string scene = SceneName();
    if (FindComponent<CityAwardTips>()) return "city awards";
    if (FindComponent<GoalBoxPopup>()) {
        if (open("Pass_cardPopup")) return "pass card";
        if (scene == kCityScene) return "dragon boxes";
        return scene == kHubScene ? "surprise boxes" : "goal boxes";
    }
    struct Source {
        std::string_view popup;
        std::string_view name;
    };
    static constexpr Source kByPopup[] = {
        {"Pass_cardPopup", "pass card"},
        {"SigninPop", "sign-in calendar"},
        {"FreeCoinPopup", "free coins (ads)"},
        {"OutOfBubblesPopup", "continues"},
        {"BuyBoostersPopup", "boosters"},
        {"StartGamePopup", "dragon hires"},
        {"BuyDragonExploreTimePopup", "explorations cut short"},
        {"ShowAwardTips", "sign-in calendar"},
    };
    for (const Source& source : kByPopup)
        if (open(source.popup)) return std::string(source.name);
    // In a level, the booster bar spends once its popup has gone, and the win popup pays a boss's coins as it opens.
    if (scene == kLevelScene) return spending ? "boosters" : "boss first wins";
    return scene;
}

}  // namespace

Campaign::Campaign(std::uint64_t seed, Policy chosen, std::string extraAssets)
    : game({.seed = seed, .extraAssets = std::move(extraAssets)}), policy(chosen), draws(seed ^ 0xC0FFEE) {
    // Rewarded ads play when asked; purchases with money are always declined.
    for (const char* line : {"ads ok", "purchase cancel"}) game.Run(line);
}

Tally Campaign::Now() const {
    Tally tally{.day = day, .keys = Store().GetInt("PASS_CARD_KEY")};
    tally.level = Player().ReachedLevel();
    tally.coins = Player().GetCoins();
    for (const auto& [id, building] : CityManager::GetInstanse().cityItemData()) {
        tally.books += building.cityBookNum;
        tally.buildings += building.cityIsComplete > 0 ? 1 : 0;
    }
    tally.dragons = BuiltDragons();
    tally.passCards = FinishedPassCards();
    tally.signIns = Stored("sign_total_num");
    tally.spent = spentToday;
    tally.earned = earnedToday;
    return tally;
}

void Campaign::Beat(float seconds) { game.Wait(seconds); }

void Campaign::CountCoins(int coins) {
    const int change = coins - std::exchange(coinsSeen, coins);
    const std::string source = !payer.empty() && change > 0 ? std::string(payer) : CoinSource(change < 0);
    if (trace) fmt::print(stderr, "  coins {:+} from {}\n", change, source);
    if (change > 0) {
        earnedToday += change;
        earnedBy[source] += change;
    } else if (change < 0) {
        spentToday -= change;
        spentBy[source] -= change;
    }
}

bool Campaign::TryTap(std::string_view name) {
    const auto found = FindControl([name](const ControlInfo& control) { return control.Answers(name); });
    if (!found) return false;
    if (trace) fmt::print(stderr, "  tap {}\n", name);
    game.Tap(found->point);
    return true;
}

bool Campaign::TapPath(std::string_view pathEnd) {
    const auto found = FindControl(
        [pathEnd](const ControlInfo& control) { return control.control->Self().Path().ends_with(pathEnd); });
    if (!found) return false;
    game.Tap(found->point);
    return true;
}

bool Campaign::TapIn(std::string_view popup, std::string_view name) {
    const auto found = FindControl([popup, name](const ControlInfo& control) {
        return control.Answers(name) && control.control->Self().Path().find(popup) != std::string::npos;
    });
    if (!found) return false;
    if (trace) fmt::print(stderr, "  tap {} in {}\n", name, popup);
    game.Tap(found->point);
    return true;
}

bool Campaign::TapAnyWayOn() {
    return std::ranges::any_of(kWaysOn, [this](const char* way) { return TryTap(way); });
}

void Campaign::Note(std::string what) {
    const Milestone milestone{day, Player().ReachedLevel(), std::move(what)};
    milestones.push_back(milestone);
    if (onMilestone) onMilestone(milestone);
}

void Campaign::NoteMilestones() {
    const Tally now = Now();
    if (now.books > last.books && last.books == 0) Note("the first book reaches the city");
    if (now.buildings > last.buildings)
        Note(now.buildings == 8 ? "the whole city is built" : fmt::format("building {} goes up", now.buildings));
    if (now.dragons > last.dragons)
        Note(now.dragons == kDragonSlots ? "four dragons are owned" : fmt::format("dragon {} hatches", now.dragons));
    if (now.passCards > last.passCards) Note(fmt::format("pass card {} is finished", now.passCards));
    last = now;
}

Tally Campaign::PlayDay() {
    ++day;
    const DateTime morning = *DateTime::FromDate(kFirstYear, kFirstMonth, kFirstDay);
    game.platform.clock.now = {morning.AddDays(day - 1).seconds + kMorningHour * 3600.0};
    game.platform.clock.frozen = false;
    levelsToday = 0;
    levelsPlanned = restDay ? 0 : draws.Range(policy.fewestLevels, policy.mostLevels + 1);
    spentToday = earnedToday = 0;
    cityVisited = false;
    spunToday = false;
    freeCoinWatches = 0;
    game.Launch();
    coinsSeen = Player().GetCoins();
    coinWatch = std::make_unique<CoinWatch>();
    Player().Subscribe(*coinWatch, [this](int coins) { CountCoins(coins); });
    if (day == 1) last = Now();
    std::string seen;
    double lastChange = Time().realNow;
    for (;;) {
        std::string where = SceneName();
        for (const Ref<Popup>& popup : OpenPopups()) where += " " + popup->ClassName();
        where += fmt::format(" {}", Player().GetCoins());
        // A level moves on with every shot.
        if (const auto launcher = RunningLevel() ? FindComponent<PlayerBubbles>() : nullptr)
            where += fmt::format(" shots {}", launcher->NumBubblesLeft);
        if (where != seen) {
            if (trace) fmt::print(stderr, "day {} t={:.1f}: {}\n", day, Time().realNow, where);
            seen = where;
            lastChange = Time().realNow;
        } else if (Time().realNow - lastChange > kPatienceSeconds) {
            throw CommandError(StuckReport());
        }
        if (DoneForToday() && SceneName() == kHubScene && IsSceneSettled() && OpenPopups().empty() && !CityHasWork())
            break;
        Act();
        NoteMilestones();
    }
    Beat(1);
    if (day == 1) Photograph("hub-day1");
    const Tally tally = Now();
    continueCost = Config().game.ExtraBubblesCost;
    coinWatch.reset();
    game.Quit();
    return tally;
}

std::string Campaign::StuckReport() {
    std::string report = fmt::format("day {}, level {}: stuck in {}", day, Player().ReachedLevel(), SceneName());
    for (const Ref<Popup>& popup : OpenPopups()) report += " " + popup->ClassName();
    report += "\ncontrols:";
    for (const ControlInfo& control : VisibleControls())
        report += fmt::format(" [{} {} \"{}\"]", control.control->Self().Path(), control.Handler(), control.label);
    return report;
}

void Campaign::Act() {
    if (!IsSceneSettled()) return Beat();
    const std::vector<Ref<Popup>> popups = OpenPopups();
    if (!popups.empty()) return ActOnPopup(popups.back()->ClassName());
    if (RunningLevel()) return ActInLevel();
    const std::string scene = SceneName();
    if (scene == kHubScene) return ActOnHub();
    if (scene == kCityScene) return ActInCity();
    Beat();
}

void Campaign::ActOnPopup(const std::string& name) {
    if (name == "StartGamePopup") return ActOnLevelStart();
    if (name == "OutOfBubblesPopup") return ActOnOutOfShots();
    if (name == "SigninPop") return ActOnSignIn();
    if (name == "FreeCoinPopup") return ActOnFreeCoins();
    if (name == "Pass_cardPopup") return ActOnPassCard();
    if (name == "WinPopup") {
        lossesInARow = 0;
        if (!TryTap("OnCloseButtonPressed")) Beat();
        return Beat(0.5F);
    }
    // A level given up ends in the lose popup, or from level 40 in one of two last offers.
    if (name == "LosePopup" || name == "StimulatePromptPop" || name == "DontGaveUpUI") NoteLoss();
    if (name == "LosePopup") {
        if (!TryTap("OnSendLevelScreen")) Beat();
        return Beat(0.5F);
    }
    // The pig is only ever bought with money.
    if (name == "GoldPigOpenPopUp") {
        if (!TryTap("OnClickOk")) TapAnyWayOn();
        return Beat(0.5F);
    }
    if (name == "LevelGoalsPopup" || name == "LoadingPopup" || name == "GuideHandPop") return Beat();
    // The city's guide lets only what it points at take a tap.
    if (name == "GuideCityBuildPop") {
        const auto target =
            FindControl([](const ControlInfo& control) { return control.control->Self().Name() != "Info"; });
        if (target) game.Tap(target->point);
        return Beat(target ? 1.5F : 0.25F);
    }
    if (!TapAnyWayOn()) return Beat();
    Beat(0.5F);
}

void Campaign::ActInLevel() {
    if (!IsLevelReady()) return Beat();
    const Ref<GameLogic> logic = GameLogic::Instance();
    if (logic->GameWon || logic->GameLost) return Beat();
    playsUnopened = 0;
    if (attempt != RunningLevel()) {
        attempt = RunningLevel();
        continuesThisAttempt = 0;
        boosterArmed = false;
        attemptLevel = logic->GetTargetLevel();
        ++levelsToday;
        if (attemptLevel != lostLevel) lossesInARow = 0;
    }
    // After repeated losses a booster from the bar: bought for coins when none is left.
    if (!boosterArmed && lossesInARow >= policy.lossesBeforeBooster && attemptLevel >= 17) {
        boosterArmed = true;
        for (const char* booster : {"CircleBomb", "HorizontalBomb", "RainbowBubble", "SuperAim"}) {
            if (!TryTap(booster)) continue;
            Beat(1);
            if (std::ranges::any_of(OpenPopups(),
                                    [](const Ref<Popup>& popup) { return popup->ClassName() == "BuyBoostersPopup"; })) {
                const auto& game = Config().game;
                if (Player().GetCoins() >= game.CircleBombBoosterPrice + policy.reserve)
                    TapIn("BuyBoostersPopup", "OnBuyButtonPressed");
                else
                    TapAnyWayOn();
                Beat(1);
            }
            break;
        }
        return;
    }
    PlayShot(game, ChooseShot());
}

void Campaign::ActOnLevelStart() {
    if (DoneForToday()) {
        TryTap("CloseButton");
        return Beat(0.5F);
    }
    // Many losses in a row: the dragon that brings extra shots, when it can be paid for with coins.
    const auto& dragons = Config().awards.Dragons;
    if (lossesInARow >= policy.lossesBeforeDragon && lostLevel == Player().ReachedLevel() &&
        TempDataManager::GetEffect(Config().awards) == EffectType::none) {
        const auto blue = std::ranges::find(dragons, EffectType::step, &Dragon::type);
        if (blue != dragons.end() && Player().GetCoins() >= blue->price + policy.reserve &&
            Stored(fmt::format("dragon_open_{}", blue->index)) == 2) {
            for (int turn = 0; turn < kDragonSlots && !TapPath("DragonBlue/ForHire/Hire"); ++turn) {
                TryTap("OnNextBtn");
                Beat(0.5F);
            }
            Beat(0.5F);
        }
    }
    constexpr int kMostUnopened = 5;
    if (playsUnopened > kMostUnopened) throw CommandError(fmt::format("level {} never opens", Player().ReachedLevel()));
    if (TryTap("OnPlayButtonPressed")) {
        ++playsUnopened;
        Beat(0.5F);
    }
    Beat();
}

void Campaign::ActOnOutOfShots() {
    const int cost = Config().game.ExtraBubblesCost;
    if (continuesThisAttempt < policy.continuesPerAttempt && BoardBubbles() <= policy.continueBubbles &&
        Player().GetCoins() >= cost + policy.reserve && TapIn("OutOfBubblesPopup", "OnBuyButtonPressed")) {
        ++continuesThisAttempt;
        return Beat(1);
    }
    // Giving up, panel by panel.
    if (TryTap("ClosePop")) return Beat(0.5F);
    Beat();
}

void Campaign::NoteLoss() {
    // The same offers also greet a level as it starts.
    if (lossNoted == attempt || !RunningLevel() || !GameLogic::Instance()->GameLost) return;
    lossNoted = attempt;
    lossesInARow = attemptLevel == lostLevel ? lossesInARow + 1 : 1;
    lostLevel = attemptLevel;
    constexpr int kHardLosses = 10;
    if (lossesInARow == kHardLosses) hardLevels.push_back(attemptLevel);
}

void Campaign::ActOnSignIn() {
    const bool signedToday = Stored(fmt::format("sign_day_{}", TimeHelper::GetTimeDay())) != 0;
    if (!signedToday) {
        TryTap(fmt::format("Day{}", Stored("sign_seven_total_num") % 7 + 1));
        return Beat(3);
    }
    if (!TryTap("CloseButton")) Beat();
    Beat(1);
}

void Campaign::ActOnFreeCoins() {
    // Every paid watch of the day, each after the wait between two, then the bonus.
    constexpr float kBetweenWatches = 21;
    if (TryTap("OnClaimBtn")) return Beat(1);
    const bool allWatched = std::cmp_greater_equal(freeCoinWatches, Config().awards.CoinList.size());
    if (!allWatched && TryTap("OnWatchBtn")) {
        ++freeCoinWatches;
        return Beat(kBetweenWatches);
    }
    Beat(3);
    if (!TryTap("OnClaimBtn")) TryTap("OnClickClose");
    Beat(0.5F);
}

void Campaign::ActOnPassCard() {
    // The rows slide in before their buttons take taps.
    Beat(1.5F);
    if (TryTap("Claim")) return Beat(1);
    TapAnyWayOn();
    Beat(0.5F);
}

bool Campaign::ActOnSpinWheel() {
    // The day's free spin; the later ones cost coins or an ad, and the player waits for tomorrow.
    if (!spunToday && Player().ReachedLevel() > GameplayConstants::spinUnlock && TryTap("SpinWheel")) {
        spunToday = true;
        Beat(1);
        if (!TryTap("SpinButton")) TryTap("SpinClose");
        Beat(6);
        return true;
    }
    // The wheel pays its prize as it is claimed, once its panel has gone; a prize left up overnight pays nothing then,
    // so the wheel's stored state cannot tell.
    payer = "spin wheel";
    const bool claimed = TryTap("SpinClaim");
    if (claimed) Beat(1);
    payer = {};
    if (claimed) return true;
    if (!TryTap("SpinClose")) return false;
    Beat(1);
    return true;
}

bool Campaign::DoneForToday() const { return levelsToday >= levelsPlanned || Player().ReachedLevel() > kLastLevel; }

bool Campaign::CityHasWork() const {
    if (Player().ReachedLevel() < GameplayConstants::cityOpenLevel) return false;
    CityManager& city = CityManager::GetInstanse();
    if (city.GetIsCreateCityItem() != nullptr || Stored("dragon_drop_num") > 0) return !cityVisited;
    for (int slot = 0; slot < kDragonSlots; ++slot) {
        if (Stored(fmt::format("dragon_open_{}", slot)) != 2) continue;
        const int state = Stored(fmt::format("dragon_{}_explore_state", slot));
        if (state == 3 ||
            (state == 1 && Stored(fmt::format("dragon_{}_explore_time", slot)) <= TimeHelper::GetTimeSecond()))
            return !cityVisited;
    }
    return false;
}

void Campaign::ActOnHub() {
    if (ActOnSpinWheel()) return;
    if (CityHasWork() || (!cityVisited && Player().ReachedLevel() > 30 && BuiltDragons() > 0)) {
        if (TryTap("CityButton")) return Beat(1);
    }
    if (DoneForToday()) return Beat();
    if (TryTap("PlayButton")) return Beat(0.5F);
    Beat();
}

void Campaign::ActInCity() {
    if (TempData().DragonDown) return Beat();
    CityManager& city = CityManager::GetInstanse();
    // What waits is done first; a control that is still sliding in gets another beat.
    // The first dragon's guide lets only its egg take a tap.
    for (int slot = 0; slot < kDragonSlots; ++slot) {
        if (Stored(fmt::format("dragon_open_{}", slot)) == 1 && Stored("dragon_drop_num") > 0)
            return TapPath(fmt::format("Slot{}/Egg", slot)) ? Beat(4) : Beat();
        if (Stored(fmt::format("dragon_{}_explore_state", slot)) == 3)
            return TapPath(fmt::format("Box{}", slot)) ? Beat(1) : Beat();
    }
    if (city.GetIsCreateCityItem() != nullptr) return TryTap("BuildButton") ? Beat(3) : Beat();
    // A building that reaches an award opens its box once the city has zoomed back out.
    if (city.IsAwardClaimable()) return Beat();
    // Every dragon at home goes out to explore, while the day's explorations last.
    const int today = Stored(fmt::format("dragon_explore_time_{}", TimeHelper::GetTimeDay()));
    if (Player().ReachedLevel() > 30 && today < Config().awards.DragonExploreUpLimit && city.cityItemNum() > 0) {
        for (int slot = 0; slot < kDragonSlots; ++slot) {
            if (Stored(fmt::format("dragon_open_{}", slot)) != 2 ||
                Stored(fmt::format("dragon_{}_explore_state", slot)) != 0)
                continue;
            const auto dragon = FindControl([slot](const ControlInfo& control) {
                return control.control->Self().Path().ends_with(fmt::format("Dragon{}", slot));
            });
            if (!dragon) continue;
            game.Press(dragon->point);
            game.Move(dragon->point);
            game.Move((dragon->point + kOverCity) / 2.0F);
            game.Move(kOverCity);
            game.Release();
            Beat(1.5F);
            if (Stored(fmt::format("dragon_{}_explore_state", slot)) != 0) return;
        }
    }
    // Half the city, and the whole of it, as the player sees them before leaving.
    for (const int built : {4, 8}) {
        if (city.cityItemNum() >= built && cityPhotographed < built) {
            cityPhotographed = built;
            Photograph(built == 4 ? "city-half" : "city-whole");
        }
    }
    cityVisited = true;
    if (TryTap("BackButton")) return Beat(1);
    Beat();
}

void Campaign::CheckHub() {
    // The next morning's greetings first, as on any day.
    restDay = true;
    PlayDay();
    game.Launch();
    game.Until([] { return SceneName() == kHubScene && IsSceneSettled(); }, "the hub");
    for (int turn = 0; turn < 100 && !(OpenPopups().empty() && IsSceneSettled()); ++turn) Act();
    Photograph("hub-after-350");
    game.Tap("PlayButton");
    Beat(1);
    const bool started = std::ranges::any_of(
        OpenPopups(), [](const Ref<Popup>& popup) { return popup->ClassName() == "StartGamePopup"; });
    if (!started) throw CommandError("the Play button opened nothing after the last level");
    game.Tap("CloseButton");
    Beat(1);
    game.Tap("CityButton");
    game.Until([] { return SceneName() == kCityScene && IsSceneSettled(); }, "the city");
    game.Tap("BackButton");
    game.Until([] { return SceneName() == kHubScene && IsSceneSettled(); }, "the hub again");
    coinWatch.reset();
    game.Quit();
    if (game.FaultCount() > 0) throw CommandError(fmt::format("the game counted {} faults", game.FaultCount()));
}

void Campaign::Photograph(std::string_view name) {
    if (screenshots.empty()) return;
    const JsonText answer = game.Run(fmt::format("screenshot {}/{}.png", screenshots, name));
    if (!answer.Dump().starts_with(R"({"ok":true)")) throw CommandError(answer.Dump());
}

}  // namespace orbwright::economy
