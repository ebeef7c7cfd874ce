// The die of the carried items: it shows its roll over the board, and its icons fly from it to the bubbles that
// change and to the shot count.
#pragma once

#include "engine/engine.h"
#include "framework/pools/lists.h"

namespace orbwright {

class PlayerBubbles;

// One icon that flies from the die: a new bubble's picture to the bubble it replaces, or a "+" to the shots.
class CarryItemNode : public Component {
public:
    void Bind(Fields& fields) override;

    // Remembers where it rests on the die, and hides.
    void Rest();
    // Back where it rests on the die.
    void ResetPos();
    void FlyTarget(float flyTime);
    // Below the popups while it flies over the board, and back above the die afterwards.
    void ReduceLayer();
    void ResetLayer();

    Ref<Image> icon;
    Vec3 targetPos{0};
    bool isAddBubble = false;

private:
    static constexpr int kIconOrder = 8;
    static constexpr int kParticleOrder = 7;
    static constexpr int kFlightOrder = 1;
    static constexpr float kAddedShotScale = 0.5F;
    // How far above the straight line the arc of a flight rises, in world units.
    static constexpr float kArcHeight = 1.2F;

    void Land();

    Vec3 pos{0};
    Vec2 scale{1};
    Ref<Particles> star;
    Ref<Particles> sparkles;
    Ref<Particles> particles;
};

class Dice : public Component {
public:
    void Bind(Fields& fields) override;

    void SetDataAndShow(int points, const BubbleList& created, const BubbleList& targets, PlayerBubbles& bubbles);
    // Gives each created bubble, and each added shot, its icon.
    void ReadyData();
    Routine StartFlyBubble();
    Routine StartFlyAddBubble();
    void Hide() { Self().SetActive(false); }

    int PointNum = 0;
    orbwright::BubbleList BubbleList;
    orbwright::BubbleList TargetBubbleList;

protected:
    void OnCreate() override;

private:
    Sprite IconOf(const Bubble& bubble) const;

    std::vector<Ref<CarryItemNode>> carryItemList;
    Sprite magic;
    Sprite aircraft;
    Sprite horse;
    Sprite colorGreen;
    Sprite colorBlue;
    Sprite colorRed;
    Sprite colorYellow;
    Sprite add;
    Vec3 addTargePos{0, -3.4F, 4};
    Ref<Image> DicePoint;
    std::vector<Sprite> DicePointIconList;
    float flyTime1 = 0.8F;
    float flyTime2 = 0.5F;
    float delayPlayTime = 4;
    float delayPlayTime1 = 0.2F;

    std::vector<Ref<CarryItemNode>> showCarryList;
    Ref<PlayerBubbles> playerBubbles;
    int addBubbleNum = 0;
};

void RegisterDice(ComponentRegistry& registry);

}  // namespace orbwright
