/*
 * Pays a box's award and then plays it out as a show. Grant does all the paying and notes what to
 * display; OnStart picks the look of the box, lays out the rewards and starts the flight, after
 * which Next appears. Next leads through an ad to Collect, which flies either the coins or one
 * item into a counter and then closes. Grant needs the pictures loaded in OnCreate and must run
 * before OnStart, which reads its results. A reward's key is its place in kShownIds, and the
 * picture and size lists use that same order.
 */
#include "levelscreen/popups/goal_box_popup.h"

#include "engine/engine.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"
#include "framework/sound/sound_player.h"
#include "services/ads/ads_system.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

// The ids of the rewards that have a picture, by key.
constexpr std::array kShownIds{ItemKey::num_boosters_0, ItemKey::num_boosters_1, ItemKey::num_boosters_2,
                               ItemKey::num_boosters_3, ItemKey::kCoinPicture,   ItemKey::kCarryItems[0],
                               ItemKey::kCarryItems[1], ItemKey::kCarryItems[2]};
// The place of kCoinPicture in kShownIds; the two must change together.
constexpr std::size_t kCoinKey = 4;

// Further rewards are paid all the same but get no place on the screen.
constexpr std::size_t kMostShown = 4;
// By the number of rewards.
constexpr std::array<std::array<float, kMostShown>, kMostShown> kRewardX{
    {{9}, {-150, 150}, {-250, 9, 250}, {-405, -125, 125, 405}}};
constexpr float kRewardY = 625;
constexpr Vec2 kBoxPlace{130, -302};

constexpr float kDimAlpha = 0.859375F;
constexpr float kSurpriseFlightSeconds = 0.35F;
constexpr float kWindUpSeconds = 0.16F;
constexpr float kFlightSeconds = 0.41F;
constexpr float kOpeningSeconds = 0.7F;
constexpr float kCollectSeconds = 0.4F;
constexpr float kLandedScale = 0.55F;
constexpr float kBurstSeconds = 0.2F;
constexpr float kBounceScale = 0.95F;
constexpr float kBounceSeconds = 0.1F;
constexpr float kCloseDelay = 1;

// An id without a picture gives kShownIds.size(), one past the last valid key, so check for it
// before indexing.
std::size_t KeyOf(std::string_view itemID) { return std::ranges::find(kShownIds, itemID) - kShownIds.begin(); }

}  // namespace

void GoalBoxPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    constexpr std::array<std::array<std::string_view, 4>, 3> kDisplayFields{{
        {"showItemList", "showImageList", "animAnimator", "flyObj1"},
        {"showItemList2", "showImageList2", "animAnimator2", "flyObj2"},
        {"showItemList3", "showImageList3", "animAnimator3", "flyObj3"},
    }};
    // Set i belongs to look i, because Look() indexes this array with the value of the enum.
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const auto& [items, images, setAnimator, flyObj] = kDisplayFields[i];
        fields.Required(items, displays[i].items);
        fields.Required(images, displays[i].images);
        fields.Required(setAnimator, displays[i].animator);
        fields.Required(flyObj, displays[i].flyObj);
    }
    fields.Required("flyGoList", flyGoList);
    fields.Required("flySurpriseList", flySurpriseList);
    fields.Required("openGoList", openGoList);
    fields.Required("surpriseAnimController", surpriseAnimController);
    fields.Required("spritsize", spritsize);
    fields.Required("bg", bg);
    fields.Required("nextBtn", nextBtn);
    fields.Required("CoinWidget", CoinWidget);
    fields.Required("ItemWidget", ItemWidget);
    fields.Required("ItemWidgetIcon", ItemWidgetIcon);
    fields.Required("ItemWidgetNum", ItemWidgetNum);
    fields.Required("Gold_coin_Fall_pool", Gold_coin_Fall_pool);
    fields.Required("coinAdd", coinAdd);
    fields.Required("coinAddNum", coinAddNum);
    fields.Handler("OnNextBtn", [this] { OnNextBtn(); });
}

void GoalBoxPopup::OnCreate() {
    // Pushed in the order of kShownIds, so that a key finds its picture. The coin entry fetches
    // its icon under the coins' own id.
    for (const std::string_view id : kShownIds)
        spriteList.push_back(TempDataManager::GetItemIcon(id == ItemKey::kCoinPicture ? ItemKey::kCoins : id));
}

void GoalBoxPopup::Grant(AwardCfg award) {
    cfg = std::move(award);
    for (const ItemModel& line : cfg.item) {
        const std::size_t key = KeyOf(line.ItemID);
        // Lines without a picture are paid below but not shown. Coins are shown from CoinNum
        // instead.
        if (key == kShownIds.size() || key == kCoinKey) continue;
        NoteReward(key, line.ItemNum);
        itemid = line.ItemID;
        ItemWidgetIcon->sprite = spriteList[key];
        // Read before the award is given, so the counter shows the old stock until the item lands
        // in it. With several items, the last one that has a picture gets the counter.
        ItemWidgetNum->Set(AwardSystem::StockOf(itemid));
    }
    if (cfg.CoinNum > 0) {
        coinAddNum->Set(fmt::format("+{}", cfg.CoinNum));
        NoteReward(kCoinKey, cfg.CoinNum);
    }
    // Items first, then the purse is read, then the coins are given, so coinsBefore leaves out
    // just CoinNum. With 500 coins and an award of 40, the counter starts at 500 while the player
    // already owns 540.
    AwardSystem::Give(0, cfg.item);
    coinsBefore = Player().GetCoins();
    AwardSystem::Give(cfg.CoinNum, {});
}

// Lines for the same item share one entry: 1 and then 2 of it show as a single "x3". The sum
// saturates rather than overflows.
void GoalBoxPopup::NoteReward(std::size_t key, int count) {
    const auto known = std::ranges::find(_ItemGetDic, key, &Reward::key);
    if (known == _ItemGetDic.end()) return _ItemGetDic.push_back({key, count});
    known->count = SaturatingAdd(known->count, count);
}

void GoalBoxPopup::OnStart() {
    // Comes first, because the layout and the flight both index their lists by this look.
    _type = ChooseLook();
    if (boxType != BoxType::None && !itemid.empty()) TempData().ItemIcon = ItemWidgetIcon->sprite;
    LayOutRewards();
    Start(FlyInAndOpen());
}

// A treasure box has its own look, whatever it holds. Otherwise a box with coins is White unless
// it is a goal box, and the rest are yellow.
SurproseBoxType GoalBoxPopup::ChooseLook() const {
    switch (boxType) {
        case BoxType::WoodBox: return SurproseBoxType::Wood;
        case BoxType::SilverBox: return SurproseBoxType::White;
        case BoxType::GoldBox: return SurproseBoxType::yellow;
        case BoxType::None: break;
    }
    return playBoxType != PlayBoxType::Goal && cfg.CoinNum > 0 ? SurproseBoxType::White : SurproseBoxType::yellow;
}

void GoalBoxPopup::LayOutRewards() const {
    const DisplaySet& display = displays[Look()];
    // With no rewards the loop does not run, so shown - 1 below cannot wrap around. Three rewards
    // use row 2 of the table and stand at -250, 9 and 250.
    const std::size_t shown = std::min(_ItemGetDic.size(), kMostShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto [key, count] = _ItemGetDic[i];
        const Ref<Object> entry = display.items.at(i);
        entry->SetActive(true);
        entry->SetAnchoredPosition({kRewardX[shown - 1][i], kRewardY});
        entry->GetInChildren<Text>(Search::All)->Set(fmt::format("x{}", count));
        display.images.at(i)->sprite = spriteList[key];
        display.images[i]->Self().SetSize(spritsize.at(key));
    }
}

// A goal box is the chest that the player has seen on the map.
void GoalBoxPopup::ShowBox(const Ref<Object>& box) const {
    box->SetActive(true);
    if (playBoxType == PlayBoxType::Goal) box->Child(0)->Get<Animator>()->Play("Chest");
}

Routine GoalBoxPopup::FlyInAndOpen() {
    const bool isSurprise = playBoxType == PlayBoxType::Surprise;
    const Ref<Object> box = (isSurprise ? flySurpriseList : flyGoList).at(Look());
    // A surprise box sets off at once and lands after 0.35 seconds. The others wait 0.16 and fly
    // 0.41, landing after 0.57.
    const float windUp = isSurprise ? 0 : kWindUpSeconds;
    const float flight = isSurprise ? kSurpriseFlightSeconds : kFlightSeconds;
    SoundPlayer::PlaySoundFx("FlyBox");
    box->SetPosition(Vec2(flyStartPos));
    ShowBox(box);
    if (isSurprise) box->Child(0)->Get<Animator>()->Play(surpriseAnimController);
    // Lasts through wind-up and flight together, so the background is fully dimmed just as the box
    // lands.
    TweenFade(*this, bg, kDimAlpha, windUp + flight);
    TweenAnchoredMove(*this, box, kBoxPlace, flight).SetDelay(windUp);
    co_await Seconds(windUp + flight);

    box->SetActive(false);
    ShowBox(openGoList.at(Look()));
    SoundPlayer::PlaySoundFx("OpenBox");
    co_await Seconds(kOpeningSeconds);

    // Next stays hidden until the box has opened, so collecting cannot begin in the middle of the
    // flight.
    nextBtn->SetActive(true);
    // One counter at most: coins take precedence, and the item counter shows when the award has
    // none.
    ItemWidget->SetActive(cfg.CoinNum <= 0 && !itemid.empty());
    if (cfg.CoinNum <= 0) co_return;
    CoinWidget->Self().SetActive(true);
    // The coins are the player's already, but have not been seen to arrive.
    CoinWidget->OnCoinsChanged(coinsBefore);
}

void GoalBoxPopup::OnNextBtn() {
    // Collects whether or not an ad was shown.
    AdsSystem::PlayRandomAds({*this, [this](bool /*shown*/) { Collect(); }});
}

void GoalBoxPopup::Collect() {
    // Next can be pressed again before it has faded, and a second pass would fly the rewards and
    // close the popup twice.
    if (std::exchange(m_isClick, true)) return;
    const DisplaySet& display = displays[Look()];
    // A running animator could write over the fades that follow.
    display.animator->SetEnabled(false);
    for (const Ref<Object>& entry : display.items) {
        entry->Child(1)->SetActive(false);
        TweenAlpha(*this, entry, 0, kCollectSeconds);
    }
    TweenAlpha(*this, nextBtn, 0, kCollectSeconds);
    // The coin path closes when the coins have landed. The other closes after a fixed second,
    // which leaves room for the item's flight and bounce, about 0.6 seconds in all.
    if (cfg.CoinNum > 0) return FlyCoins();
    if (!itemid.empty()) Start(FlyItem());
    After(kCloseDelay, [this] { Finish(); });
}

Routine GoalBoxPopup::FlyItem() {
    co_await NextFrame();
    const DisplaySet& display = displays[Look()];
    // An item beyond the fourth reward has no entry of its own, so it flies from the last one:
    // place 4 becomes 3.
    const std::size_t place = std::ranges::find(_ItemGetDic, KeyOf(itemid), &Reward::key) - _ItemGetDic.begin();
    const Ref<Object> entry = display.items.at(std::min(place, kMostShown - 1));
    const Ref<Object> flying = display.flyObj->Self();
    // The flying copy takes over from the entry, starting at the same position.
    entry->SetActive(false);
    display.flyObj->sprite = ItemWidgetIcon->sprite;
    flying->SetActive(true);
    flying->SetPosition(entry->Position());
    TweenMove(*this, flying, ItemWidgetIcon->Self().Position(), kCollectSeconds).SetEase(Ease::Linear);
    TweenScale(*this, flying, kLandedScale, kCollectSeconds).SetEase(Ease::Linear).OnComplete([this, flying] {
        flying->SetActive(false);
        LandItem();
    });
}

void GoalBoxPopup::LandItem() {
    Gold_coin_Fall_pool->GetAtFor(*this, ItemWidgetIcon->Self().Position(), kBurstSeconds);
    // The bounce runs from full size to 0.95 and back.
    ItemWidget->SetScale(1);
    TweenScale(*this, ItemWidget, kBounceScale, kBounceSeconds).SetEase(Ease::Linear).OnComplete([this] {
        TweenScale(*this, ItemWidget, 1, kBounceSeconds).SetEase(Ease::Linear);
        // Changes at the smallest point of the bounce. The stock already includes the award, so
        // this shows the new total.
        ItemWidgetNum->Set(AwardSystem::StockOf(itemid));
    });
}

void GoalBoxPopup::FlyCoins() {
    DoOut();
    // Set before the effect starts, so that its end cannot be missed; the popup closes through
    // this callback.
    CoinWidget->FlyEndAction = {*this, [this] { After(kCloseDelay, [this] { Finish(); }); }};
    CoinWidget->AddCoinEffectCall(cfg.CoinNum, coinsBefore);
}

void GoalBoxPopup::DoOut() {
    coinAdd->SetActive(true);
    m_tweener = coinRise.Play(*this, coinAdd);
}

void GoalBoxPopup::Finish() {
    Close();
    OnCloseCall.CallOnce();
}

}  // namespace orbwright
