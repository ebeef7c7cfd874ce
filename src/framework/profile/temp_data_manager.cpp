/*
 * Answers what the screens ask between levels: which carry items are chosen, which gift bag fits,
 * and what the player's dragons bring. The choices live in the manager's own fields and end with
 * the run, while everything about dragons is read from the store. The dragon guide joins the two:
 * isStartGuide stores a mark that HaveCanOpenDragon later requires.
 */
#include "framework/profile/temp_data_manager.h"

#include "engine/core/log.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/item_key.h"

namespace orbwright {
namespace {

constexpr std::size_t kAddBubbleItem = 1;
constexpr int kFirstCarryLevel = 10;
constexpr int kDragonIsOpen = 2;
// The last level of each gift bag but the last.
constexpr std::array kLevelBagLimits{50, 100, 200};

}  // namespace

int TempDataManager::GetCarryNum() {
    const int count = static_cast<int>(std::ranges::count_if(CarryList, &CarryData::selected));
    SetOnlyAddBubble(count);
    return count;
}

void TempDataManager::SetOnlyAddBubble(int carryNum) {
    // The size check keeps the list from being indexed while it is still empty.
    if (carryNum == 1 && CarryList.size() > kAddBubbleItem) OnlyAddBubble = CarryList[kAddBubbleItem].selected;
}

bool TempDataManager::IsOpenCarry() { return Player().NextLevel.Value() >= kFirstCarryLevel; }
int TempDataManager::GetBomb() const {
    return EnterThanksLevel ? GameplayConstants::EnergyUnlockLevelThanks : GameplayConstants::EnergyUnlockLevel;
}
int TempDataManager::GetRocket() const {
    return EnterThanksLevel ? GameplayConstants::HitUnlockLevelThanks : GameplayConstants::HitUnlockLevel;
}

int TempDataManager::GetHoodNum(int level) {
    return level <= 0 ? -1 : Store().GetInt(fmt::format("{}{}", GameplayConstants::hood_key, level));
}

Sprite TempDataManager::GetItemIcon(std::string_view itemID) {
    return FindItemIcon(Config().awards.ItemIconList, itemID);
}

const LevelAwardCfg& TempDataManager::GetLevelBag() const {
    if (UserEnterLevel <= 0) LogError("There is no level gift bag for level {}.", UserEnterLevel);
    // lower_bound finds the first limit not below the level: 50 gives bag 0, 51 gives bag 1, and
    // 201 gives bag 3, so the list needs four bags. A level of 0 or less gets bag 0.
    return Config()
        .awards.LevelBagList[std::ranges::lower_bound(kLevelBagLimits, UserEnterLevel) - kLevelBagLimits.begin()];
}

bool TempDataManager::isStartGuide() {
    if (Store().GetInt(ItemKey::kDragonDrops) <= 0 || Store().GetInt(GameplayConstants::open_one_dragon) != 0 ||
        !FirstApp)
        return false;
    // Makes further calls return false, in later runs too.
    Store().SetInt(GameplayConstants::open_one_dragon, 1);
    // The member shares the enum's name, but a name before :: is looked up among types, so the
    // right side still means the enum.
    GuideStep = GuideStep::dragon;
    return true;
}

bool TempDataManager::HaveCanOpenDragon() {
    return Store().GetInt(ItemKey::kDragonDrops) > 0 && Store().GetInt(GameplayConstants::open_one_dragon) == 1;
}

int TempDataManager::HaveDragonNum() {
    int count = 0;
    for (std::size_t i = 0; i < Config().awards.Dragons.size(); ++i)
        count += Store().GetInt(fmt::format("dragon_open_{}", i)) == kDragonIsOpen ? 1 : 0;
    return count;
}

EffectType TempDataManager::GetEffect(const AwardConfiguration& awardConfig) {
    for (std::size_t i = 0; i < awardConfig.Dragons.size(); ++i) {
        // Despite its name, the key holds the second at which the hire ends.
        if (TimeHelper::GetTimeSecond() < Store().GetInt(fmt::format("dragon_buy_time_{}", i)))
            return awardConfig.Dragons[i].type;
    }
    return EffectType::none;
}

const BoxData& TempDataManager::GetBoxData() {
    const auto& boxes = Config().awards.boxList;
    const int dragons = HaveDragonNum();
    if (dragons < 2 || dragons > 4) return boxes[0];
    // Two dragons reach up to box 1, three or four up to box 2.
    const auto best = boxes.begin() + (dragons == 2 ? 1 : 2);
    // The probabilities must be running totals in rising order. With 30, 70 and 100, a draw of 30
    // takes box 1, and a draw of 80 passes both lower boxes and falls to the best one.
    return *std::ranges::upper_bound(boxes.begin(), best, Random().Range(0, best->probability), {},
                                     &BoxData::probability);
}

}  // namespace orbwright
