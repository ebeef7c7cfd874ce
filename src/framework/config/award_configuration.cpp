/*
 * Fills the reward records from JSON and refuses data that later draws or lookups could not use.
 * AwardConfiguration::Read loads the lists first, because the checks that compare several records
 * need them complete. The draws for goal and surprise boxes use none of the loaded lists: they
 * build a fresh reward from the level number and a random number.
 */
#include "framework/config/award_configuration.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/config/read_fields.h"
#include "framework/dates.h"
#include "framework/rewards/item_key.h"

namespace orbwright {
namespace {

constexpr int kCoinStep = 10;
constexpr int kFirstLevelWithBoosterBoxes = 40;
// The sign-in calendar: a reward for each of seven days and a second one for the seventh, and four step boxes along a
// track of 30 signs.
constexpr std::size_t kSignSetLines = 8;
constexpr std::size_t kSignStepBoxes = 4;
constexpr int kSignTrackLength = 30;

void CheckSignIn(const Json& json, const std::vector<AwardCfg>& sets, const std::vector<SignAwardCfg>& boxes) {
    std::vector<int> ids;
    for (const AwardCfg& set : sets) ids.push_back(set.id);
    // Sorting puts equal ids side by side, as adjacent_find needs: 3, 1, 3 becomes 1, 3, 3 and is
    // refused. Only this copy is sorted, so the sets keep their order.
    std::ranges::sort(ids);
    json.Expect(!sets.empty() && ids.front() > 0 && std::ranges::adjacent_find(ids) == ids.end(), "SignItemList",
                "at least one set, with ids above 0 that differ");
    json.Expect(std::ranges::all_of(sets, [](const AwardCfg& set) { return set.item.size() == kSignSetLines; }),
                "SignItemList", "eight lines in each set: days 1 to 7, then the second reward of day 7");
    // The size test comes first so that back() has an element. is_sorted accepts equal neighbours,
    // so 7, 7, 14, 30 is stopped by adjacent_find alone.
    json.Expect(boxes.size() == kSignStepBoxes && std::ranges::is_sorted(boxes, {}, &SignAwardCfg::signNum) &&
                    std::ranges::adjacent_find(boxes, {}, &SignAwardCfg::signNum) == boxes.end() &&
                    boxes.back().signNum <= kSignTrackLength,
                "SignBagList", "four step boxes at rising sign counts, up to 30");
}

AwardCfg OneBooster(int levelId, std::string_view booster) {
    return {.id = levelId, .item = {{std::string(booster), 1}}};
}

}  // namespace

void CarryData::Read(const Json& json) {
    READ_FIELDS(json, name, des, tips);
    READ_AT_LEAST(json, 0, level, coins, buyTimes, selfNum);
}

void Dragon::Read(const Json& json) {
    READ_FIELDS(json, color, name, type, skillDes, icon);
    READ_AT_LEAST(json, 0, index, id, price, time);
}

void CityAward::Read(const Json& json) {
    READ_FIELDS(json, item);
    READ_AT_LEAST(json, 0, cityNum, CoinNum);
}

void BoxData::Read(const Json& json) {
    READ_FIELDS(json, Name, item);
    READ_AT_LEAST(json, 0, Index, ID, cost, time, probability, dragonNum);
}

void SignAwardCfg::Read(const Json& json) {
    // This Read hides the base's, so the shared reward fields load only through this call.
    AwardCfg::Read(json);
    READ_AT_LEAST(json, 1, signNum);
}

void LevelAwardCfg::Read(const Json& json) {
    AwardCfg::Read(json);
    READ_FIELDS(json, StoreId, Price);
    READ_AT_LEAST(json, 0, discount);
}

void ThanksLevelData::Read(const Json& json) {
    READ_FIELDS(json, levelDes, levelAsset, levelType, targetIcon);
    READ_AT_LEAST(json, 0, level, discount, Bonus);
}

void ThanksgivingData::Read(const Json& json) {
    READ_FIELDS(json, des, OpenTime, CloseTime, DataList);
    const auto open = DateUtil::ParseDottedDate(OpenTime);
    const auto close = DateUtil::ParseDottedDate(CloseTime);
    json.Expect(open.has_value(), "OpenTime", "a date such as 2026.11.19");
    // Dereferencing open relies on the check above having thrown for a bad date. Opening and
    // closing on the same day passes.
    json.Expect(close && *open <= *close, "CloseTime", "a date such as 2026.11.30, not before OpenTime");
}

void AwardConfiguration::Read(const Json& json) {
    READ_FIELDS(json, ItemIconList, awardItemList, CoinList, AwardList, CarryList, Dragons, cityAwardList, SignItemList,
                SignBagList, LevelBagList, ThanksData);
    READ_AT_LEAST(json, 0, DragonExploreUpLimit);
    json.Expect(!ItemIconList.empty(), "ItemIconList", "at least one picture");
    json.Expect(!AwardList.empty(), "AwardList", "at least one item");
    json.Expect(std::ranges::all_of(CoinList, [](int coins) { return coins > 0; }), "CoinList", "amounts above 0");
    ReadBoxList(json);
    // Each share is the step from the box before: 60, 90, 100 stands for 60, 30 and 10. Equal
    // neighbours pass and give a share of 0.
    json.Expect(std::ranges::is_sorted(boxList, {}, &BoxData::probability), "boxList",
                "probabilities that add up from box to box");
    CheckSignIn(json, SignItemList, SignBagList);
}

// A dragon's exploration draws among these by the number of dragons built, so there must be all three.
void AwardConfiguration::ReadBoxList(const Json& json) {
    // A vector can grow with the file, so the count can be compared before anything goes into the
    // fixed array.
    std::vector<BoxData> boxes(boxList.begin(), boxList.end());
    json.Read("boxList", boxes);
    if (boxes.size() != boxList.size()) LogError("配置错误，请检查");
    json.Expect(boxes.size() == boxList.size(), "boxList", "three boxes: wood, silver and gold");
    // Must follow the size check, as a longer list would be written past the end of the array.
    std::ranges::move(boxes, boxList.begin());
}

const AwardCfg* AwardConfiguration::GetAwardCfg(int id) const {
    // Searching from the back lets a later entry override an earlier one with the same id. The
    // pointer leads into awardItemList.
    const auto match = std::ranges::find(awardItemList.rbegin(), awardItemList.rend(), id, &AwardCfg::id);
    return match != awardItemList.rend() ? &*match : nullptr;
}

AwardCfg AwardConfiguration::GetGoalBoxAwardCfg(int levelId) {
    // The id carries the level here, not an id of awardItemList. A draw of 4 pays 40 coins.
    if (levelId < kFirstLevelWithBoosterBoxes) return {.id = levelId, .CoinNum = kCoinStep * Random().Range(3, 6)};
    return OneBooster(levelId, Random().Range(5, 11) % 2 == 1 ? ItemKey::num_boosters_2 : ItemKey::num_boosters_1);
}

AwardCfg AwardConfiguration::AddSurpriseBoxAwardCfg(int levelId) {
    // Coins on odd levels and a booster on even ones match GetSurpoiseType, which gives White for
    // odd and yellow for even.
    if (levelId % 2 == 1) return {.id = levelId, .CoinNum = kCoinStep * Random().Range(2, 5)};
    return OneBooster(levelId, Random().Range(1, 3) == 1 ? ItemKey::num_boosters_0 : ItemKey::num_boosters_3);
}

}  // namespace orbwright
