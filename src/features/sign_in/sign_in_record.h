// The sign-in calendar as the store keeps it: one sign a day, a cycle of seven signed days whose rewards are drawn anew
// for each cycle, and a total of all signs that opens step boxes along a track of 30.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/award_configuration.h"

namespace orbwright::SignInRecord {

inline constexpr std::string_view kSevenTotalKey = "sign_seven_total_num";
inline constexpr std::string_view kAwardIdKey = "curweek_sign_award_id";
inline constexpr std::string_view kTotalKey = "sign_total_num";
inline constexpr int kCycleDays = 7;
// The track shows the total against this, and the last step box stands at its end.
inline constexpr int kTrackSigns = 30;
// A set has one reward for each day, and a second one for the seventh.
inline constexpr int kSetLines = kCycleDays + 1;

std::string DayKey(int day);
std::string StepBoxKey(int signNum);

// What the key of that day holds: 0 unsigned, 1 signed.
int SignMark(int day);
bool IsSignedToday();

enum class DayState { Locked = 0, Claimable = 1, Claimed = 2 };

// The look of day button `index` (0 to 6) with `signs` signs in the cycle and the day's mark.
DayState StateOfDay(int index, int signs, int mark);

// The cycle's reward set for `day`. A complete cycle gives way to a new one on the first unsigned day, and a set is
// drawn when none is chosen or the chosen one is no longer among `sets`. `sets` must not be empty.
const AwardCfg& TakeCycleSet(int day, std::span<const AwardCfg> sets);

// Only the day's claimable button signs, and only once.
bool CanSign(int day, int index);

// The rewards of day button `index`: its own line, and on the seventh day the set's second line too.
std::vector<ItemModel> DayRewards(const AwardCfg& set, int index);

// Marks the day signed, counts the sign and grants the day's rewards, all in this frame. Gives the new total.
int Sign(int day, int index, const AwardCfg& set);

bool IsBoxPaid(const SignAwardCfg& box);
// The step box that a total has earned and that has not been paid: the one at the total itself, or else the last one
// before it that a closed game kept from being paid. Null when there is none.
const SignAwardCfg* OwedBox(int total, std::span<const SignAwardCfg> boxes);
bool HasOwedBox();
// Marks the box paid and grants what it holds, in this frame.
void PayBox(const SignAwardCfg& box);

// A reward line of coins, which flies into the coin counter rather than as a picture.
inline bool IsCoinLine(std::string_view itemID) { return itemID.find("coins") != std::string_view::npos; }
// The coins that an award gives, in its own field and in coin lines.
int CoinsIn(const AwardCfg& award);

}  // namespace orbwright::SignInRecord
