// Every bubble of a level: on the board, in the launcher or in flight. Bubbles are pooled, so whatever remembers one
// across frames holds it by a UseRef.
#pragma once

#include <limits>
#include "engine/engine.h"
#include "engine/motion/promise.h"
#include "framework/pools/lists.h"
#include "level/tile_info.h"

namespace orbwright {

class ColorBubble;
class FxPool;

struct Cell {
    int row = 0;
    int column = 0;

    auto operator<=>(const Cell&) const = default;
};

class Bubble : public Component {
public:
    // The row and column of a bubble that has no cell.
    static constexpr int kNowhere = std::numeric_limits<int>::max();

    void Bind(Fields& fields) override;

    Cell At() const { return {Row, Column}; }
    float Height() const { return Self().Position().y; }
    // A cell's.
    static Vec2 GetSize();
    SpriteRenderer& Picture() const { return *spriteRenderer; }
    virtual ColorBubble* AsColor() { return nullptr; }
    // What a level file would call it now.
    virtual TileInfo AsTile() const = 0;
    virtual bool CanBeDestroyed() const { return true; }

    // Previews a shot along the shooter's present path.
    virtual void SetDir(Vec2 dir, float topHeight);
    const BubbleList& GetExloadBubble() const { return _exloadBubble; }
    // Flies along the shooter's path and hands over to the rules. Releases one input lock, however the flight ends.
    virtual void Shoot(Vec2 dir, float topHeight);
    // Lands a flying bubble beside another.
    void Stop(Bubble& touchedBubble);
    void BubbleHit(Bubble& other) { other.Stop(*this); }
    // Resolves the shot where it is.
    void Distruggere();
    void ForceStop() { shooting = false; }
    // Ends a shot that has found no cell.
    void Miss();

    virtual void ShowExplosionFx(FxPool& /*fxPool*/) {}
    // In place of the burst, when it is eaten.
    void IsPacManHitParticles(const FxPool& fxPool) const;
    void IsSnakeHitParticles(const FxPool& fxPool) const;
    // Back to its pool. The rules clear its cell.
    virtual void DestroyBubble();

    int Row = kNowhere;
    int Column = kNowhere;
    bool IsBeingDestroyed = false;
    bool IsDestroy = false;
    // Its colour has gone into a paint level's picture.
    bool IsPaintColor = false;
    // It is queued in a wave of bursts.
    bool IsIterateDestroiing = false;
    // The last search of the board that took it.
    std::uint64_t lastWalk = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemoveFromExpload(Cell cell);

    // What a shot of this bubble would destroy.
    BubbleList _exloadBubble;
    Ref<SpriteRenderer> spriteRenderer;

private:
    Promise FlySegment(std::size_t index);
    void EndSegment(std::size_t index, const Promise& arrived);
    void EndFlight();

    // World units a second.
    float Speed = 2;
    float segmentSeconds = 0;
    bool shooting = false;
    Sprite originalSprite;
};

// A soap bubble that holds a cell: shots go through it and burst it.
class TransparentBubble : public Bubble {
public:
    TileInfo AsTile() const override { return TransparentInfo{}; }
    void ShowExplosionFx(FxPool& fxPool) override;
};

}  // namespace orbwright
