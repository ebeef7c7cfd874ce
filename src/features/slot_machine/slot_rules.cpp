/*
 * Prices, draws, stores and pays the spins of the star machine, with its lasting state kept in
 * Store() rather than in an object. A spin is priced, drawn and stored as one packed key plus a
 * cell, then counted; a claim reads it back through PendingDraw, pays it and clears it as separate
 * calls. The day counters start over when TodayStars and SpinPrice read them, so both have to run
 * before RecordSpin on a new day. The track functions at the end are plain geometry and touch no
 * stored state.
 */
#include "features/slot_machine/slot_rules.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"

namespace orbwright::SlotRules {
namespace {

constexpr std::array<std::string_view, 4> kBoosterPrizes{"bomb0", "bomb1", "bomb2", "bomb3"};
constexpr std::string_view kTimedPrize = "Innocent";
constexpr std::string_view kCoinPrize = "gold";

// Multiplies in 64 bits, so a large prize stops at the highest int instead of overflowing; a
// negative product becomes 0.
int Times(int number, int multiplier) {
    const auto product = static_cast<std::int64_t>(number) * multiplier;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

// Also negative counts from a damaged store land in the list.
int Cyclic(std::span<const int> prices, int index) {
    // The size is signed so that a negative index stays negative through the remainder and can be
    // lifted back: with seven prices, -1 gives -1, then 6, the last price. The empty check comes
    // before the division by the size.
    const auto size = std::ssize(prices);
    return prices.empty() ? 0 : prices[((index % size) + size) % size];
}

// Matches the whole name, unlike TimedBoosterOf: "bomb2" gives 2, and a name that merely contains
// it gives nothing.
std::optional<int> BoosterOf(std::string_view name) {
    const auto found = std::ranges::find(kBoosterPrizes, name);
    return found == kBoosterPrizes.end() ? std::nullopt : std::optional<int>(found - kBoosterPrizes.begin());
}

// The first of the digits 0 to 3 that the name holds.
std::optional<int> TimedBoosterOf(std::string_view name) {
    if (name.find(kTimedPrize) == std::string_view::npos) return {};
    for (int booster = 0; booster < std::ssize(kBoosterPrizes); ++booster) {
        if (name.find(static_cast<char>('0' + booster)) != std::string_view::npos) return booster;
    }
    return {};
}

// Whole hours read as hours, the rest as minutes rounded up: 7200 gives "2h", 5400 gives "90m" and
// 61 gives "2m".
std::string Duration(int seconds) {
    if (seconds >= kSecondsPerHour && seconds % kSecondsPerHour == 0)
        return fmt::format("{}h", seconds / kSecondsPerHour);
    return fmt::format("{}m", (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute);
}

}  // namespace

// The thresholds are running totals in rising order, not separate weights: with 0.2, 0.5 and 1, a
// draw of 0.4 picks symbol 1, which thus has a chance of 0.3.
int PickSymbol(std::span<const float> thresholds, float draw) {
    const auto found = std::ranges::find_if(thresholds, [draw](float threshold) { return threshold >= draw; });
    return found == thresholds.end() ? static_cast<int>(thresholds.size()) - 1
                                     : static_cast<int>(found - thresholds.begin());
}

int PickCell(std::span<const SpinAwardItem> cells, float draw) {
    const auto found = std::ranges::find_if(cells, [draw](const SpinAwardItem& cell) { return cell.weight >= draw; });
    return found == cells.end() ? 0 : static_cast<int>(found - cells.begin());
}

// Equal symbols count from the first reel on, so 3, 5, 5 gives 1. A pair matches only entries
// marked onlvUseTwo and a triple only unmarked ones; with no entry for the symbol the prize stays
// single.
int Multiplier(std::span<const ScaleItem> scales, const std::array<int, 3>& reels) {
    const auto [r1, r2, r3] = reels;
    if (r1 != r2) return 1;
    const bool three = r2 == r3;
    const auto found = std::ranges::find_if(
        scales, [&](const ScaleItem& item) { return item.onlvUseTwo == !three && item.index == r1; });
    return found == scales.end() ? 1 : found->scale;
}

// Each reel has its own thresholds, and the cell is drawn independently of the symbols: the reels
// decide the multiplier, the cell the prize.
SlotDraw Draw(const SlotAwardInfo& info) {
    SlotDraw draw;
    draw.reels = {PickSymbol(info.weight, Random().Value()), PickSymbol(info.weight1, Random().Value()),
                  PickSymbol(info.weight2, Random().Value())};
    draw.cell = PickCell(info.item, Random().Value());
    return draw;
}

std::optional<SlotDraw> PendingDraw(const SlotAwardInfo& info) {
    constexpr int kPlace = 100;
    const int key = Store().GetInt(SlotKeys::SlotAwardKey, -1);
    // Key 0 is a real spin, symbol 0 on all three reels, so only negative keys mean that none
    // waits. Unpacking takes two decimal digits per reel, 10203 giving 1, 2, 3, which needs
    // symbols below 100.
    if (key < 0) return {};
    const SlotDraw draw{{key / (kPlace * kPlace), key / kPlace % kPlace, key % kPlace},
                        Store().GetInt(SlotKeys::SlotLineAwardKey)};
    // Callers index info.item with this cell unchecked. Clearing the draw also matters, since a
    // waiting spin blocks the next one.
    if (draw.cell < 0 || draw.cell >= std::ssize(info.item)) {
        LogError("The unclaimed spin {} names the cell {}, which the machine does not have.", key, draw.cell);
        ClearDraw();
        return {};
    }
    return draw;
}

void StoreDraw(const SlotDraw& draw) {
    Store().SetInt(SlotKeys::SlotAwardKey, draw.Key());
    Store().SetInt(SlotKeys::SlotLineAwardKey, draw.cell);
}

// The cell keeps its old value, which PendingDraw ignores while the key is negative.
void ClearDraw() { Store().SetInt(SlotKeys::SlotAwardKey, -1); }

int TodayStars() {
    const int today = TimeHelper::GetTimeDay();
    if (Store().GetInt(GameplayConstants::lastGetstartDayKey) == today)
        return Store().GetInt(GameplayConstants::todayGetStarKey);
    Store().SetInt(GameplayConstants::lastGetstartDayKey, today);
    Store().SetInt(GameplayConstants::todayGetStarKey, 0);
    return 0;
}

// The stored count starts at 1 and the list at 0, hence the step back. Past the end the prices
// start again: with three prices, the fourth spin costs the first.
int SpinPrice(std::span<const int> prices) {
    const int today = TimeHelper::GetTimeDay();
    if (Store().GetInt(SlotKeys::LastStarSpinDay) == today)
        return Cyclic(prices, Store().GetInt(SlotKeys::TodayStarSpineCount, 1) - 1);
    Store().SetInt(SlotKeys::LastStarSpinDay, today);
    Store().SetInt(SlotKeys::TodayStarSpineCount, 1);
    return Cyclic(prices, 0);
}

// Writes nothing; on a day without a count yet, today's next spin is the first, so the one after
// it has index 1.
int NextSpinPrice(std::span<const int> prices) {
    if (Store().GetInt(SlotKeys::LastStarSpinDay) == TimeHelper::GetTimeDay())
        return Cyclic(prices, Store().GetInt(SlotKeys::TodayStarSpineCount, 1));
    return Cyclic(prices, 1);
}

// Expects the values just read from TodayStars and SpinPrice, with the price no higher than the
// stars; neither is checked here.
void RecordSpin(int stars, int price) {
    Store().SetInt(SlotKeys::LastStarSpinDay, TimeHelper::GetTimeDay());
    Store().SetInt(SlotKeys::TodayStarSpineCount, SaturatingAdd(Store().GetInt(SlotKeys::TodayStarSpineCount, 1), 1));
    Store().SetInt(GameplayConstants::todayGetStarKey, stars - price);
}

bool IsCoins(const SpinAwardItem& cell) { return cell.name == kCoinPrize; }

int PrizeAmount(const SpinAwardItem& cell, int multiplier) { return Times(cell.number, multiplier); }

// Leaves the stored draw alone, so the caller clears it. A name that is neither coins, a booster
// nor timed gives nothing.
void PayPrize(const SpinAwardItem& cell, int multiplier) {
    const int amount = Times(cell.number, multiplier);
    if (IsCoins(cell)) return AwardSystem::Give({std::string(ItemKey::kCoins), amount});
    if (const auto booster = BoosterOf(cell.name))
        return AwardSystem::Give({std::string(ItemKey::kBoosters[*booster]), amount});
    if (cell.name.find(kTimedPrize) == std::string::npos) return;
    const auto booster = TimedBoosterOf(cell.name);
    if (!booster) return LogError("Key is empty, please check the key!");
    const std::string key = fmt::format("InnocentTemp{}", *booster);
    // Time is added to whatever is still running: with 1000 stored, a clock at 400 and a prize of
    // 300, the new end is 1300. Had the stored end passed, it would be 700.
    const int start = std::max(Store().GetInt(key), TimeHelper::GetTimeSecond());
    Store().SetInt(key, SaturatingAdd(start, amount));
}

std::string PrizeLabel(const SpinAwardItem& cell, int multiplier) {
    const int amount = Times(cell.number, multiplier);
    if (cell.name.find(kTimedPrize) != std::string::npos) return Duration(amount);
    if (BoosterOf(cell.name)) return fmt::format("x{}", amount);
    return std::to_string(amount);
}

Vec2 TrackPoint(Vec2 start, float distance) {
    const float lap = 4 * width;
    // The second remainder brings negative distances onto the track: -60 becomes 2180 on the lap
    // of 2240, which is side 3, 500 along. Capping the side at 3 covers a division that rounds up
    // to 4 just before the corner.
    const float along = std::fmod(std::fmod(distance, lap) + lap, lap);
    const int side = std::min(3, static_cast<int>(along / width));
    const float e = along - static_cast<float>(side) * width;
    switch (side) {
        case 0: return {start.x + e, start.y};
        case 1: return {start.x + width, start.y - e};
        case 2: return {start.x + width - e, start.y - width};
        default: return {start.x, start.y - width + e};
    }
}

// Each side starts at a full width, not at six spacings, so the 8 units left over never add up:
// cell 8 stands at 560 + 2 * 92 = 744.
float CellDistance(int cell) {
    const int side = cell / kCellsPerSide;
    const int step = cell % kCellsPerSide;
    return static_cast<float>(step) * oneWidth + static_cast<float>(side) * width;
}

}  // namespace orbwright::SlotRules
