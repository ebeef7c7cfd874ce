// What travels on the event bus.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "framework/event_manager.h"
#include "level/bubble_types.h"

namespace orbwright {

class Bubble;
class ColorBubble;
class CookingTaskCell;

// Goals

struct BubblesCollectedEvent {
    ColorBubbleType Type;
    int Amount;
};
struct CollectablesCollectedEvent {
    CollectableBubbleType Type;
    int Amount;
};
struct CollectablesCandyEvent {
    int Amount;
};
struct CollectablesGemEvent {
    int Amount;
};
struct LeavesCollectedEvent {
    int Amount;
};
// Raised when the ingredient leaves the board, and again, as a refresh, when it reaches its cell.
struct CollectCookingEvent {
    CookingBubbleType Type;
    int Amount;
    Ref<CookingTaskCell> Cell;
    bool isRefresh;
};
struct PaintEvent {
    ColorBubbleType type;
    int count;
};
struct HitBossEvent {
    int hitValue;
};
// The fraction of the boss's hit points that is left.
struct BossHpInfo {
    float perValue;
};
struct CheckGoals {};

// Inside a level

struct GameWin {};
struct HitCombEvent {
    bool _up;
    int value;
};
struct PaintColorEndEvent {};
struct PopScoreText {
    std::string score;
    Vec3 pos;
    bool isRed;
};
struct ScreenUnLockEvent {};
struct SharkCam {};
struct TopUITypeInfo {
    LevelType levelType;
};
struct TryAddBubble {};
struct TurKeyMoveEndAndDesSomeBubble {};
struct UpdateProps {};

// Aiming previews; an empty list clears the marks.

struct PreviewSelectEvent {
    std::span<const Ref<Bubble>> _bubbles;
};
struct PreviewSelectColorEvent {
    std::span<const Ref<ColorBubble>> _bubbles;
};
struct PreviewSelectPosEvent {
    std::span<const Vec3> _bubbles;
};

// Boosters; `offest` is where the fly-in starts.

struct BuyLevelItemEvent {
    PurchasableBoosterBubbleType ItemType;
    Vec2 offest;
};
struct TempStimulateItemEvent {
    PurchasableBoosterBubbleType ItemType;
    Vec2 offest;
};
// `_time` is the seconds added to a timed free use; its end is in the store.
struct InnocentPropEvent {
    int _time;
    PurchasableBoosterBubbleType _type;
};

// The hub and its offers

struct BuyGiftBagEvent {};
struct BuyLevelBagEvent {};
struct BuyNewcomerPackageEvent {};
struct BuyThanksgivingGiftBagEvent {};
struct BuyWeekendPackageEvent {};
struct CoinParticlesEvent {
    int _coinNum;
};
// Every popup raises it with level 0 when it starts.
struct EventClickLevelButton {
    int level;
};
struct FlyStarToSlot {
    Vec3 startPos;
};
struct GiftBagNum {};
struct GiveRewardsEvent {
    int AwardID;
};
// The new next level, after a first win.
struct LevelUp {
    int Level;
};
struct RedPointEvent {};
struct ShowAwardEvent {
    int typeNum;
    int glodNum;
};
struct ThanksGift {
    int level;
};
struct UpdataPassCarEvent {};

// Messages to the player

struct TipsEvent {
    std::string str;
};
struct ToastEvent {
    std::string str;
};

}  // namespace orbwright
