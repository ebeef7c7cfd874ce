/*
 * Turns the items chosen before a level into bubbles and shots, and sells more of them. CarryItem
 * slots set `selected` on their CarryData; at the start of the level Carry reads that flag from
 * TempData's CarryList, rolls the die, makes the new bubbles out of sight, picks their targets and
 * swaps them in between the two flights of the dice. DeleteCarry later takes one of each chosen
 * item from the stock. New bubbles and targets are matched by index, so their order has to be kept
 * from CreateBubbles through to SwapIn.
 */
#include "city/carry_items.h"

#include <algorithm>

#include "bubbles/bubble.h"
#include "city/dice.h"
#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "framework/config/configuration.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/sound/sound_player.h"
#include "level/game_info.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/start_game_popup.h"
#include "map/level_screen.h"
#include "shooter/bubble_factory.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

// The order of AwardConfiguration.CarryList, and the item ids that count from 1.
enum class CarryIndex : std::uint8_t { MagicCube, ExtraBalls, TreasureChest };
// Carry and DeleteCarry compare the list's size with this before they index it by CarryIndex.
constexpr std::size_t kCarryCount = 3;
constexpr int IdOf(CarryIndex index) { return static_cast<int>(index) + 1; }

// A new bubble waits out of sight until its icon has landed.
constexpr Vec3 kParked{0, 10000, 0};

// The highest draw from 0 to 100 that still gives each face, from face 1 on.
constexpr std::array kSixFaces{40, 65, 80, 89, 96, 100};
constexpr std::array kFourFaces{45, 75, 90, 100};
constexpr std::array kThreeFaces{45, 80, 100};
constexpr int kHighestDraw = 100;

// lower_bound finds the first limit that is not below the draw, and its index plus one is the
// face. With kSixFaces a draw of 65 stops at index 1 and gives 2, while 66 stops at index 2 and
// gives 3. The limits must rise and the last must equal kHighestDraw, or a high draw would run
// past the end and give one face too many.
int Roll(std::span<const int> faces) {
    const int draw = Random().Range(0, kHighestDraw + 1);
    return static_cast<int>(std::ranges::lower_bound(faces, draw) - faces.begin()) + 1;
}

// An item counts only while it is both chosen and in stock. The list is indexed unchecked here, so
// Carry tests its size first.
bool Takes(std::span<const CarryData> list, CarryIndex index) {
    return list[static_cast<std::size_t>(index)].selected && Player().GetCarryItem(IdOf(index)) > 0;
}

// Carry and the popup's slots share this test, so a level that greys out the slots also skips the
// die.
bool ForbidsItems(const LevelInfo& levelInfo) {
    return levelInfo.Type == LevelType::PaintColor || levelInfo.IsShieldDragonSieve4Prop;
}

Ref<Bubble> Park(const TileInfo& tile) {
    Ref<Bubble> bubble = BubbleFactory::Instance()->CreateBubble(tile);
    if (!bubble) return {};
    bubble->Self().SetPosition(kParked);
    bubble->Self().SetScale(1);
    return bubble;
}

// The bubbles that the die makes, in the order of their icons; an empty entry is three added shots.
BubbleList CreateBubbles(std::span<const CarryData> list, int points, std::size_t sources) {
    BubbleList created;
    // The limit counts the bubbles of both items together. With 3 points and 4 sources, the cube
    // makes three bubbles and the chest only one.
    const auto makeUpTo = [&](const TileInfo& tile) {
        for (int i = 0; i < points && created.size() < sources; ++i) {
            // A bubble that could not be made is left out, because an empty entry in this list
            // would be taken for added shots.
            if (const Ref<Bubble> bubble = Park(tile)) created.push_back(bubble);
        }
    };
    if (Takes(list, CarryIndex::MagicCube)) makeUpTo(BoosterTileInfo{BoosterBubbleType::ColorBomb});
    // The kind is drawn once for the whole call, so all the chest's bubbles are alike.
    if (Takes(list, CarryIndex::TreasureChest)) makeUpTo(GamePropsUtility::ThreeRandomOne());
    // Shots replace no bubble, so the limit does not apply to them. They come last, which leaves
    // the first targets to the real bubbles.
    if (Takes(list, CarryIndex::ExtraBalls)) created.insert(created.end(), static_cast<std::size_t>(points), {});
    return created;
}

// One target always lies in the lowest row, where the player sees it first.
BubbleList ChooseTargets(BubbleList sources, const BubbleList& lowestRow, std::size_t wanted, bool single) {
    BubbleList targets;
    // `single` means one item with one point: its only target comes from the shuffle and may lie
    // anywhere among the sources.
    if (!single && !lowestRow.empty()) {
        const Ref<Bubble> first = Random().Pick(lowestRow);
        // Without this the shuffled rest could bring the same bubble a second time.
        std::erase(sources, first);
        targets.push_back(first);
    }
    Random().Shuffle(sources);
    for (const Ref<Bubble>& source : sources) {
        if (targets.size() >= wanted) break;
        targets.push_back(source);
    }
    return targets;
}

void SwapIn(Level& level, FxPool& fxPool, const BubbleList& created, const std::vector<UseRef<Bubble>>& targets) {
    for (std::size_t i = 0; i < created.size() && i < targets.size(); ++i) {
        const Ref<Bubble> target = targets[i].Get();
        // Passes over the entries for shots, targets whose use ended during the flight and targets
        // that are no longer on the board.
        if (!created[i] || !target || !level.Holds(*target)) continue;
        Bubble& bubble = *created[i];
        bubble.Row = target->Row;
        bubble.Column = target->Column;
        bubble.Self().SetPosition(target->Self().Position());
        bubble.Self().SetScale(1);
        // The target's row, column, position and cell are all read while it still stands; it is
        // destroyed only after the new bubble has taken the cell.
        level.Place(bubble, target->At());
        target->DestroyBubble();
        fxPool.CarryBubbleReplace->GetAt(bubble.Self().Position());
    }
}

}  // namespace

int GamePropsUtility::Random1() { return Roll(kSixFaces); }
int GamePropsUtility::Random2() { return Roll(kFourFaces); }
int GamePropsUtility::Random3() { return Roll(kThreeFaces); }

// More items roll a die with fewer faces, which bounds the product that Carry asks for: one item
// gives at most 1 x 6 = 6, two give 2 x 4 = 8 and three give 3 x 3 = 9. OnlyAddBubble lowers the
// top for a single item from 6 to 3.
int GamePropsUtility::RandomDicePoint(int carryNum) {
    switch (carryNum) {
        case 1: return TempData().OnlyAddBubble ? Random3() : Random1();
        case 2: return Random2();
        case 3: return Random3();
        default: return 0;
    }
}

TileInfo GamePropsUtility::ThreeRandomOne() {
    switch (Random().Range(1, 4)) {
        case 3: {
            static constexpr std::array kPaints{PaintType::Blue, PaintType::Green, PaintType::Red, PaintType::Yellow};
            return PaintInfo{Random().Pick(kPaints)};
        }
        case 2: return BoosterTileInfo{BoosterBubbleType::Horse};
        // A draw of 1 lands here.
        default: return BoosterTileInfo{BoosterBubbleType::Aircraft};
    }
}

Routine GamePropsUtility::Carry(Callback<> end, Ref<GameScreen> gameScreen, Ref<PlayerBubbles> playerBubbles,
                                std::shared_ptr<GameInfo> gameInfo, Ref<FxPool> fxPool) {
    co_await NextFrame();
    // The routine holds gameInfo itself, so this reference stays good across the waits below.
    Level& level = gameInfo->level;
    TempDataManager& temp = TempData();
    const std::span<CarryData> list = temp.CarryList;
    const int carryNum = temp.GetCarryNum();
    if (temp.EnterThanksLevel || ForbidsItems(gameInfo->levelInfo) || carryNum == 0) {
        // Each early way out has to call `end` itself before it leaves.
        end();
        co_return;
    }
    if (list.size() != kCarryCount) {
        LogError("The carry list holds {} items, not {}", list.size(), kCarryCount);
        end();
        co_return;
    }
    // A restart without the level-start popup keeps the roll.
    if (temp.DicePoints < 1) temp.DicePoints = RandomDicePoint(carryNum);
    const int points = temp.DicePoints;

    BubbleList lowestRow;
    // Two items at 3 points ask for six coloured bubbles. Fewer may come back, so the size of this
    // list, not the product, limits what is made.
    const BubbleList sources = ColorDealer::GetCurScreenColorBubbles(level, carryNum * points, lowestRow);
    const BubbleList created = CreateBubbles(list, points, sources.size());
    const BubbleList targets = ChooseTargets(sources, lowestRow, created.size(), carryNum * points == 1);
    // The board is locked meanwhile, but the targets are pooled: they are held by their use.
    const std::vector<UseRef<Bubble>> held(targets.begin(), targets.end());

    Dice& dice = *gameScreen->DiceSctipt;
    dice.SetDataAndShow(points, created, targets, *playerBubbles);
    dice.ReadyData();
    // The swap has to wait for the end of this flight, and the flight of the added shots starts
    // only after the swap.
    co_await dice.Start(dice.StartFlyBubble());
    SwapIn(level, *fxPool, created, held);
    co_await dice.Start(dice.StartFlyAddBubble());
    dice.Hide();
    // Otherwise the dice would go on holding handles to bubbles that were placed on the board or
    // destroyed.
    dice.BubbleList.clear();
    dice.TargetBubbleList.clear();
    end();
}

void GamePropsUtility::DeleteCarry() {
    TempDataManager& temp = TempData();
    if (temp.GetCarryNum() == 0) return;
    if (temp.CarryList.size() != kCarryCount) {
        LogError("The carry list holds {} items, not {}", temp.CarryList.size(), kCarryCount);
        return;
    }
    for (const CarryIndex index : {CarryIndex::MagicCube, CarryIndex::TreasureChest, CarryIndex::ExtraBalls}) {
        // SetCarryItem takes a change, not a total: -1 uses one up, while BuyCarryPopup adds a
        // whole pack. An item without stock is passed over, so its count cannot drop below zero.
        if (temp.CarryList[static_cast<std::size_t>(index)].selected && Player().GetCarryItem(IdOf(index)) > 0)
            Player().SetCarryItem(IdOf(index), -1);
    }
}

void CarryItem::Bind(Fields& fields) {
    fields.Required("bgSprite", bgSprite);
    fields.Required("selectSprite", selectSprite);
    fields.Required("bg", bg);
    fields.Required("icon", icon);
    fields.Required("lockIcon", lockIcon);
    fields.Required("Add", Add);
    fields.Required("Num", Num);
    fields.Required("NumText", NumText);
    fields.Required("Hook", Hook);
    fields.Required("lightIcon", lightIcon);
    fields.Required("grayIcon", grayIcon);
    fields.Handler("OnItemBtn", [this] { OnItemBtn(); });
    fields.Handler("OnBuyBtn", [this] { OnBuyBtn(); });
}

void CarryItem::OnCreate() {
    bg->sprite = bgSprite;
    for (const Ref<Image>& part : {icon, lockIcon, Add, Num, Hook}) part->Self().SetActive(false);
}

// The slot keeps pointers to the data, the popup and the level, so these must outlive its use. An
// earlier choice is cleared before RefreshUI(true), which then chooses the item again if it is
// owned, unlocked and allowed.
void CarryItem::Init(CarryData& data, StartGamePopup& popup, int id, const LevelInfo* level) {
    carryData = &data;
    ID = id;
    baseUi = &popup;
    levelInfo = level;
    data.selected = false;
    RefreshUI(true);
}

// Without level info the item counts as available.
bool CarryItem::IsUnavailable() const { return levelInfo != nullptr && ForbidsItems(*levelInfo); }
bool CarryItem::IsLocked() const { return Player().NextLevel.Value() < carryData->level; }

// Also reads the owned number anew, so it has to run after each change of the stock. The plain
// background goes into bgSprite, where SelectState finds it when the item is unchosen later.
void CarryItem::RefreshUI(bool init) {
    const bool gray = IsUnavailable();
    const StartGamePopup& popup = *baseUi;
    bgSprite = gray ? popup.grayBg : popup.lightBg;
    icon->sprite = gray ? grayIcon : lightIcon;
    lockIcon->sprite = gray ? popup.grayLock : popup.lightLock;
    Add->sprite = gray ? popup.grayAdd : popup.lightAdd;
    Num->sprite = gray ? popup.grayNum : popup.lightNum;
    Hook->sprite = popup.lightHook;
    bg->sprite = carryData->selected ? selectSprite : bgSprite;
    carryData->ownNum = Player().GetCarryItem(ID);
    // A locked slot shows only its lock and leaves before anything can choose the item.
    if (IsLocked()) {
        icon->Self().SetActive(false);
        lockIcon->Self().SetActive(true);
        return;
    }
    icon->Self().SetActive(true);
    lockIcon->Self().SetActive(false);
    NumText->Set(carryData->ownNum);
    const bool owned = carryData->ownNum > 0;
    Num->Self().SetActive(owned);
    Add->Self().SetActive(!owned);
    Hook->Self().SetActive(false);
    if (owned && init && !gray) {
        carryData->selected = true;
        SelectState(true);
    }
}

// Changes the pictures only; the caller sets carryData->selected. Hook, number and plus sign
// exclude one another.
void CarryItem::SelectState(bool selected) {
    // Unchosen, the slot shows what the player owns, or the way to buy some.
    const bool owned = carryData->ownNum > 0;
    Add->Self().SetActive(!selected && !owned);
    Num->Self().SetActive(!selected && owned);
    Hook->Self().SetActive(selected);
    bg->sprite = selected ? selectSprite : bgSprite;
}

void CarryItem::OnItemBtn() {
    if (IsUnavailable()) return baseUi->ShowLockTips("This level is unavailable");
    if (IsLocked()) return baseUi->ShowLockTips(carryData->tips);
    // OnBuyBtn sends owned items back here. The two tests on ownNum are exact opposites, so the
    // handlers cannot call each other endlessly.
    if (carryData->ownNum <= 0) return OnBuyBtn();
    carryData->selected = !carryData->selected;
    SelectState(carryData->selected);
}

void CarryItem::OnBuyBtn() {
    if (IsLocked()) return baseUi->ShowLockTips(carryData->tips);
    if (IsUnavailable()) return;
    if (carryData->ownNum > 0) return OnItemBtn();
    baseUi->ParentScreen->OpenPopup<BuyCarryPopup>(BuyCarryPopup::kName, [this](BuyCarryPopup& popup) {
        // The refresh after a purchase gets false, so a bought item is shown as owned but waits
        // for a tap to be chosen.
        popup.Init(*carryData, ID, {*this, [this](bool init) { RefreshUI(init); }});
    });
}

void BuyCarryPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("boosterIcons", boosterIcons);
    fields.Required("boosterAmountText", boosterAmountText);
    fields.Required("boosterDescriptionText", boosterDescriptionText);
    fields.Required("boosterPriceText", boosterPriceText);
    fields.Handler("OnBuyBtn", [this] { OnBuyBtn(); });
    fields.Handler("OnClosePop", [this] { OnClosePop(); });
}

void BuyCarryPopup::Init(const CarryData& data, int id, Callback<bool> callBack) {
    carryData = &data;
    ID = id;
    buyCallBack = std::move(callBack);
    boosterAmountText->Set(fmt::format("X{0}", data.buyTimes));
    boosterDescriptionText->Set(data.des);
    boosterPriceText->Set(data.coins);
    // Ids count from 1 and icons from 0: id 2 shows boosterIcons[1] and hides the rest.
    for (std::size_t i = 0; i < boosterIcons.size(); ++i) boosterIcons[i]->SetActive(static_cast<int>(i) + 1 == id);
}

void BuyCarryPopup::OnBuyBtn() {
    // Closing already: a second tap must not pay twice.
    if (IsClosing() || carryData == nullptr) return;
    if (Player().GetCoins() < carryData->coins) {
        // Only on the level screen does a lack of coins lead to the coin shop; elsewhere the tap
        // has no effect.
        if (ParentScreen.As<LevelScreen>()) ParentScreen->OpenPopup("Popups/BuyCoinsPopup");
        return;
    }
    Player().SpendCoins(carryData->coins);
    // The stock must grow before the callback runs, because the slot's refresh reads the new
    // number from the player.
    Player().SetCarryItem(ID, carryData->buyTimes);
    SoundPlayer::PlaySoundFx("CoinsPopButton");
    buyCallBack(false);
    Close(kCloseState);
}

void RegisterCarryItems(ComponentRegistry& registry) {
    registry.Add<CarryItem>();
    registry.Add<BuyCarryPopup>();
    RegisterDice(registry);
}

}  // namespace orbwright
