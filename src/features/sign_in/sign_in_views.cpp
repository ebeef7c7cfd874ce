/*
 * Draws the parts of the calendar from the data that the popup hands them, and runs the calendar's
 * button on the hub. A day button is told its state, while a box node looks up its own paid mark
 * and can be refreshed after a payment. The hub's button follows RedPointEvent while it is enabled
 * and opens the popup on the current hub.
 */
#include "features/sign_in/sign_in_views.h"

#include "engine/engine.h"
#include "features/sign_in/signin_pop.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/item_key.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

constexpr float kLoopDelay = 1;
constexpr std::string_view kLoopState = "DX_SigninPop_Btn_loop";

// Takes two exact ids, whereas SignInRecord::IsCoinLine takes an id that merely contains "coins".
bool IsCoins(std::string_view itemID) { return itemID == ItemKey::kCoins || itemID == ItemKey::kCoinPicture; }

// Coins show as a sum, anything else as a count.
std::string DayRewardText(const ItemModel& line) {
    // 50 coins read "50", and two of another item read "x2".
    return fmt::format("{}{}", IsCoins(line.ItemID) ? "" : "x", line.ItemNum);
}

void ShowLine(const ItemModel& line, Image& icon, Text& number) {
    icon.sprite = TempDataManager::GetItemIcon(line.ItemID);
    number.Set(DayRewardText(line));
}

}  // namespace

void SignBtnItem::Bind(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("hook", hook);
    fields.Required("day", day);
    fields.Required("Icon", Icon);
    fields.Required("IconNum", IconNum);
    fields.Optional("Icon1", Icon1);
    fields.Optional("IconNum1", IconNum1);
    fields.Required("canClickEffect", canClickEffect);
    fields.Required("gotSprite", gotSprite);
    fields.Required("canGotSprite", canGotSprite);
    fields.Required("animator", animator);
}

void SignBtnItem::InitUI(const ItemModel& line) {
    curData = line;
    ShowLine(line, *Icon, *IconNum);
}

void SignBtnItem::InitTwoUI(const ItemModel& line) {
    curTwoData = line;
    // The second icon and number are optional fields. A button that lacks either keeps the data
    // and draws nothing for it.
    if (Icon1 && IconNum1) ShowLine(line, *Icon1, *IconNum1);
}

void SignBtnItem::SetState(SignInRecord::DayState state) {
    using enum SignInRecord::DayState;
    // A loop still waiting from an earlier claimable look would otherwise start on a button that
    // has been claimed within that second.
    loopDelay.Stop();
    switch (state) {
        case Claimed:
            btn->sprite = gotSprite;
            hook->SetActive(true);
            day->SetActive(false);
            canClickEffect->SetActive(false);
            break;
        case Claimable:
            btn->sprite = canGotSprite;
            hook->SetActive(false);
            day->SetActive(false);
            canClickEffect->SetActive(true);
            // The popup plays the button's opening state half a second after it sets this look, so
            // the loop comes in later than that.
            loopDelay = After(kLoopDelay, [this] { animator->Play(kLoopState); });
            break;
        case Locked:
            hook->SetActive(false);
            day->SetActive(true);
            canClickEffect->SetActive(false);
            break;
    }
}

void SignBoxNode::Bind(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("openIcon", openIcon);
    fields.Required("hook", hook);
    fields.Required("num", num);
}

void SignBoxNode::SetUI(const SignAwardCfg& cfg) {
    // The node keeps the box so that SetAwardState can run again without it, and so that the popup
    // can find the node by signNum.
    signData = cfg;
    num->Set(cfg.signNum);
    SetAwardState();
}

void SignBoxNode::SetAwardState() const {
    const bool isOpen = SignInRecord::IsBoxPaid(signData);
    icon->SetActive(!isOpen);
    num->Self().SetActive(!isOpen);
    openIcon->SetActive(isOpen);
    hook->SetActive(isOpen);
}

void SignBoxTips::Bind(Fields& fields) {
    fields.Required("nodeList", nodeList);
    fields.Required("iconList", iconList);
    fields.Required("numList", numList);
    fields.Optional("tipsTail", tipsTail);
}

void SignBoxTips::SetData(const SignAwardCfg& cfg) const {
    for (std::size_t i = 0; i < nodeList.size(); ++i) {
        // A slot needs a line, an icon and a number, and is hidden if one of them is missing.
        // Lines beyond the last slot are not shown.
        const bool shown = i < cfg.item.size() && i < iconList.size() && i < numList.size();
        nodeList[i]->SetActive(shown);
        if (!shown) continue;
        const ItemModel& line = cfg.item[i];
        iconList[i]->sprite = TempDataManager::GetItemIcon(line.ItemID);
        numList[i]->Set(fmt::format("{}{}", SignInRecord::IsCoinLine(line.ItemID) ? "+" : "x", line.ItemNum));
    }
}

void SignBoxTips::PointAt(float localX) const {
    // The tail stays on the bubble's straight edge, clear of its rounded corners.
    constexpr float kCornerRoom = 50;
    if (!tipsTail) return;
    // For a bubble 300 wide the reach is 100, so a box 150 to the right of the bubble's position
    // puts the tail at 100. The bubble must be at least 100 wide, since std::clamp needs a lower
    // bound that is not above the upper one.
    const float reach = Self().Size().x / 2 - kCornerRoom;
    const Vec3 at = tipsTail->LocalPosition();
    tipsTail->SetLocalPosition({std::clamp(localX - Self().LocalPosition().x, -reach, reach), at.y, at.z});
}

void SignNode::Bind(Fields& fields) {
    fields.Required("redPoint", redPoint);
    fields.Handler("OnButtonClick", [this] { OnButtonClick(); });
}

void SignNode::OnEnable() { EventManager::RegisterListener<RedPointEvent>(*this); }

void SignNode::OnDisable() { EventManager::UnregisterListener<RedPointEvent>(*this); }

void SignNode::RefreshRedPoint() const { redPoint->SetActive(!SignInRecord::IsSignedToday()); }

void SignNode::OnButtonClick() const {
    LogDebug("点击了 SignNode");
    const Ref<LevelScreen> hub = LevelScreen::Current();
    // The popup needs a hub to open on, so without one the tap is only logged.
    if (!hub) return LogDebug("LevelScreen 为空！ 无法打开RankPopup界面");
    hub->OpenPopup(SigninPop::kName);
}

}  // namespace orbwright
