// Where every bubble comes from. It lasts the whole run, so its pools stay warm from level to level.
#pragma once

#include "bubbles/color_bubble.h"
#include "framework/singletons.h"
#include "shooter/bubble_pool.h"
#include "shooter/color_dealer.h"

namespace orbwright {

class BubbleFactory : public Singleton_Scene<BubbleFactory> {
public:
    BubblePool& Pools() const { return *bubblePool; }

    void PreLevelInitialize(LevelInfo& levelInfo);
    // Shuffles the colours in place and stores them, with their count, as the colours that the launcher deals.
    static void StoreDealtColors(std::vector<ColorBubbleType>& colors);
    // Takes the colours to deal from the board.
    void PostLevelInitialize(const Level& level);
    void ResetAvailableShootingBubbles(const LevelInfo& levelInfo) {
        ShootingColorBubblePrefabs = levelInfo.AvailableColors;
    }
    void Reset() { ShootingColorBubblePrefabs.clear(); }

    // Empty for a tile that makes no bubble. The caller places the bubble and enters it in the grid.
    Ref<Bubble> CreateBubble(const TileInfo& tile) const;
    Ref<Bubble> CreateRandomBubble(const RandomBubbleTileInfo& tile, const Level& level, Cell cell, float p,
                                   std::span<const ColorBubbleType> randomRange) const;
    Ref<Bubble> CreateColorBubble(ColorBubbleType color) const { return CreateBubble(BubbleTileInfo{color}); }
    Ref<Bubble> CreateTransparentBubble() const { return CreateBubble(TransparentInfo{}); }
    Ref<Bubble> CreateBoosterBubble(BoosterBubbleType type) const { return CreateBubble(BoosterTileInfo{type}); }
    // It knows its cell, but is not entered in the grid.
    Ref<Bubble> CreateBoosterBubble(BoosterBubbleType type, Cell cell, Vec3 position) const;
    Ref<Bubble> CreatePacManBubble(PacManType type) const { return CreateBubble(PacManInfo{type}); }
    Ref<Bubble> CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type) const;
    // By the weights of a boss level's refill.
    Ref<Bubble> GetBeatBossBubble(const LevelInfo& levelInfo, Cell cell) const;
    // The launcher's next bubble.
    Ref<Bubble> CreateRandomColorBubble();
    // A bonus shot.
    Ref<Bubble> CreateRandomColorBubbleRWin() const;
    std::optional<ColorBubbleType> CaculateNeedColor() const;

    void AddCover(ColorBubble& bubble, CoverType type) const;
    static void ReturnBubble(const Bubble& bubble) { ReturnToPool(bubble.Self()); }

    // These replace a bubble of the board in its cell.
    void CreateBubbleBooster(BoosterBubbleType type, Bubble& old) const { Hatch(BoosterTileInfo{type}, old); }
    void CreateBubbleBoxBubble(BoxBubbleType type, Bubble& old) const { Hatch(BoxBubbleInfo{type}, old); }
    // Turns a block of five by five at the bottom left or right yellow. Gives its middle.
    Vec3 ChangeBubbleColor5() const;

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    void OnSceneChange() const { bubblePool->ReturnAll(); }
    // For a board with no colour left to deal.
    Ref<Bubble> CreateRandomColorBubbleR() const;
    void Replace(Bubble& old, const TileInfo& tile) const;
    void Hatch(const TileInfo& tile, Bubble& old) const;

    Ref<BubblePool> bubblePool;
    ColorDealer dealer;
    // The colours whose pools the launcher deals from.
    std::vector<ColorBubbleType> ShootingColorBubblePrefabs;
    int m_levelNumber = 0;
};

}  // namespace orbwright
