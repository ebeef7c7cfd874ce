// The city: eight buildings that the player builds with books won in levels from 20 on, and the awards that the
// buildings unlock. This is its model; the city screen, the hub and the level end show and change it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "framework/config/award_configuration.h"

namespace orbwright {

// One building. The screens share these records; nothing copies them.
struct CityItemData {
    int cityId = 0;
    // 1 to 3: which book picture and effects it shows; no count depends on it.
    int cityBookType = 1;
    int cityBookNum = 0;
    int cityBookMax = 0;
    int openLevel = 0;
    // 1 once built.
    int cityIsComplete = 0;

    bool HasAllBooks() const { return cityBookNum >= cityBookMax; }
};

class CityManager {
public:
    using CityMap = std::map<int, CityItemData>;

    static CityManager& GetInstanse();

    // The buildings by id, read from the store on first use.
    CityMap& cityItemData();
    // Stores every building and recounts the built ones: the write-back after a change.
    void SetCityItemData();
    // How many are built.
    int cityItemNum();

    // The levels that have given a book, and the awards claimed, by the number of buildings that unlocked them.
    const std::vector<int>& obtainBooksLevelList();
    void SetObtainBooksLevelList(std::vector<int> levels);
    const std::vector<int>& awardLingqvList();
    void SetAwardLingqvList(std::vector<int> claimed);

    // Whether winning that level earns a book now.
    bool ResolveIsCityBoos(int targetLevel);
    // Where books go: the first building still short of books.
    CityItemData* GetTargetCityItemData();
    // The first building with all its books that is not built yet.
    CityItemData* GetIsCreateCityItem();
    // Nothing is built yet: the city screen guides the first build.
    bool IsGuide();

    // A win of the player's next level: a book is owed to the target building, if the level earns one. The debt is
    // stored with the level, so that quitting before the hub has shown the book loses nothing.
    void OweBookForWin(int level);
    // The hub's book animation hands the owed book over: one more book for the building, stored, and the debt
    // cleared at once. Gives the building, or null when nothing was owed.
    CityItemData* ReceiveOwedBook();

    // The award on offer, the next in the list; the last once all have been claimed.
    const CityAward* AwardOnOffer();
    // Enough buildings, not claimed yet, and no introduction running.
    bool IsAwardClaimable();
    // Grants the award on offer, its coins too, and records it as claimed.
    void ClaimAward();

    // Handed between the level end, the hub and the city screen within one run.
    CityItemData* bookParticlesData = nullptr;
    CityItemData* cityParticlesData = nullptr;
    bool isGuideHand = false;
    bool cityGuideStartGame = false;

    // Books needed, book type and open level of the buildings 1 to 8.
    static constexpr std::array cityBooksMaxNumList{1, 2, 5, 7, 10, 12, 15, 20};
    static constexpr std::array cityBooksTypeList{1, 2, 3, 1, 2, 3, 1, 2};
    static constexpr std::array openLevelList{20, 22, 27, 34, 44, 56, 71, 91};

private:
    void initCityDictionary();
    void SaveCityDictionary() const;
    void SetCityNum();
    static std::vector<int> GetObtainBooksLevelList(std::string_view key);
    // A debt stored by an earlier run, if the hub never showed its book.
    void RestoreOwedBook();

    std::optional<CityMap> items;
    int cityItemNumber = 0;
    std::optional<std::vector<int>> booksLevels;
    std::optional<std::vector<int>> claimedAwards;
};

}  // namespace orbwright
