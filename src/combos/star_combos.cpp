// The fusions whose stars fly to picked colour bubbles: a two-star with a bomb, a one-star or a pac-man, and a
// lightning with a one-star. The main effect gathers over the fused cell and carries a row of stars; after a pause
// the stars leave it one by one, the last pick first, and what each does on landing is the pair's own.
#include "bubbles/booster_bubble.h"
#include "combos/bomb_and_three_star_manager.h"
#include "combos/combination_bomb_manager.h"
#include "combos/combination_bubble_manager.h"
#include "combos/flight_effects.h"
#include "engine/engine.h"
#include "framework/pools/object_pool.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

// The effect types name one of them as well.
using StarCarrier = ThreeStarDoubleParticles;
using enum CombinationComboType;

constexpr float kStarFlight = 0.25F;

// What one pair of the family asks: how many picks, its main effect and its waits.
struct StarMember {
    CombinationComboType mainEffect;
    int bubbleNum;
    // From the fusion until the stars begin to leave.
    float firstWait;
    float pauseBeforeEachStar;
    // From the first pause until the end.
    float closingWait;
};

constexpr StarMember kBombAndThreeStar{BombAndThreeStarParticles, 3, 1.75F, 0.15F, 1.0F};
constexpr StarMember kThreeAndOneStar{ThreeAndOneStarParticles, 6, 1.983F, 0.1F, 0.8F};
constexpr StarMember kLightingAndOneStar{LightingAndOneStarParticles, 2, 1.55F, 0.15F, 1.0F};
constexpr StarMember kThreeStarAndPacMan{ThreeStarAndPacManParticles, 3, 2.03F, 0.15F, 1.1F};

// One row of the pac-man's directions: the pac-man made, and how its burst is mirrored and turned to face that way.
struct PacManTurn {
    PacManType made;
    float burstScaleX;
    float burstRotation;
};

constexpr std::array<PacManTurn, 4> kPacManTurns{{
    {PacManType::RightHorizontal, 1, 0},
    {PacManType::RightVertical, 1, 60},
    {PacManType::LeftHorizontal, -1, 0},
    {PacManType::LeftVertical, -1, -60},
}};
// The draw reaches the first three rows only; left-vertical pac-men are not made here.
constexpr int kPacManDraws = 3;

// Where one star lands: the pick, its cell and where it stood when the stars set off.
struct Landing {
    UseRef<Bubble> picked;
    Cell cell;
    Vec3 at{0};
};

// What a run and its stars share while they fly.
struct StarRun {
    explicit StarRun(std::shared_ptr<CombinationBombManager::Run> run) : run(std::move(run)) {}

    std::shared_ptr<CombinationBombManager::Run> run;
    UseRef<Object> effect;
    // The picks, in the picker's order; the star of the same index flies to each.
    std::vector<Landing> landings;
    // The new specials, which go off together at the end.
    HeldBubbles bubbleClearList;
    // What the stars of a bomb blast at the end; a bubble inside two blasts is listed twice.
    HeldBubbles clearBubbleList;
    std::vector<UseRef<Object>> bubbleFxList;
    bool sent = false;
    int flying = 0;

    Ref<StarCarrier> Stars() const { return effect ? effect->Get<StarCarrier>() : Ref<StarCarrier>(); }
    void PutStarsBack() const {
        if (const Ref<StarCarrier> stars = Stars()) stars->ClearStarActive();
    }
    void GiveEffectsBack() {
        for (const UseRef<Object>& fx : std::exchange(bubbleFxList, {})) {
            if (fx) ReturnToPool(fx.Get());
        }
    }
};

using OnLanding = void (*)(CombinationBombManager& manager, StarRun& run, const Landing& landing);

Routine FlyStar(CombinationBombManager* manager, std::shared_ptr<StarRun> run, std::size_t index, OnLanding onLanding) {
    // Counted as landed however the flight ends, so that the run never waits for a star that cannot land.
    struct Landed {
        StarRun& run;
        ~Landed() { --run.flying; }
    } const landed{*run};
    const Landing landing = run->landings[index];
    const Ref<StarCarrier> stars = run->Stars();
    UseRef<Object> star;
    if (stars && index < stars->starList.size()) {
        star = stars->starList[index];
        star->SetActive(true);
    }
    co_await Travel(
        *manager->gameLogic, star, [manager, landing] { return manager->PositionNow(landing.cell, landing.at); },
        kStarFlight);
    onLanding(*manager, *run, landing);
}

// The timed row of stars: a pause, then a star, from the last pick to the first.
Routine SendStars(CombinationBombManager* manager, std::shared_ptr<StarRun> run, float pause, OnLanding onLanding) {
    for (std::size_t index = run->landings.size(); index-- > 0;) {
        co_await Seconds(pause);
        manager->gameLogic->Start(FlyStar(manager, run, index, onLanding));
    }
}

// The stars land where the picks stand when they set off.
std::vector<Landing> LandingsOf(const CombinationBombManager& manager, const BubbleList& picked) {
    std::vector<Landing> landings;
    for (const Ref<Bubble>& bubble : picked)
        landings.push_back({bubble, bubble->At(), manager.PositionNow(bubble->At(), bubble->Self().Position())});
    return landings;
}

// What the four pairs share: the gathering at the fused cell, the picks, and the stars sent on their way. The run
// has `sent` them unless its main effect carries no stars, when it has given the lock back already.
Routine GatherAndSend(CombinationBombManager* manager, std::shared_ptr<StarRun> run, const StarMember* member,
                      FusedBubble fused, OnLanding onLanding) {
    manager->LockInput();
    run->effect = manager->TakeFx(member->mainEffect, fused.position);
    manager->PutPlaceholder(fused);
    co_await Seconds(member->firstWait);
    const BubbleList picked =
        CombinationBubbleManager::GetInstanse().GetBubbleList(*manager->gameLogic, nullptr, member->bubbleNum);
    const Ref<StarCarrier> stars = run->Stars();
    if (!stars) {
        manager->UnlockInput();
        co_return;
    }
    manager->SetTimeLen();
    stars->SetStarPosition();
    run->landings = LandingsOf(*manager, picked);
    run->flying = static_cast<int>(run->landings.size());
    run->sent = true;
    manager->gameLogic->Start(SendStars(manager, run, member->pauseBeforeEachStar, onLanding));
    co_await Seconds(member->closingWait);
}

Routine AllLanded(std::shared_ptr<StarRun> run) {
    if (run->flying > 0) co_await Until([run] { return run->flying <= 0; });
}

void Collect(CombinationBombManager& manager, StarRun& run, CombinationComboType burst, Vec3 at) {
    if (const Ref<Object> fx = manager.TakeFx(burst, at)) run.bubbleFxList.emplace_back(fx);
}

// Bomb and two-star: the pick and the twelve cells around it join one common blast.
void MarkBlast(CombinationBombManager& manager, StarRun& run, const Landing& landing) {
    Collect(manager, run, BombAndThreeStarBoomParticles, manager.PositionNow(landing.cell, landing.at));
    run.clearBubbleList.push_back(landing.picked);
    BombAndThreeStarManager& blast = BombAndThreeStarManager::GetInstanse();
    blast.gameLogic = manager.gameLogic;
    for (const Ref<Bubble>& bubble : blast.GetMatrice(landing.cell.row, landing.cell.column))
        run.clearBubbleList.emplace_back(bubble);
}

// Two-star and one-star: the pick becomes a one-star that goes off at once.
void SetOffOneStar(CombinationBombManager& manager, StarRun& /*run*/, const Landing& landing) {
    const Ref<Bubble> made =
        manager.ConvertInto(landing.picked, manager.bubbleFactory->CreateBoosterBubble(BoosterBubbleType::OneStar));
    if (made) manager.gameLogic->DestroyBubble(*made, GameLogic::E_DesType::hit, {.transformVoids = true});
}

// Lightning and one-star: the pick becomes a lightning, which waits for the others.
void MakeLightning(CombinationBombManager& manager, StarRun& run, const Landing& landing) {
    const Ref<Bubble> made =
        manager.ConvertInto(landing.picked, manager.bubbleFactory->CreateBoosterBubble(BoosterBubbleType::Lightning));
    if (!made) return;
    Collect(manager, run, LightingAndOneStarTriggerParticles, manager.PositionNow(landing.cell, landing.at));
    run.bubbleClearList.emplace_back(made);
}

// Two-star and pac-man: the pick becomes a pac-man facing a drawn way, and its burst turns to face it too.
void MakePacMan(CombinationBombManager& manager, StarRun& run, const Landing& landing) {
    const PacManTurn& turn = kPacManTurns.at(static_cast<std::size_t>(Random().Range(0, kPacManDraws)));
    const Ref<Bubble> made = manager.ConvertInto(landing.picked, manager.bubbleFactory->CreatePacManBubble(turn.made));
    if (!made) return;
    if (const Ref<Object> fx =
            manager.TakeFx(ThreeStarAndPacManTriggerParticles, manager.PositionNow(landing.cell, landing.at))) {
        fx->SetScale(Vec2(turn.burstScaleX, 1));
        fx->SetRotation(turn.burstRotation);
        run.bubbleFxList.emplace_back(fx);
    }
    run.bubbleClearList.emplace_back(made);
}

// Lightning and one-star, two-star and pac-man: the picks become specials, which all go off once the last star is in.
Routine ConvertThenSetOff(CombinationBombManager* manager, FusedBubble propBubble, const StarMember* member,
                          OnLanding make) {
    const auto run = manager->BeginRun();
    const auto stars = std::make_shared<StarRun>(run);
    co_await GatherAndSend(manager, stars, member, propBubble, make);
    if (!stars->sent) co_return;
    co_await AllLanded(stars);
    manager->UnlockInput();
    stars->PutStarsBack();
    stars->GiveEffectsBack();
    manager->DestroyTiles(manager->StillOnBoard(stars->bubbleClearList));
}

}  // namespace

Routine CombinationBombManager::BombAndThreeStarCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    const auto stars = std::make_shared<StarRun>(run);
    co_await GatherAndSend(this, stars, &kBombAndThreeStar, propBubble, &MarkBlast);
    if (!stars->sent) co_return;
    co_await AllLanded(stars);
    // Every pick blasts as a bomb does; those blasts put themselves away.
    for (const Landing& landing : stars->landings)
        TakeFx(BombAndOneStarBombEffectParticles, PositionNow(landing.cell, landing.at));
    DestroyTiles(StillOnBoard(stars->clearBubbleList));
    UnlockInput();
    stars->PutStarsBack();
    stars->GiveEffectsBack();
}

Routine CombinationBombManager::ThreeAndOneStar(FusedBubble propBubble) {
    const auto run = BeginRun();
    const auto stars = std::make_shared<StarRun>(run);
    co_await GatherAndSend(this, stars, &kThreeAndOneStar, propBubble, &SetOffOneStar);
    if (!stars->sent) co_return;
    // The last of six stars is still on its way when the player may shoot again; the stars are put back, and the
    // level judged, only once it has landed.
    UnlockInput();
    co_await AllLanded(stars);
    stars->PutStarsBack();
}

Routine CombinationBombManager::LightingAndOneStar(FusedBubble propBubble) {
    return ConvertThenSetOff(this, propBubble, &kLightingAndOneStar, &MakeLightning);
}

Routine CombinationBombManager::ThreeStarAndPacMan(FusedBubble propBubble) {
    return ConvertThenSetOff(this, propBubble, &kThreeStarAndPacMan, &MakePacMan);
}

}  // namespace orbwright
