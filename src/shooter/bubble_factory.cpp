/*
 * Turns tile descriptions into live bubbles taken from pools, and limits what the launcher may
 * deal. Requests for colours, boosters and random tiles build a tile and end in CreateBubble,
 * which takes an object from bubblePool and sets up its cover, ghost or cooking data.
 * PostLevelInitialize must run once the board is filled, because it collects
 * ShootingColorBubblePrefabs from it, and CreateRandomColorBubble checks the dealer's colour
 * against that list. Each scene load returns the pooled bubbles that are out.
 */
#include "shooter/bubble_factory.h"

#include "bubbles/blockers.h"
#include "bubbles/special_level_bubbles.h"
#include "combos/fx_pool.h"
#include "engine/core/device/store.h"
#include "engine/scene/scenes.h"
#include "framework/dates.h"
#include "level/diffculty.h"
#include "level/level_utils.h"

namespace orbwright {
namespace {

using enum ColorBubbleType;

constexpr std::string_view kColorCountKey = "num_available_colors";
constexpr int kRecoloredSide = 5;

// A pooled bubble keeps the scale of its last use, such as the smaller one of a waiting launcher
// bubble, so it is set back to 1 here. A tile without a pool gives an empty reference.
Ref<Bubble> TakeFrom(const Ref<ObjectPool>& pool) {
    if (!pool) return {};
    const Ref<Object> object = pool->GetAt(Vec3(0));
    object->SetScale(1);
    return object->Get<Bubble>();
}

}  // namespace

void BubbleFactory::OnCreate() {
    Self().KeepAcrossScenes();
    Self().EndWaitsBelowWithScene();
    bubblePool = Object::Create("BubblePool", Self())->Add<BubblePool>();
    Scenes().onLoaded.Connect(*this, [this](const std::string&) { OnSceneChange(); });
}

void BubbleFactory::OnQuit() { Store().SetInt(kOutTimeKey, TimeHelper::GetTimeSecond()); }

void BubbleFactory::PreLevelInitialize(LevelInfo& levelInfo) {
    m_levelNumber = levelInfo.Number;
    // Colours already stored are kept, so the shuffle runs only while the count key is absent. It
    // reorders levelInfo.AvailableColors itself, which is why levelInfo is not const.
    if (!Store().HasKey(kColorCountKey)) StoreDealtColors(levelInfo.AvailableColors);
    for (const Ref<ObjectPool>& pool : FxPool::Instance()->Self().GetAllInChildren<ObjectPool>()) pool->Initialize();
}

void BubbleFactory::StoreDealtColors(std::vector<ColorBubbleType>& colors) {
    ListShuffle::Shuffle(colors);
    Store().SetInt(kColorCountKey, static_cast<int>(colors.size()));
    for (int index = 0; const ColorBubbleType color : colors)
        Store().SetInt(fmt::format("available_colors_{0}", index++), static_cast<int>(color));
}

// Keeps each dealt colour once, in the order in which the board first shows it. Colours outside
// kDealtColors never reach the launcher's list.
void BubbleFactory::PostLevelInitialize(const Level& level) {
    ShootingColorBubblePrefabs.clear();
    for (const Ref<Bubble>& bubble : level.Bubbles()) {
        const ColorBubble* colored = bubble->AsColor();
        if (colored != nullptr && std::ranges::count(kDealtColors, colored->Type) > 0 &&
            std::ranges::count(ShootingColorBubblePrefabs, colored->Type) == 0)
            ShootingColorBubblePrefabs.push_back(colored->Type);
    }
}

Ref<Bubble> BubbleFactory::CreateBubble(const TileInfo& tile) const {
    const Ref<Bubble> bubble = TakeFrom(bubblePool->PoolOf(tile));
    if (ColorBubble* colored = bubble ? bubble->AsColor() : nullptr) {
        // A recycled bubble may still carry a cover, so that goes back before the tile's own cover
        // is added.
        colored->ReturnCoverGo();
        if (TileCover(tile) != CoverType::None) AddCover(*colored, TileCover(tile));
    }
    if (const Ref<GhostBubble> ghost = bubble.As<GhostBubble>()) {
        GhostBubbleManager::GetInstanse().Add(*ghost);
        ghost->SetGhostBubbleType(true);
    }
    if (const auto* cooking = std::get_if<CookingBubbleTileInfo>(&tile)) {
        if (const auto ingredient = bubble.As<CookingBubble>()) ingredient->InitData(cooking->Type);
    }
    return bubble;
}

void BubbleFactory::AddCover(ColorBubble& bubble, CoverType type) const {
    bubble.Cover(type, *bubblePool->GetCoverPool(type)->GetObject());
}

// The random tile is resolved to a definite colour first and then takes the normal path, so covers
// and the other set-up apply to it too.
Ref<Bubble> BubbleFactory::CreateRandomBubble(const RandomBubbleTileInfo& tile, const Level& level, Cell cell, float p,
                                              std::span<const ColorBubbleType> randomRange) const {
    return CreateBubble(Resolved(tile, LevelUtils::CalculateRandomColor(level, cell, p, randomRange)));
}

Ref<Bubble> BubbleFactory::CreateBoosterBubble(BoosterBubbleType type, Cell cell, Vec3 position) const {
    Ref<Bubble> bubble = CreateBoosterBubble(type);
    if (!bubble) return {};
    bubble->Row = cell.row;
    bubble->Column = cell.column;
    bubble->Self().SetPosition(position);
    return bubble;
}

// These boosters have no tile, so they come straight from their pool and skip the set-up in
// CreateBubble.
Ref<Bubble> BubbleFactory::CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type) const {
    return TakeFrom(bubblePool->GetPurchasableBoosterPool(type));
}

Ref<Bubble> BubbleFactory::GetBeatBossBubble(const LevelInfo& levelInfo, Cell cell) const {
    float total = 0;
    for (const auto& entry : levelInfo._beatBossRefreshBubble) total += entry._weight;
    // Each weight is a stretch of the range from 0 to total. With weights 2 and 3, a draw of 2.5
    // leaves 0.5 after the first entry and -2.5 after the second, so the second is chosen. An
    // empty list gives no bubble.
    float left = Random().Range(0.0F, total);
    for (const auto& entry : levelInfo._beatBossRefreshBubble) {
        left -= entry._weight;
        if (left > 0) continue;
        const Ref<Bubble> bubble = CreateBubble(entry._tile);
        if (bubble) std::tie(bubble->Row, bubble->Column) = std::pair(cell.row, cell.column);
        return bubble;
    }
    return {};
}

// Asks for a colour without recording it, so the dealer's memory of recent colours is unchanged.
std::optional<ColorBubbleType> BubbleFactory::CaculateNeedColor() const {
    return ColorDealer::CaculateNeedColor(GameInfo::Current().level, m_levelNumber);
}

Ref<Bubble> BubbleFactory::CreateRandomColorBubble() {
    const auto color = dealer.Deal(GameInfo::Current().level, m_levelNumber);
    if (ShootingColorBubblePrefabs.empty()) return CreateRandomColorBubbleR();
    // An empty colour equals no entry of the list, so it takes the front colour like one that is
    // not listed. That also means color is dereferenced only when it holds a value.
    return CreateColorBubble(
        std::ranges::count(ShootingColorBubblePrefabs, color) > 0 ? *color : ShootingColorBubblePrefabs.front());
}

// Reached when the list is empty, as after Reset or on a board without dealt colours. The launcher
// still gets a bubble.
Ref<Bubble> BubbleFactory::CreateRandomColorBubbleR() const {
    LogError("shound not be happen ");
    return CreateColorBubble(Blue);
}

Ref<Bubble> BubbleFactory::CreateRandomColorBubbleRWin() const {
    return CreateColorBubble(Random().Pick(kRandomizedColors));
}

// The new bubble is made first, so a tile that makes none leaves the old one in place. Position
// and cell are read from the old bubble before it is destroyed.
void BubbleFactory::Replace(Bubble& old, const TileInfo& tile) const {
    const Ref<Bubble> bubble = CreateBubble(tile);
    if (!bubble) return;
    bubble->Self().SetPosition(old.Self().Position());
    GameInfo::Current().level.Place(*bubble, old.At());
    old.DestroyBubble();
}

void BubbleFactory::Hatch(const TileInfo& tile, Bubble& old) const {
    Replace(old, tile);
    old.ShowExplosionFx(*FxPool::Instance());
}

Vec3 BubbleFactory::ChangeBubbleColor5() const {
    const Level& level = GameInfo::Current().level;
    const int start = ColorDealer::CaculateStartIndex(level);
    const int side = Random().Range(1, 3);
    LogDebug("随机5*5块：{0}", side);
    std::vector<Vec3> changed;
    for (int row = start; row > start - kRecoloredSide && row >= 0; --row) {
        for (int step = 0; step < kRecoloredSide; ++step) {
            // Side 1 counts columns from the left, otherwise from the right end of this row, since
            // row lengths can differ. In a row of 10, steps 0 to 4 then give columns 9 to 5.
            Bubble* bubble = level.GetTile({row, side == 1 ? step : level.RowLength(row) - 1 - step});
            if (bubble == nullptr || !std::holds_alternative<BubbleTileInfo>(bubble->AsTile())) continue;
            // The position is noted before Replace destroys the bubble.
            changed.push_back(bubble->Self().Position());
            Replace(*bubble, BubbleTileInfo{Yellow});
        }
    }
    // The middle is that of the list, not of the area. With all 25 changed, index 12 is the third
    // step of the third row, the true centre; with gaps it shifts. Vec3(0) means that nothing
    // changed.
    return changed.empty() ? Vec3(0) : changed[changed.size() / 2];
}

}  // namespace orbwright
