// The star machine's rules, apart from its look: what a spin costs today, how a spin is drawn and stored, what equal
// symbols multiply, what a prize gives, and where the frame stands on the track.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/maths.h"
#include "framework/config/slot_award_info.h"

namespace orbwright {

namespace SlotKeys {

// The reels of a spin whose prize is not claimed yet, as r1 * 10000 + r2 * 100 + r3; -1 when there is none.
inline constexpr std::string_view SlotAwardKey = "SlotAwardKey";
// The prize cell of that spin.
inline constexpr std::string_view SlotLineAwardKey = "SlotLineAwardKey";
// The day of the spin counter, and the number of today's next spin, from 1.
inline constexpr std::string_view LastStarSpinDay = "LastStarSpinDay";
inline constexpr std::string_view TodayStarSpineCount = "TodayStarSpineCount";

}  // namespace SlotKeys

// What one spin came to: a symbol for each reel and the cell where the frame stops.
struct SlotDraw {
    std::array<int, 3> reels{};
    int cell = 0;

    int Key() const { return reels[0] * 10000 + reels[1] * 100 + reels[2]; }
    bool operator==(const SlotDraw&) const = default;
};

namespace SlotRules {

// The track's square: its side and the spacing of the six cells along each side, in the track's own units.
inline constexpr float width = 560;
inline constexpr float oneWidth = 92;
inline constexpr int kCellsPerSide = 6;

// The first symbol whose threshold reaches the draw, or the last.
int PickSymbol(std::span<const float> thresholds, float draw);
// The first cell whose threshold reaches the draw, or the first.
int PickCell(std::span<const SpinAwardItem> cells, float draw);
// Three equal symbols, or the first two alone, multiply the prize; any other pair does not.
int Multiplier(std::span<const ScaleItem> scales, const std::array<int, 3>& reels);

// Draws the reels and the cell.
SlotDraw Draw(const SlotAwardInfo& info);
// The spin whose prize waits to be claimed. One whose cell the configuration no longer has is dropped.
std::optional<SlotDraw> PendingDraw(const SlotAwardInfo& info);
void StoreDraw(const SlotDraw& draw);
void ClearDraw();

// The stars earned today; the count starts over on the first read of a day.
int TodayStars();
// The price of today's next spin, and of the one after; the counter starts over on the first read of a day.
int SpinPrice(std::span<const int> prices);
int NextSpinPrice(std::span<const int> prices);
// Spends the stars of a spin and counts it.
void RecordSpin(int stars, int price);

// Gives the cell's prize, multiplied.
void PayPrize(const SpinAwardItem& cell, int multiplier);
bool IsCoins(const SpinAwardItem& cell);
int PrizeAmount(const SpinAwardItem& cell, int multiplier);
// What the prize comes to, as a player reads it: "250", "x2", "30m".
std::string PrizeLabel(const SpinAwardItem& cell, int multiplier = 1);

// A point on the track that far along it, clockwise from `start`, its top left corner.
Vec2 TrackPoint(Vec2 start, float distance);
// How far along the track a cell stands.
float CellDistance(int cell);

}  // namespace SlotRules

}  // namespace orbwright
