/*
 * Gathers the event's rules as free functions with no state of their own, over the player's
 * record, the configuration and the key store. The popups take wins from LevelsWon and a level's
 * data from Entry. Only GiveGiftBag and PayGiftBox change anything; a paid box sets the key that
 * UnpaidGiftLevel looks at, so it is not offered again.
 */
#include "features/thanksgiving/thanks_rules.h"

#include <charconv>

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"

namespace orbwright::ThanksRules {

// Levels count from 1, so Entry(0), the case of no wins, is null like a level past the list. The
// pointer refers into the configuration's own list.
const ThanksLevelData* Entry(int level) {
    const std::vector<ThanksLevelData>& list = Config().awards.ThanksData.DataList;
    return level >= 1 && level <= std::ssize(list) ? &list[level - 1] : nullptr;
}

// In spite of the field's name the value is a count of wins: at 2, the next level is 3.
int LevelsWon() { return Player().NextLevelThanks.Value(); }

std::string Percent(int discount) { return fmt::format("{}%", discount); }

int BadgeIndex(int discount) {
    switch (discount) {
        case 10: return 3;
        case 40: return 2;
        case 70: return 1;
        default: return 0;
    }
}

// "$9.99" at 70 becomes 999 × 70 / 100 = 699, so "$6.99"; the division drops the rest. Text
// without a digit, and any price at 100, comes back unchanged.
std::string PriceAt(std::string_view fullPrice, int discount) {
    const auto digits = fullPrice.find_first_of("0123456789");
    if (digits == std::string_view::npos || discount == 100) return std::string(fullPrice);
    const std::string_view currency = fullPrice.substr(0, digits);
    const std::string_view number = fullPrice.substr(digits);
    const auto point = number.find('.');
    int whole = 0;
    int cents = 0;
    std::from_chars(number.data(), number.data() + std::min(point, number.size()), whole);
    if (point != std::string_view::npos) {
        const std::string_view fraction = number.substr(point + 1, 2);
        std::from_chars(fraction.data(), fraction.data() + fraction.size(), cents);
        // A single decimal means tenths: "4.5" is 50 cents, not 5.
        if (fraction.size() == 1) cents *= 10;
    }
    const long long scaled = (static_cast<long long>(whole) * 100 + cents) * discount / 100;
    return fmt::format("{}{}.{:02}", currency, scaled / 100, scaled % 100);
}

std::string StoreIdAt(std::string_view storeId, int discount) {
    // An id "pack" at 40 becomes "pack_40"; the full-price id has no suffix.
    return discount == 100 ? std::string(storeId) : fmt::format("{}_{}", storeId, discount);
}

void GiveGiftBag(const PurchaseItem& pack, int discount) {
    const AwardCfg* award = Config().awards.GetAwardCfg(pack.AwardId);
    // Without an award entry the coins are still given, with an empty item list.
    AwardSystem::Give(pack.CoinNum, award ? std::span(award->item) : std::span<const ItemModel>());
    if (discount == kLowestDiscount) Store().SetInt(kBoughtAtTenKey, TimeHelper::GetTimeDay());
}

bool IsPlayable(int level, int won) { return won + 1 >= level; }

int PulsingLevel(int won) { return std::clamp(won + 1, 1, kLevels); }

std::string GiftKey(int level) { return fmt::format("thanks_level_gift_{}", level); }

std::string StarsKey(int level) { return fmt::format("level_stars_thanks_{}", level); }

bool IsGiftOpened(int level) { return Store().GetInt(GiftKey(level)) != 0; }

std::optional<int> UnpaidGiftLevel() {
    // With no wins the loop does not run. Otherwise the lowest level with a bonus and no stored
    // key is returned.
    for (int level = 1; level <= LevelsWon(); ++level) {
        const ThanksLevelData* entry = Entry(level);
        if (entry && entry->Bonus > 0 && !IsGiftOpened(level)) return level;
    }
    return std::nullopt;
}

void PayGiftBox(int level) {
    const ThanksLevelData* entry = Entry(level);
    if (!entry || IsGiftOpened(level)) return;
    // The key is set before the event, since listeners read it to draw the box. It also makes a
    // second call for the same level pay nothing.
    Store().SetInt(GiftKey(level), 1);
    Player().AddCoins(entry->Bonus);
    EventManager::RaiseEvent(ThanksGift{level});
}

}  // namespace orbwright::ThanksRules
