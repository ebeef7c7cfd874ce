#include "playtest/bot.h"

#include <map>
#include <set>
#include "bubbles/blockers.h"
#include "bubbles/booster_bubble.h"
#include "bubbles/color_bubble.h"
#include "bubbles/goal_bubbles.h"
#include "bubbles/launcher_specials.h"
#include "bubbles/special_level_bubbles.h"
#include "engine/ui/pointer.h"
#include "features/turkey/turkey_manager.h"
#include "framework/config/gameplay_constants.h"
#include "levelscreen/color_paint.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/tutorial_popups.h"
#include "playtest/observer.h"
#include "rules/game_logic.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

// How far from the launcher the finger presses, in design pixels.
constexpr float kReach = 280;
constexpr float kAngleStep = 0.25F;
constexpr float kBotHoldSeconds = 0.1F;
// How long the bot looks at a won level's picture before it taps it away: until it has sprung open and says so.
constexpr float kPictureLookSeconds = 1.2F;

using Cells = std::set<Cell>;

// What a shot would be worth, by a model of the board that knows matches, ice and drops.
class Appraiser {
public:
    explicit Appraiser(float top) : topHeight(top) {}

    float Worth(Cell landing, ColorBubbleType color) const {
        return WorthOfMatch(landing, color) + WorthOfTouch(landing);
    }

    // The specials that a shot sets off by touching them: boosters, pac-men, paint, boxes and gifts.
    float WorthOfTouch(Cell landing) const {
        float worth = 0;
        for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, landing)) {
            if (neighbour.Is<BoosterBubble>() || neighbour.Is<PacManBubble>() || neighbour.Is<PaintBubble>() ||
                neighbour.Is<BoxBubble>() || neighbour.Is<PropsBubble>())
                worth += kTouchValue;
        }
        return worth;
    }

    float WorthOfMatch(Cell landing, ColorBubbleType color) const {
        BubbleList group;
        LevelUtils::GetMatches(level, landing, color, topHeight, group);
        // A shot that bursts nothing should at least prepare a match, and low rather than deep in the board.
        if (group.size() + 1 < GameplayConstants::NumBubblesNeededForMatch)
            return static_cast<float>(group.size()) * 2 + static_cast<float>(Buried(landing)) * -0.1F - 3 +
                   static_cast<float>(std::ranges::count_if(group, IsHammer)) * kHammerNearValue +
                   WorthOfClimb({}, landing);
        Cells gone;
        float worth = 0;
        for (const Ref<Bubble>& bubble : group) {
            const CoverType cover = bubble->AsColor()->GetCoverType();
            if (cover != CoverType::Ice) gone.insert(bubble->At());
            worth += cover == CoverType::Ice ? 0.5F : ValueOf(*bubble, true);
            worth += cover == CoverType::Add ? kShotValue : 0;
            worth -= cover == CoverType::Reduce ? kShotValue : 0;
        }
        return worth + ValueOfDrop(gone) + WorthOfClimb(Staying(gone), std::nullopt);
    }
    // A blast or a rocket's strip: what it takes, and what falls after.
    float WorthOfArea(const BubbleList& area) const {
        Cells gone;
        float worth = 0;
        for (const Ref<Bubble>& bubble : area) {
            if (!bubble->CanBeDestroyed()) continue;
            gone.insert(bubble->At());
            worth += ValueOf(*bubble, true);
        }
        return worth + ValueOfDrop(gone);
    }

private:
    static constexpr float kShotValue = 3;
    // Setting off a special is worth about a small match.
    static constexpr float kTouchValue = 4;
    static constexpr float kGoalValue = 3;
    // A hammer strikes the boss only when it bursts; one that falls is wasted.
    static constexpr float kHammerValue = 8;
    static constexpr float kHammerNearValue = 1.5F;
    // Each row that the turkey may climb after the shot.
    static constexpr float kClimbValue = 4;

    static bool IsHammer(const Ref<Bubble>& bubble) {
        return bubble->AsColor() != nullptr && bubble->AsColor()->GetCoverType() == CoverType::Hammer;
    }

    float ValueOf(Bubble& bubble, bool bursts) const {
        const ColorBubble* colored = bubble.AsColor();
        if (colored != nullptr && colored->GetCoverType() == CoverType::Hammer) return bursts ? kHammerValue : 0;
        if (info.levelInfo.Type == LevelType::PaintColor) {
            const Ref<ColorPaint>& picture = GameLogic::Instance()->m_colorPaint;
            return colored != nullptr && picture && picture->Needs(colored->Type) > 0 ? kGoalValue : 1;
        }
        if (const auto* ingredient = dynamic_cast<const CookingBubble*>(&bubble)) return IngredientValue(*ingredient);
        const auto& goals = info.levelInfo.Goals;
        const bool byColour = !goals.empty() && (goals.front().Kind == GoalKind::CollectBubblesGoal ||
                                                 goals.front().Kind == GoalKind::CollectRandomBubblesGoal);
        return byColour && colored != nullptr && colored->Type == goals.front().ConcreteType() ? kGoalValue : 1;
    }

    // An ingredient that a dish still needs is worth more than any bubble.
    static float IngredientValue(const CookingBubble& ingredient) {
        const GameState& state = GameLogic::Instance()->State();
        const auto& goals = GameInfo::Current().levelInfo.Goals;
        const bool wanted = std::ranges::any_of(goals, [&](const LevelGoal& goal) {
            return goal.Kind == GoalKind::CollectCookingGoal && goal.CookingType == ingredient._type &&
                   !goal.IsComplete(state);
        });
        return wanted ? 2 * kGoalValue : 1;
    }

    int Buried(Cell landing) const { return static_cast<int>(LevelUtils::GetNeighbours(level, landing).size()); }

    // On a turkey level, the rows that the turkey could climb once only these bubbles stay, with one more in `filled`.
    // Nothing elsewhere, and nothing while the turkey is not on the board.
    float WorthOfClimb(std::optional<Cells> staying, std::optional<Cell> filled) const {
        const TurkeyManager& turkey = TurkeyManager::GetInstanse();
        if (!info.levelInfo.turkeyBubble || !turkey.Turkey()) return 0;
        const Cell start{static_cast<int>(turkey.TurkeyCell().y), static_cast<int>(turkey.TurkeyCell().x)};
        if (filled == start) return -kClimbValue * static_cast<float>(level.Rows);
        const auto free = [&](Cell cell, const std::optional<Cells>& stays) {
            if (cell.row < 0 || cell.row >= level.Rows || !level.IsValidTile(cell) || cell == filled) return false;
            return stays ? !stays->contains(cell) : level.GetTile(cell) == nullptr;
        };
        const auto highest = [&](const std::optional<Cells>& stays) {
            Cells seen{start};
            std::vector<Cell> open{start};
            int top = start.row;
            while (!open.empty()) {
                const Cell cell = open.back();
                open.pop_back();
                top = std::min(top, cell.row);
                for (const Cell next : LevelUtils::NeighbourCells(cell, level.RowLength(cell.row))) {
                    if (free(next, stays) && seen.insert(next).second) open.push_back(next);
                }
            }
            return top;
        };
        const int now = highest(std::nullopt);
        return kClimbValue * static_cast<float>(now - highest(staying));
    }

    // What stays on the board when these cells are gone: whatever still hangs from the top.
    Cells Staying(const Cells& gone) const {
        Cells reached = gone;
        std::vector<Cell> open;
        for (const Ref<Bubble>& bubble : level.Bubbles()) {
            if ((bubble->Row <= info.levelInfo.TopRow || bubble->Height() > info.top) &&
                reached.insert(bubble->At()).second)
                open.push_back(bubble->At());
        }
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, cell)) {
                if (reached.insert(neighbour->At()).second) open.push_back(neighbour->At());
            }
        }
        for (const Cell cell : gone) reached.erase(cell);
        return reached;
    }

    float ValueOfDrop(Cells reached) const {
        const BubbleList bubbles = level.Bubbles();
        std::vector<Cell> open;
        const auto reach = [&](const Bubble& bubble) {
            if (reached.insert(bubble.At()).second) open.push_back(bubble.At());
        };
        for (const Ref<Bubble>& bubble : bubbles) {
            if (bubble->Row <= info.levelInfo.TopRow || bubble->Height() > info.top) reach(*bubble);
        }
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(level, cell)) reach(*neighbour);
        }
        float value = 0;
        for (const Ref<Bubble>& bubble : bubbles) value += reached.contains(bubble->At()) ? 0 : ValueOf(*bubble, false);
        return value;
    }

    const GameInfo& info = GameInfo::Current();
    const Level& level = info.level;
    float topHeight;
};

// For each cell that a shot can reach, the middle of the widest run of angles that lands there. On a paint level the
// way depends on the colour that is shot.
std::map<Cell, float> ReachableCells(const Shooter& shooter, const ShotPath::Field& field) {
    struct Run {
        float first = 0;
        float last = 0;
    };
    std::map<Cell, Run> widest;
    std::optional<Cell> previous;
    float first = 0;
    ShotPath path;
    for (float degrees = kAngleStep; degrees < 180; degrees += kAngleStep) {
        if (!shooter.AllowsAngle(degrees - kAngleStep) || !shooter.AllowsAngle(degrees + kAngleStep)) continue;
        path.CaCulatePath(GameInfo::Current(), field, shooter.Self().Position(), Direction(degrees));
        const auto cell = path.Landing() != nullptr ? std::optional(path.Landing()->_cell) : std::nullopt;
        if (std::exchange(previous, cell) != cell) first = degrees;
        if (!cell) continue;
        Run& best = widest[*cell];
        if (degrees - first >= best.last - best.first) best = {first, degrees};
    }
    std::map<Cell, float> angles;
    for (const auto& [cell, run] : widest) angles[cell] = (run.first + run.last) / 2;
    return angles;
}

// The best aim for the special shot that is loaded, or would be: the energy bubble's blast where it lands, the rocket's
// strip along the aim. Empty when there is none to fire.
std::optional<BotChoice> ChooseSpecialShot(const PlayerBubbles& launcher) {
    const Shooter& shooter = *Shooter::Instance();
    const Appraiser appraiser(shooter.Field().limits.topHeight);
    const Level& level = GameInfo::Current().level;
    const Ref<Bubble> current = launcher.currentBubble;
    BotChoice best;
    if (launcher.IsSpecialBubbleActive ? current.Is<SpecialBubble>()
                                       : launcher.energyOrbFillLevel >= 1 && FindObject("EnergyButton")) {
        best.load = launcher.IsSpecialBubbleActive ? BotSpecial::None : BotSpecial::Energy;
        float bestWorth = 0;
        for (const auto& [cell, degrees] : ReachableCells(shooter, shooter.Field())) {
            const float worth = appraiser.WorthOfArea(LevelUtils::GetNeighboursInRadius(level, cell, 2));
            if (worth > bestWorth) std::tie(bestWorth, best.degrees) = std::tuple(worth, degrees);
        }
        return best;
    }
    if (launcher.IsSpecialBubbleActive ? current.Is<RocketBubble>()
                                       : launcher.m_rocketComb >= GameplayConstants::RocketComboHit &&
                                             launcher.HasBubblesLeftToShoot() && FindObject("RocketButton")) {
        best.load = launcher.IsSpecialBubbleActive ? BotSpecial::None : BotSpecial::Rocket;
        const float width = 3 * Bubble::GetSize().x;
        float bestWorth = 0;
        // Clear of the limits, where the finger's angle may round either way.
        for (float degrees = 30; degrees <= 150; degrees += 1) {
            if (!shooter.AllowsAngle(degrees - kAngleStep) || !shooter.AllowsAngle(degrees + kAngleStep)) continue;
            const float worth = appraiser.WorthOfArea(LevelUtils::GetNeighboursInWidth(
                level, shooter.Self().Position(), width, Direction(degrees), shooter.Field().limits.topHeight));
            if (worth > bestWorth) std::tie(bestWorth, best.degrees) = std::tuple(worth, degrees);
        }
        return best;
    }
    return std::nullopt;
}

// A popup that is on its way out still takes presses.
bool IsCovered() { return !GraphicsAt(kDesignSize / 2.0F).empty(); }

PlayerBubbles& Launcher() { return *FindComponent<PlayerBubbles>(); }

// The picture that some levels show once they are won, while it waits for a tap. Only looked for after a win, since
// it takes a look at everything on the screen.
std::optional<ControlInfo> WaitingPicture() {
    if (!GameLogic::Instance()->GameWon) return std::nullopt;
    const std::vector<ControlInfo> controls = VisibleControls();
    const auto picture = std::ranges::find_if(
        controls, [](const ControlInfo& control) { return control.Answers("OnFinishedPictureTapped"); });
    return picture != controls.end() ? std::optional(*picture) : std::nullopt;
}

}  // namespace

Ref<GameScreen> RunningLevel() { return GameInfo::Instance() ? GameScreen::Current() : nullptr; }

bool IsLevelReady() {
    const Ref<GameScreen> screen = RunningLevel();
    if (!screen || !IsSceneSettled()) return false;
    if (!OpenPopups().empty()) {
        const Object& popup = OpenPopups().back()->Self();
        return std::ranges::any_of(VisibleControls(),
                                   [&popup](const ControlInfo& info) { return info.control->Self().IsWithin(popup); });
    }
    if (WaitingPicture()) return true;

    const GameLogic& logic = *GameLogic::Instance();
    return screen->CanPlayerShoot() && screen->isInPut && !logic.GameWon && logic.IsSettled() && !logic.IsJudging() &&
           !Launcher().IsMoving() && !IsCovered();
}

void AimAt(Playtest& test, float degrees) {
    const Vec2 launcher = Camera::WorldToScreen().Point(Shooter::Instance()->Self().Position());
    test.Press(FlipY(launcher + Direction(degrees) * kReach));
}

bool ShootAt(Playtest& test, float degrees, float holdSeconds) {
    const Ref<PlayerBubbles> launcher = Launcher();
    // Energy bubbles and rockets are free, but counted.
    const auto fired = [&launcher] { return launcher->shootBubblesNum + launcher->saveBombNum + launcher->saveHitNum; };
    const int before = fired();
    AimAt(test, degrees);
    test.Wait(holdSeconds);
    test.Release();
    return launcher && fired() != before;
}

BotChoice ChooseShot() {
    if (const auto special = ChooseSpecialShot(Launcher())) return *special;
    const Shooter& shooter = *Shooter::Instance();
    const Appraiser appraiser(shooter.Field().limits.topHeight);
    const BubbleList waiting = Launcher().Waiting();
    const bool byColor = GameInfo::Current().levelInfo.Type == LevelType::PaintColor;
    BotChoice best;
    float bestWorth = std::numeric_limits<float>::lowest();
    std::map<Cell, float> reachable;
    for (std::size_t slot = 0; slot < std::min<std::size_t>(waiting.size(), 2); ++slot) {
        const ColorBubble* colored = waiting[slot]->AsColor();
        if (slot == 0 || byColor) {
            ShotPath::Field field = shooter.Field();
            field.shotColor = colored != nullptr ? std::optional(colored->Type) : std::nullopt;
            reachable = ReachableCells(shooter, field);
        }
        for (const auto& [cell, degrees] : reachable) {
            const float worth =
                (colored != nullptr ? appraiser.Worth(cell, colored->Type) : appraiser.WorthOfTouch(cell)) -
                static_cast<float>(slot) * 0.01F;
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {degrees, slot == 1};
        }
    }
    return best;
}

void PlayShot(Playtest& test, const BotChoice& choice) {
    if (choice.load != BotSpecial::None) {
        test.Tap(choice.load == BotSpecial::Energy ? "EnergyButton" : "RocketButton");
        test.Until([] { return Launcher().IsSpecialBubbleActive && IsLevelReady(); }, "the special shot", 3);
    }
    if (choice.swapFirst) {
        test.Tap("SwapBubblesIcon");
        test.Until(IsLevelReady, "the swap");
    }
    if (!ShootAt(test, choice.degrees, kBotHoldSeconds)) throw CommandError("the bot's shot was not fired");
}

BotResult Autoplay(Playtest& test) {
    const Ref<GameLogic> logic = GameLogic::Instance();
    const auto lessonShown = [] { return !OpenPopups().empty() && OpenPopups().back().Is<GuidePop>(); };
    BotResult result;
    bool counted = false;
    const auto rested = [&] {
        if (logic->GameWon && !std::exchange(counted, true)) result.shotsLeft = Launcher().NumBubblesLeft;
        return IsLevelReady();
    };
    for (;;) {
        test.Until(rested, "the board to rest");
        // A won level's picture is looked at and tapped away, and the win goes on to its result.
        if (WaitingPicture()) {
            test.Wait(kPictureLookSeconds);
            if (const auto picture = WaitingPicture()) test.Tap(picture->point);
            continue;
        }
        if (logic->GameWon || logic->GameLost) break;
        // A lesson is read and put away, as a player would.
        if (lessonShown()) {
            test.Tap("GuideClose");
            test.Until([&] { return !lessonShown(); }, "the lesson to close");
            continue;
        }
        if (!OpenPopups().empty()) throw CommandError("a popup is in the bot's way");
        PlayShot(test, ChooseShot());
        ++result.shots;
    }
    result.won = logic->GameWon;
    return result;
}

}  // namespace orbwright
