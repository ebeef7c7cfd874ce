/*
 * Turns item ids and counts into what the player sees. An icon takes its picture from its own
 * list, or from the configuration's when it has none, and coins go the same way under an id that
 * only pictures use. The chest popup gets its pictures and its number of lines in separate calls,
 * and the second call also starts its closing.
 */
#include "framework/rewards/reward_views.h"

#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/item_key.h"
#include "framework/sound/sound_player.h"

namespace orbwright {

void UIItemIcon::Bind(Fields& fields) {
    fields.Records("Icon", m_Icons);
    fields.Optional("m_TextNum", m_TextNum);
    fields.Required("m_Icon", m_Icon);
}

void UIItemIcon::SetView(std::string_view itemID, int num) {
    SetCount(itemID, num);
    m_Icon->sprite = GetItemSprite(itemID);
}

void UIItemIcon::SetCount(std::string_view itemID, int num) {
    // An item with 5 shows as "X5", the coin picture with 5 as "5". The stored coin counter's id,
    // kCoins, is a different one and keeps the "X".
    if (m_TextNum) m_TextNum->Set(fmt::format("{}{}", itemID == ItemKey::kCoinPicture ? "" : "X", num));
}

void UIItemIcon::SetCoin(int count) { SetView(ItemKey::kCoinPicture, count); }

Sprite UIItemIcon::GetItemSprite(std::string_view itemID) const {
    return FindItemIcon(m_Icons.empty() ? Config().awards.ItemIconList : m_Icons, itemID);
}

void ShowAwardTips::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("iconList", iconList);
    fields.Required("all", all);
}

void ShowAwardTips::SetIcons(const std::vector<ItemModel>& lines) {
    // Lines beyond the last image are not shown, and images beyond the last line keep the sprite
    // they had.
    for (std::size_t i = 0; i < std::min(lines.size(), iconList.size()); ++i)
        iconList[i]->sprite = TempDataManager::GetItemIcon(lines[i].ItemID);
}

void ShowAwardTips::SetAnimatorType(int typeNum) {
    constexpr int kFewestLines = 2;
    constexpr int kMostLines = 6;
    constexpr float kShownSeconds = 2;
    // There are clips for 2 to 6 lines. With 1 or 7 no clip is started here, but the sound and the
    // timed closing still follow.
    if (typeNum >= kFewestLines && typeNum <= kMostLines)
        all->Get<Animator>()->Play(fmt::format("Treasure_chest_all_{}", typeNum));
    SoundPlayer::PlaySoundFx("OpenBox");
    After(kShownSeconds, [this] { Close(); });
}

}  // namespace orbwright
