/*
 * Keeps the city's progress in the store: books per building, finished buildings, levels that have
 * given their book, and claimed awards. A win first records a debt with OweBookForWin, and
 * ReceiveOwedBook later adds the book to the building, so a debt survives a restart in between.
 * Everything loads on first use and is then served from memory, with each setter writing both
 * copies. The building pointers handed out point into `items`, so that map must not be rebuilt
 * while they are in use.
 */
#include "city/city_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_system.h"
#include "framework/singletons.h"

namespace orbwright {
namespace {

// Keys are kept letter for letter, odd spelling included, since a changed key would no longer find
// what players have saved.
constexpr std::string_view kBooksLevels = "obtainBooksLevelList";
constexpr std::string_view kClaimedAwards = "AawardLingqvList";
// The building that a won level still owes a book, 0 for none.
constexpr std::string_view kOwedBook = "cityOwedBook";

std::string BookNumKey(int id) { return fmt::format("cityBookNum{}", id); }
std::string CompleteKey(int id) { return fmt::format("cityIsComplete{}", id); }

// The numbers of a stored list; empty and unreadable pieces are left out.
std::vector<int> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, ",")) {
        // A text such as "20,,x,25" gives 20 and 25.
        if (const auto number = ParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

CityManager& CityManager::GetInstanse() {
    CityManager& city = Shared<CityManager>();
    // A book that an earlier run still owes is owed again from the start.
    city.cityItemData();
    return city;
}

CityManager::CityMap& CityManager::cityItemData() {
    if (!items) {
        initCityDictionary();
        // Has to follow the filling of `items`: RestoreOwedBook may ask for a target building,
        // which comes back through cityItemData and would otherwise start the loading again.
        RestoreOwedBook();
    }
    return *items;
}

// To be called after a change to a building, so that both the store and the count of finished
// buildings follow.
void CityManager::SetCityItemData() {
    cityItemData();
    SaveCityDictionary();
    SetCityNum();
}

int CityManager::cityItemNum() {
    cityItemData();
    return cityItemNumber;
}

void CityManager::initCityDictionary() {
    items.emplace();
    for (std::size_t i = 0; i < openLevelList.size(); ++i) {
        // Position 0 in the lists is building 1. The type and book lists run parallel to
        // openLevelList and must be at least as long.
        const int id = static_cast<int>(i) + 1;
        (*items)[id] = {.cityId = id,
                        .cityBookType = cityBooksTypeList[i],
                        .cityBookNum = Store().GetInt(BookNumKey(id)),
                        .cityBookMax = cityBooksMaxNumList[i],
                        .openLevel = openLevelList[i],
                        .cityIsComplete = Store().GetInt(CompleteKey(id))};
    }
    SetCityNum();
}

void CityManager::SaveCityDictionary() const {
    for (const auto& [id, item] : *items) {
        Store().SetInt(CompleteKey(id), item.cityIsComplete);
        Store().SetInt(BookNumKey(id), item.cityBookNum);
    }
}

void CityManager::SetCityNum() {
    cityItemNumber = static_cast<int>(
        std::ranges::count_if(*items, [](const auto& entry) { return entry.second.cityIsComplete > 0; }));
}

std::vector<int> CityManager::GetObtainBooksLevelList(std::string_view key) {
    return ParseNumbers(Store().GetString(key));
}

const std::vector<int>& CityManager::obtainBooksLevelList() {
    if (!booksLevels) booksLevels = GetObtainBooksLevelList(kBooksLevels);
    return *booksLevels;
}

void CityManager::SetObtainBooksLevelList(std::vector<int> levels) {
    // The text is built before the list is moved into memory; the other way round, an empty list
    // would be saved.
    Store().SetString(kBooksLevels, fmt::format("{}", fmt::join(levels, ",")));
    booksLevels = std::move(levels);
}

const std::vector<int>& CityManager::awardLingqvList() {
    if (!claimedAwards) claimedAwards = GetObtainBooksLevelList(kClaimedAwards);
    return *claimedAwards;
}

void CityManager::SetAwardLingqvList(std::vector<int> claimed) {
    Store().SetString(kClaimedAwards, fmt::format("{}", fmt::join(claimed, ",")));
    claimedAwards = std::move(claimed);
}

// True for a level that can still give a book: it has reached the opening level and is not yet on
// the list.
bool CityManager::ResolveIsCityBoos(int targetLevel) {
    if (targetLevel < GameplayConstants::cityOpenLevel) return false;
    return std::ranges::count(obtainBooksLevelList(), targetLevel) == 0;
}

// Picks the first building that lacks books, so books go to one building until it is full. Null
// means that all are full.
CityItemData* CityManager::GetTargetCityItemData() {
    for (auto& [id, item] : cityItemData()) {
        if (!item.HasAllBooks()) return &item;
    }
    return nullptr;
}

CityItemData* CityManager::GetIsCreateCityItem() {
    for (auto& [id, item] : cityItemData()) {
        if (item.HasAllBooks() && item.cityIsComplete == 0) return &item;
    }
    return nullptr;
}

bool CityManager::IsGuide() {
    return std::ranges::none_of(cityItemData(), [](const auto& entry) { return entry.second.cityIsComplete != 0; });
}

void CityManager::OweBookForWin(int level) {
    if (!ResolveIsCityBoos(level)) return;
    bookParticlesData = GetTargetCityItemData();
    // With no building left to fill, the level is not marked as used.
    if (bookParticlesData == nullptr) return;
    std::vector<int> levels = obtainBooksLevelList();
    levels.push_back(level);
    SetObtainBooksLevelList(std::move(levels));
    Store().SetInt(kOwedBook, bookParticlesData->cityId);
}

void CityManager::RestoreOwedBook() {
    const int owed = Store().GetInt(kOwedBook);
    // A debt already in memory wins over the stored one.
    if (owed <= 0 || bookParticlesData != nullptr) return;
    const auto found = items->find(owed);
    // A building that has meanwhile got all its books passes the debt to the next one, as a new win would.
    if (found != items->end() && !found->second.HasAllBooks()) {
        bookParticlesData = &found->second;
    } else {
        bookParticlesData = GetTargetCityItemData();
    }
    // No building can take the book any more, so the debt is dropped.
    if (bookParticlesData == nullptr) Store().SetInt(kOwedBook, 0);
}

CityItemData* CityManager::ReceiveOwedBook() {
    cityItemData();
    CityItemData* const building = bookParticlesData;
    if (building == nullptr) return nullptr;
    ++building->cityBookNum;
    // The raised count is saved before the debt is cleared.
    SetCityItemData();
    Store().SetInt(kOwedBook, 0);
    if (building->HasAllBooks()) {
        // A full building sets off the hub's pointing hand, and its flight reads the pointer set
        // next.
        isGuideHand = true;
        cityParticlesData = building;
    }
    return building;
}

const CityAward* CityManager::AwardOnOffer() {
    const auto& awards = Config().awards.cityAwardList;
    if (awards.empty()) return nullptr;
    const std::size_t claimed = awardLingqvList().size();
    // The number of claims is the index of the next award: after two claims it is awards[2]. Once
    // all are claimed the last one stays on offer, and IsAwardClaimable turns it down because it
    // is on the claimed list.
    return &awards[std::min(claimed, awards.size() - 1)];
}

bool CityManager::IsAwardClaimable() {
    const CityAward* award = AwardOnOffer();
    if (award == nullptr || cityItemNum() < award->cityNum) return false;
    if (std::ranges::count(awardLingqvList(), award->cityNum) > 0) return false;
    const GuideStep step = TempData().GuideStep;
    // During the newcomer's tour no award can be claimed.
    return step == GuideStep::none || step == GuideStep::end;
}

// Gives the award on offer without checking that it has been earned, so IsAwardClaimable has to be
// asked first.
void CityManager::ClaimAward() {
    const CityAward* award = AwardOnOffer();
    if (award == nullptr) return;
    AwardSystem::Give(award->CoinNum, award->item);
    std::vector<int> claimed = awardLingqvList();
    claimed.push_back(award->cityNum);
    SetAwardLingqvList(std::move(claimed));
}

}  // namespace orbwright
