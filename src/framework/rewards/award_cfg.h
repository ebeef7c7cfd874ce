// A reward: some coins and some lines of items.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace orbwright {

struct ItemModel {
    std::string ItemID;
    int ItemNum = 0;

    void Read(const Json& json);
};

struct AwardCfg {
    // For designers.
    std::string desc;
    int id = 0;
    int CoinNum = 0;
    std::vector<ItemModel> item;

    // Whether it shows as one kind of thing.
    bool IsSingle() const { return item.size() + (CoinNum > 0 ? 1 : 0) < 2; }
    void Read(const Json& json);
};

struct ItemIcon {
    std::string ItemID;
    Sprite sprite;

    void Read(const Json& json);
    void Bind(Fields& fields);
};

// The first entry stands in for an id that the list lacks.
Sprite FindItemIcon(const std::vector<ItemIcon>& icons, std::string_view itemID);

}  // namespace orbwright
