// The kinds of bubble, tile and level. Their numbers appear in stored keys and reports.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/forward.h"

namespace orbwright {

// Flags: a two-colour bubble has two. `Colour` is no bubble colour.
enum class ColorBubbleType {
    // Each value must stay a separate power of two, or combined colours could not be told apart.
    Black = 1,
    Blue = 2,
    Brown = 4,
    Green = 8,
    Orange = 16,
    Pink = 32,
    Purple = 64,
    Red = 128,
    White = 256,
    Yellow = 512,
    Colour = 1024
};
NAME_ENUM(ColorBubbleType, Black, Blue, Brown, Green, Orange, Pink, Purple, Red, White, Yellow, Colour)

constexpr ColorBubbleType operator|(ColorBubbleType a, ColorBubbleType b) {
    // The result may have no enumerator of its own: Blue | Red is 130.
    return static_cast<ColorBubbleType>(static_cast<int>(a) | static_cast<int>(b));
}
// One shared flag is enough: 130 has Red (128) but not Green (8).
constexpr bool HasColor(ColorBubbleType colors, ColorBubbleType any) {
    return (static_cast<int>(colors) & static_cast<int>(any)) != 0;
}

// Numbered by position, from None at 0 to Hammer at 10. A name inserted in the middle would shift
// all the later numbers, so new ones belong at the end.
enum class CoverType { None, Ice, Cloud, Add, Reduce, OneStarBuff, ThreeStarBuff, HorseBuff, BlackCloud, Hit, Hammer };
NAME_ENUM(CoverType, None, Ice, Cloud, Add, Reduce, OneStarBuff, ThreeStarBuff, HorseBuff, BlackCloud, Hit, Hammer)

enum class BlockerBubbleType {
    // There is no None here, so a zero-initialised value is a Stone.
    Stone,
    IronBubble,
    VoidBubble,
    StickyBubble,
    BlackHole,
    AddProp,
    GhostBubble,
    PlaceHolderBubble
};
NAME_ENUM(BlockerBubbleType, Stone, IronBubble, VoidBubble, StickyBubble, BlackHole, AddProp, GhostBubble,
          PlaceHolderBubble)

enum class BoosterBubbleType {
    Bomb,
    HorizontalBomb,
    ColorBomb,
    Lightning,
    OneStar,
    TwoStar,
    Aircraft,
    Horse,
    Cardioid,
    Butterfly,
    Snake,
    BeatBoss
};
NAME_ENUM(BoosterBubbleType, Bomb, HorizontalBomb, ColorBomb, Lightning, OneStar, TwoStar, Aircraft, Horse, Cardioid,
          Butterfly, Snake, BeatBoss)

enum class PurchasableBoosterBubbleType { SuperAim, RainbowBubble, HorizontalBomb, CircleBomb };
// HorizontalBomb is 2 here but 1 in BoosterBubbleType, so a cast between the two picks the wrong
// kind.
NAME_ENUM(PurchasableBoosterBubbleType, SuperAim, RainbowBubble, HorizontalBomb, CircleBomb)

enum class RandomBubbleType { RColor, RGem, RCandy, Random4, Random5, Random6, Random7, Random8, Random9, Random10 };
// The numbers run one below the digits in the names: Random4 is 3 and Random10 is 9.
NAME_ENUM(RandomBubbleType, RColor, RGem, RCandy, Random4, Random5, Random6, Random7, Random8, Random9, Random10)

enum class PacManType { LeftHorizontal, LeftVertical, RightHorizontal, RightVertical };
NAME_ENUM(PacManType, LeftHorizontal, LeftVertical, RightHorizontal, RightVertical)

enum class PaintType { Blue, Green, Red, Yellow };
// These are positions, not flags: Blue is 0 here and 2 in ColorBubbleType.
NAME_ENUM(PaintType, Blue, Green, Red, Yellow)

enum class BoxBubbleType { Box, OneCoin, FiveCoin };
// FiveCoin has the number 2; it is not an amount.
NAME_ENUM(BoxBubbleType, Box, OneCoin, FiveCoin)

// `Max` is a count, never a tile's type.
enum class CookingBubbleType {
    fengmi,
    mianfen,
    qiaokelijiang,
    shalajiang,
    shengcai,
    shenghuoji,
    xiaofanqie,
    yumi,
    // Equals 8 because the types before it count from 0. A new type goes just above it, and into
    // the name list below, which leaves `Max` out.
    Max
};
NAME_ENUM(CookingBubbleType, fengmi, mianfen, qiaokelijiang, shalajiang, shengcai, shenghuoji, xiaofanqie, yumi)

enum class CollectableBubbleType { Fish };
NAME_ENUM(CollectableBubbleType, Fish)

enum class TransparentBubbleType { Transparent };
NAME_ENUM(TransparentBubbleType, Transparent)

// The side of a black hole on which a shot lies.
enum class BlackHoleDirection { Left, Right, LeftUp, RightUp, LeftDown, RightDown };

// The numbers have a wide gap, so they cannot serve as array indexes.
enum class LevelType { Normal = 0, PaintColor = 1001, Boss = 1002 };
NAME_ENUM(LevelType, Normal, PaintColor, Boss)

enum class LevelTypeOfDifficultyType { Normal, Difficulties, VeryDifficult, Boss };
// Boss is 3 here, against 1002 in LevelType.
NAME_ENUM(LevelTypeOfDifficultyType, Normal, Difficulties, VeryDifficult, Boss)

}  // namespace orbwright
