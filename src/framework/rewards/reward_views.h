// How rewards are shown: one line as a picture with a count, or several springing out of a chest.
#pragma once

#include "framework/popups/popup.h"
#include "framework/rewards/award_cfg.h"

namespace orbwright {

class UIItemIcon : public Component {
public:
    void Bind(Fields& fields) override;

    void SetView(const ItemModel& line) { SetView(line.ItemID, line.ItemNum); }
    void SetView(std::string_view itemID, int num);
    void SetCount(std::string_view itemID, int num);
    void SetCoin(int count);
    Sprite GetItemSprite(std::string_view itemID) const;

private:
    // Without any, the configuration's pictures.
    std::vector<ItemIcon> m_Icons;
    Ref<Text> m_TextNum;
    Ref<Image> m_Icon;
};

class ShowAwardTips : public Popup {
public:
    void Bind(Fields& fields) override;

    void SetIcons(const std::vector<ItemModel>& lines);
    // Opens the chest for that many lines, and closes the popup a little later.
    void SetAnimatorType(int typeNum);

private:
    std::vector<Ref<Image>> iconList;
    Ref<Object> all;
};

}  // namespace orbwright
