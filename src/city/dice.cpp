/*
 * Turns a roll into icons that fly off the die. SetDataAndShow keeps the lists and activates the
 * die, ReadyData hands nodes to the entries and fills showCarryList, and the two flight routines
 * send off the nodes of that list, bubbles in one and added shots in the other. A null entry in
 * BubbleList stands for added shots, and their count ends up in the text that PlayerBubbles shows.
 * ReadyData has to run before either flight, because the routines read only what it left behind.
 */
#include "city/dice.h"

#include "bubbles/bubble.h"
#include "engine/render/particles.h"
#include "engine/scene/component_registry.h"
#include "shooter/player_bubbles.h"

namespace orbwright {

void CarryItemNode::Bind(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("star", star);
    fields.Required("sparkles", sparkles);
    fields.Required("particles", particles);
}

// Called from Dice::OnCreate, before any flight, so that the saved position and scale are those of
// the layout and not of a node that has already flown.
void CarryItemNode::Rest() {
    pos = Self().LocalPosition();
    scale = Self().Scale();
    Self().SetActive(false);
}

void CarryItemNode::ResetPos() {
    Self().SetLocalPosition(pos);
    Self().SetScale(scale);
}

void CarryItemNode::ReduceLayer() {
    icon->order = kFlightOrder;
    for (const Ref<Particles>& system : {star, sparkles, particles}) system->order = kFlightOrder;
}

void CarryItemNode::ResetLayer() {
    icon->order = kIconOrder;
    for (const Ref<Particles>& system : {star, sparkles, particles}) system->order = kParticleOrder;
}

void CarryItemNode::FlyTarget(float flyTime) {
    const Ref<Object> self = &Self();
    // Added shots take a straight line, shrink on the way and keep their usual layer, since
    // StartFlyAddBubble does not call ReduceLayer.
    if (isAddBubble) {
        TweenScale(*this, self, kAddedShotScale, flyTime);
        TweenMove(*this, self, targetPos, flyTime).OnComplete([this] { Land(); });
        return;
    }
    // An arc that rises over the straight line, so that icons bound for near cells still read as thrown.
    const Vec3 from = self->Position();
    // From height 0 to a target at height 4, the middle is 2 and the top of the arc 3.2.
    const Vec3 top = (from + targetPos) * 0.5F + Vec3(0, kArcHeight, 0);
    TweenPath(*this, self, {top, targetPos}, flyTime, PathType::CatmullRom).SetEase(Ease::InOutSine).OnComplete([this] {
        Land();
    });
}

// Ends both kinds of flight. The node is hidden where it landed; ResetPos moves it back at the
// next SetDataAndShow.
void CarryItemNode::Land() {
    Self().SetActive(false);
    ResetLayer();
}

void Dice::Bind(Fields& fields) {
    fields.Required("carryItemList", carryItemList);
    fields.Required("magic", magic);
    fields.Required("aircraft", aircraft);
    fields.Required("horse", horse);
    fields.Required("colorGreen", colorGreen);
    fields.Required("colorBlue", colorBlue);
    fields.Required("colorRed", colorRed);
    fields.Required("colorYellow", colorYellow);
    fields.Required("add", add);
    fields.Optional("addTargePos", addTargePos);
    fields.Required("DicePoint", DicePoint);
    fields.Required("DicePointIconList", DicePointIconList);
    fields.Optional("flyTime1", flyTime1);
    fields.Optional("flyTime2", flyTime2);
    fields.Optional("delayPlayTime", delayPlayTime);
    fields.Optional("delayPlayTime1", delayPlayTime1);
}

void Dice::OnCreate() {
    for (const Ref<CarryItemNode>& node : carryItemList) node->Rest();
}

void Dice::SetDataAndShow(int points, const orbwright::BubbleList& created, const orbwright::BubbleList& targets,
                          PlayerBubbles& bubbles) {
    PointNum = points;
    BubbleList = created;
    TargetBubbleList = targets;
    playerBubbles = &bubbles;
    // A roll of 1 takes the first sprite. A roll outside the list leaves the picture as it was.
    if (points >= 1 && points <= std::ssize(DicePointIconList)) DicePoint->sprite = DicePointIconList[points - 1];
    // The nodes learn where they rest when the die is first shown.
    Self().SetActive(true);
    for (const Ref<CarryItemNode>& node : carryItemList) node->ResetPos();
}

Sprite Dice::IconOf(const Bubble& bubble) const {
    const TileInfo tile = bubble.AsTile();
    if (const auto* paint = std::get_if<PaintInfo>(&tile)) {
        // The order blue, green, red, yellow has to match the numeric values of the paint type; a
        // value past 3 makes at() throw.
        return std::array{colorBlue, colorGreen, colorRed, colorYellow}.at(static_cast<std::size_t>(paint->Type));
    }
    if (const auto* booster = std::get_if<BoosterTileInfo>(&tile)) {
        switch (booster->BubbleType) {
            case BoosterBubbleType::Aircraft: return aircraft;
            case BoosterBubbleType::Horse: return horse;
            default: break;
        }
    }
    return magic;
}

void Dice::ReadyData() {
    showCarryList.clear();
    addBubbleNum = 0;
    const std::size_t nodes = carryItemList.size();
    for (std::size_t i = 0; i < BubbleList.size() && i < nodes; ++i) {
        if (!BubbleList[i]) continue;
        CarryItemNode& node = *carryItemList[i];
        node.Self().SetActive(true);
        // An entry without a target aims at the node's own place, so its icon rises and comes
        // back.
        node.targetPos = i < TargetBubbleList.size() && TargetBubbleList[i] ? TargetBubbleList[i]->Self().Position()
                                                                            : node.Self().Position();
        node.isAddBubble = false;
        node.icon->sprite = IconOf(*BubbleList[i]);
        showCarryList.push_back(carryItemList[i]);
    }
    // Added shots take the nodes from the far end, so that they never meet the bubbles' icons.
    for (std::size_t j = 0; j < BubbleList.size() && j < nodes; ++j) {
        // With five nodes and the entries bubble, null, null, the bubble has node 0, the last null
        // takes node 4 and the one before it node 3. addBubbleNum is then 2.
        if (BubbleList[BubbleList.size() - 1 - j]) continue;
        CarryItemNode& node = *carryItemList[nodes - 1 - j];
        node.icon->sprite = add;
        node.targetPos = addTargePos;
        node.isAddBubble = true;
        node.Self().SetActive(true);
        showCarryList.push_back(carryItemList[nodes - 1 - j]);
        ++addBubbleNum;
    }
}

Routine Dice::StartFlyBubble() {
    // By default the caller resumes 4.8 s after the start, as the icons land: 4 s of delay and 0.8
    // s of flight.
    co_await Seconds(delayPlayTime);
    for (const Ref<CarryItemNode>& node : showCarryList) {
        if (node->isAddBubble) continue;
        node->ReduceLayer();
        node->FlyTarget(flyTime1);
    }
    co_await Seconds(flyTime1);
}

Routine Dice::StartFlyAddBubble() {
    // Both waits run even when no shots were added. Two added entries give a text for 6 shots, and
    // the routine ends when that text does.
    co_await Seconds(delayPlayTime1);
    for (const Ref<CarryItemNode>& node : showCarryList) {
        if (node->isAddBubble) node->FlyTarget(flyTime2);
    }
    co_await Seconds(flyTime2);
    // Three shots for each point of the die.
    if (addBubbleNum > 0 && playerBubbles)
        co_await playerBubbles->Start(playerBubbles->AddBubbleNumText(3 * addBubbleNum));
}

void RegisterDice(ComponentRegistry& registry) {
    registry.Add<Dice>();
    registry.Add<CarryItemNode>();
}

}  // namespace orbwright
