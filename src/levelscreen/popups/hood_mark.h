// The hood mark: the medal that a level wears when it was won before it was ever given up.
#pragma once

namespace orbwright {

// The stored values. The introductory level has no mark.
enum class HoodState { NoLevel = -1, Open = 0, Earned = 1, Forfeited = 2 };

namespace HoodMark {

HoodState StateOf(int level);
void Earn(int level);
// Whether giving up now would cost the selected level its mark. A seasonal level has none to lose.
bool IsAtStake();
void ForfeitIfAtStake();

}  // namespace HoodMark

}  // namespace orbwright
