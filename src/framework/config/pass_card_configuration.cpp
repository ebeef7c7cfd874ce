/*
 * Reads the run of pass cards and works out which card is in force and how many keys its stages
 * take. A stage holds just its own extra keys, so both stage lookups add up from the first stage.
 * The cards hold no dates either: GetPassCard chains their durations from one opening time.
 */
#include "framework/config/pass_card_configuration.h"

#include <algorithm>

#include "framework/config/read_fields.h"

namespace orbwright {

void PassCardStage::Read(const Json& json) {
    READ_AT_LEAST(json, 0, UnlockKeyCount);
    READ_FIELDS(json, CommonAwardId, VipAwardId);
}

void PassCard::Read(const Json& json) {
    READ_FIELDS(json, ID, KeySum, Stages);
    READ_AT_LEAST(json, 1, DurationDay);
}

void PassCardConfiguration::Read(const Json& json) {
    READ_FIELDS(json, UnlockLevel, PassCards);
    // Claims are kept by the card's ID, so two cards of one ID would share them.
    std::vector<int> ids;
    for (const PassCard& card : PassCards) ids.push_back(card.ID);
    std::ranges::sort(ids);
    json.Expect(std::ranges::adjacent_find(ids) == ids.end(), "PassCards", "cards with IDs of their own");
}

int PassCard::GetStageKeyCount(int curKeyCount) const {
    int sum = 0;
    for (const PassCardStage& stage : Stages) {
        // With stages of 10, 20 and 30 keys, 25 keys give 30, exactly 30 still give 30, and 61
        // give kUnreachable.
        sum = SaturatingAdd(sum, stage.UnlockKeyCount);
        if (sum >= curKeyCount) return sum;
    }
    return kUnreachable;
}

int PassCard::GetStageKeyCountByStage(int stage) const {
    if (stage < 1 || stage > std::ssize(Stages)) return kUnreachable;
    int sum = 0;
    for (const PassCardStage& passed : std::span(Stages).first(stage)) sum = SaturatingAdd(sum, passed.UnlockKeyCount);
    return sum;
}

const PassCard* PassCardConfiguration::GetPassCard(TimeStamp openTime) const {
    TimeStamp end = openTime;
    for (const PassCard& card : PassCards) {
        end = card.GetEndTime(end);
        // The last second still belongs to the card. Cards of 30 and 20 days cover days 0 to 30
        // and 30 to 50 after openTime.
        if (DateUtil::SubNow(end) <= 0) return &card;
    }
    return nullptr;
}

}  // namespace orbwright
