/*
 * Reads rewards and item icons from the configuration and checks the values as they come in, so
 * that a bad item or amount is reported under its own field.
 */
#include "framework/rewards/award_cfg.h"

#include "engine/core/json.h"
#include "engine/scene/fields.h"
#include "framework/rewards/item_key.h"

namespace orbwright {

void ItemModel::Read(const Json& json) {
    json.Read("ItemID", ItemID);
    json.Read("ItemNum", ItemNum);
    // Stock is kept under the item's id, so a misspelt one would fill a key that no one reads.
    json.Expect(std::ranges::count(ItemKey::kAll, ItemID) == 1, "ItemID", OneOf(ItemKey::kAll));
    json.Expect(ItemNum > 0, "ItemNum", "a number above 0");
}

void AwardCfg::Read(const Json& json) {
    json.Read("desc", desc);
    json.Read("id", id);
    json.Read("CoinNum", CoinNum);
    json.Read("item", item);
    json.Expect(CoinNum >= 0, "CoinNum", "0 or more");
}

void ItemIcon::Read(const Json& json) {
    ItemID = json["ItemID"].As<std::string>();
    sprite = json["sprite"].As<Sprite>();
}

void ItemIcon::Bind(Fields& fields) {
    fields.Required("ItemID", ItemID);
    fields.Required("sprite", sprite);
}

// Needs at least one icon, as at(0) throws on an empty list.
Sprite FindItemIcon(const std::vector<ItemIcon>& icons, std::string_view itemID) {
    const auto match = std::ranges::find(icons, itemID, &ItemIcon::ItemID);
    return (match != icons.end() ? *match : icons.at(0)).sprite;
}

}  // namespace orbwright
