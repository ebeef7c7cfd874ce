// The fusions that clear lines: a row bomb with a one-star or another row bomb, and the lightning with a lightning or a
// row bomb.
#include "bubbles/booster_bubble.h"
#include "combos/combination_bomb_manager.h"
#include "combos/flight_effects.h"
#include "combos/line_combo_pickers.h"
#include "framework/pools/object_pool.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using enum CombinationComboType;

// Row bomb and one-star: the star gathers, flies to the first pick, and a second star to the second.
constexpr float kStarGathers = 0.55F;
// A first flight longer than this takes its longest time; a shorter one is quicker in proportion.
constexpr float kLongFlight = 3;
constexpr float kFirstFlightPerUnit = 0.222F;
constexpr float kFirstFlightLongest = 0.666F;
constexpr float kSecondFlight = 0.332F;
// Both made row bombs stand for a moment before their rows go.
constexpr float kBombsStand = 0.5F;

constexpr float kCrossCharge = 0.4F;
constexpr float kStormGathers = 0.42F;

// Lightning and row bomb: the fused pair crackles, the row is marked, and then it goes.
constexpr float kLineCharge = 0.75F;
constexpr float kLineMarked = 0.5F;
constexpr float kMarkerOutlastsLine = 0.133F;
// The second line waits for the first line's bubbles to burst and fall, and is marked for as long.
constexpr float kSecondLineWaits = 1;
constexpr float kSecondLineMarked = 1;

float FirstFlightSeconds(Vec3 from, Vec3 to) {
    const float distance = glm::distance(from, to);
    return distance > kLongFlight ? kFirstFlightLongest : distance * kFirstFlightPerUnit;
}

// The two stars of a row bomb and a one-star, in the order in which they fly.
struct StarFlight {
    CombinationComboType effect;
    // The first takes longer the further it goes; the second always takes as long.
    bool timedByDistance;
};
constexpr std::array kStarFlights{StarFlight{HorizontalAndOneStarFuseFlyParticles, true},
                                  StarFlight{HorizontalAndOneStarFlyParticles, false}};

// The line effects stretch across the whole field, whose middle is x = 0.
Vec3 AcrossTheField(float height) { return {0, height, 0}; }

}  // namespace

Routine CombinationBombManager::HorizontalAndOneStarCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    TakeFx(HorizontalAndOneStarFuseParticles, propBubble.position);
    PutPlaceholder(propBubble);
    // The row bombs made, in order.
    HeldBubbles hongniuList;
    SetTimeLen();
    co_await Seconds(kStarGathers);

    HorizontalAndOneStarManager& picker = HorizontalAndOneStarManager::GetInstanse();
    std::array<HeldBubbles, kStarFlights.size()> lines;
    // Each star sets off from where the last one landed. With no colour bubble left to pick, a star and its bomb
    // are skipped and the fusion goes on with what it has.
    Vec3 from = PositionNow(propBubble.cell, propBubble.position);
    for (std::size_t flight = 0; flight < kStarFlights.size(); ++flight) {
        lines[flight] = Hold(picker.BombAndStar(*gameLogic));
        if (lines[flight].empty()) continue;
        const UseRef<Bubble> target = lines[flight].front();
        const Cell cell = target->At();
        const Vec3 seen = target->Self().Position();
        const float seconds = kStarFlights[flight].timedByDistance ? FirstFlightSeconds(from, seen) : kSecondFlight;
        const UseRef<Object> star = TakeFx(kStarFlights[flight].effect, from);
        co_await Travel(*gameLogic, star, [cell, seen] { return CellPosition(cell, seen); }, seconds);
        ReturnToPool(star.Get());
        from = PositionNow(cell, seen);
        TakeFx(HorizontalAndOneStarTargetParticles, from);
        if (const Ref<Bubble> bomb =
                ConvertInto(target, bubbleFactory->CreateBoosterBubble(BoosterBubbleType::HorizontalBomb)))
            hongniuList.emplace_back(bomb);
    }
    co_await Seconds(kBombsStand);

    UnlockInput();
    // The bombs leave quietly: their rows go with the lines.
    for (const Ref<Bubble>& bomb : StillOnBoard(hongniuList)) {
        TakeFx(HorizontalAndOneStarBoomParticles, PositionNow(bomb->At(), bomb->Self().Position()));
        gameLogic->DestroyBubble(*bomb, GameLogic::E_DesType::no, {.transformVoids = true});
    }
    DestroyTiles(StillOnBoard(lines[1]));
    DestroyTiles(StillOnBoard(lines[0]));
    picker.bubbleList.clear();
}

Routine CombinationBombManager::HorizontalBombDouble(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    TakeFx(HorizontalBombDoubleParticles, propBubble.position);
    SetTimeLen();
    co_await Seconds(kCrossCharge);
    SetTimeLen();
    UnlockInput();
    DestroyTiles(HorizontalBombDoubleManager::GetInstanse().BombDouble(*gameLogic, propBubble.cell));
}

Routine CombinationBombManager::LightingDoubleCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    TakeFx(LightingDoubleParticles, propBubble.position);
    SetTimeLen();
    co_await Seconds(kStormGathers);
    SetTimeLen();
    UnlockInput();
    DestroyTiles(LightingDoubleManager::GetInstanse().GetBubbleList(*gameLogic, propBubble.cell));
}

Routine CombinationBombManager::LightingAndHorizontalCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    TakeFx(LightingAndHorizontalFuseParticles, propBubble.position);
    co_await Seconds(kLineCharge);
    const auto rowHeight = [&] { return PositionNow(propBubble.cell, propBubble.position).y; };
    const UseRef<Object> marker = TakeFx(LightingAndHorizontalTipsParticles, AcrossTheField(rowHeight()));
    co_await Seconds(kLineMarked);

    UnlockInput();
    TakeFx(LightingAndHorizontalEjectParticles, AcrossTheField(rowHeight()))->SetScale(Vec2(1, 1));
    const BubbleList line = LightingAndHorizontalManager::GetInstanse().GetBubbleList(*gameLogic, propBubble.cell.row);
    if (!line.empty()) {
        SetTimeLen();
        DestroyTiles(line);
        gameLogic->Start(LightingAndHorizontalClear(propBubble.cell.row));
    }
    co_await Seconds(kMarkerOutlastsLine);
    ReturnToPool(marker.Get());
}

Routine CombinationBombManager::LightingAndHorizontalClear(int firstRow) {
    const auto run = BeginRun();
    LockInput();
    co_await Seconds(kSecondLineWaits);
    LightingAndHorizontalManager& picker = LightingAndHorizontalManager::GetInstanse();
    const BubbleList pick = picker.GetRandomBubble(firstRow);
    if (pick.empty()) {
        UnlockInput();
        co_return;
    }
    // The pick may burst or fall meanwhile; its row goes all the same.
    const Cell cell = pick.front()->At();
    const Vec3 seen = pick.front()->Self().Position();
    const UseRef<Object> marker = TakeFx(LightingAndHorizontalTipsParticles, AcrossTheField(PositionNow(cell, seen).y));
    co_await Seconds(kSecondLineMarked);

    // Mirrored, so that the second line sweeps the other way.
    TakeFx(LightingAndHorizontalEjectParticles, AcrossTheField(PositionNow(cell, seen).y))->SetScale(Vec2(-1, 1));
    UnlockInput();
    DestroyTiles(picker.GetBubbleList(*gameLogic, cell.row));
    co_await Seconds(kMarkerOutlastsLine);
    ReturnToPool(marker.Get());
}

}  // namespace orbwright
