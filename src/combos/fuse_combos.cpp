// The colour bomb fused with another special: fuses fly to picked colour bubbles and turn them into that special,
// and after a pause they all go off. With a two-star, each new two-star sends its own three stars.
#include <ranges>

#include "bubbles/area_boosters.h"
#include "combos/combination_bomb_manager.h"
#include "combos/combination_bubble_manager.h"
#include "combos/flight_effects.h"
#include "combos/star_effects.h"
#include "framework/particle_helper.h"
#include "framework/pools/object_pool.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

using enum CombinationComboType;

// One fuse sets off after another, this far apart.
constexpr float kFuseStep = 0.03F;
// A made two-star gathers itself this long before its stars fly.
constexpr float kNewStarCharge = 1.25F;
// The new specials go off as if a shot had hit them.
constexpr BurstStyle kAsHit{.transformVoids = true};

// How one colour-bomb fusion differs from the others.
struct FuseFusion {
    BoosterBubbleType made;
    int picks;
    CombinationComboType main;
    CombinationComboType fuse;
    CombinationComboType burst;
    float firstWait;
    float flight;
    // The bomb's fuse is put away when it lands; the others fade out by themselves.
    bool fuseGivenBack;
    // Waited beside the fuses' own time, before the swirl closes.
    float beforeClosing;
    float closingWait;
};

constexpr FuseFusion kBombs{BoosterBubbleType::Bomb,
                            10,
                            ColorBombAndBombParticles,
                            ColorBombAndBombTrailParticles,
                            ColorBombAndBombCreateBomb,
                            0.95F,
                            0.3F,
                            true,
                            0,
                            0.8F};
constexpr FuseFusion kLightnings{BoosterBubbleType::Lightning,
                                 6,
                                 ColorBombAndLightingParticles,
                                 ColorBombAndLightingFuseParticles,
                                 ColorBombAndLightingEjectParticles,
                                 0.95F,
                                 0.2F,
                                 false,
                                 0,
                                 0.8F};
constexpr FuseFusion kRowBombs{BoosterBubbleType::HorizontalBomb,
                               5,
                               ColorBombAndHorizontalParticles,
                               ColorBombAndHorizontalFuseParticles,
                               ColorBombAndHorizontalEjectParticles,
                               0.55F,
                               0.2F,
                               false,
                               0,
                               0.8F};
constexpr FuseFusion kTwoStars{BoosterBubbleType::TwoStar,
                               5,
                               ColorBombAndThreeStarParticles,
                               ColorBombAndThreeStarFuseParticles,
                               ColorBombAndThreeStarEjectParticles,
                               0.95F,
                               0.2F,
                               false,
                               0.5F,
                               0.6F};

using RunHold = std::shared_ptr<CombinationBombManager::Run>;

// What the fuses of one fusion leave behind: the bursts to put away, and the specials they made.
struct Made {
    std::vector<UseRef<Object>> bombFxList;
    HeldBubbles quantaoList;
};

bool IsColorOnBoard(const Level& level, const UseRef<Bubble>& bubble) {
    return bubble && bubble->IsLive() && !bubble->IsBeingDestroyed && level.Holds(*bubble) &&
           bubble->AsColor() != nullptr;
}

// One fuse, from the fused cell to a pick, which it turns into the new special when it lands. The fusion lasts while
// any of its fuses flies.
Routine FlyFuse(CombinationBombManager* manager, [[maybe_unused]] RunHold run, FuseFusion kind, FusedBubble fused,
                UseRef<Bubble> picked, std::shared_ptr<Made> made) {
    const UseRef<Object> fuse = manager->TakeFx(kind.fuse, manager->PositionNow(fused.cell, fused.position));
    if (fuse) ParticleHelper::StopAll(*fuse.Get());
    if (!IsColorOnBoard(manager->level(), picked)) co_return;
    co_await Travel(*manager->gameLogic, fuse, picked->Self().Position(), kind.flight);
    manager->SetTimeLen();
    if (kind.fuseGivenBack && fuse) ReturnToPool(fuse.Get());
    // The pick may have burst or fallen while the fuse flew: then nothing is made.
    if (!IsColorOnBoard(manager->level(), picked)) co_return;
    made->bombFxList.emplace_back(manager->TakeFx(kind.burst, picked->Self().Position()));
    if (const Ref<Bubble> special =
            manager->ConvertInto(picked, manager->bubbleFactory->CreateBoosterBubble(kind.made)))
        made->quantaoList.emplace_back(special);
}

// The fuses set off one after another, from the last pick to the first.
Routine SendFuses(CombinationBombManager* manager, RunHold run, FuseFusion kind, FusedBubble fused, HeldBubbles picked,
                  std::shared_ptr<Made> made) {
    for (const UseRef<Bubble>& pick : picked | std::views::reverse) {
        co_await Seconds(kFuseStep);
        manager->gameLogic->Start(FlyFuse(manager, run, kind, fused, pick, made));
    }
}

Routine PlayFuses(CombinationBombManager* manager, FusedBubble fused, FuseFusion kind) {
    const auto run = manager->BeginRun();
    manager->LockInput();
    const UseRef<Object> swirl = manager->TakeFx(kind.main, fused.position);
    manager->SetTimeLen();
    manager->PutPlaceholder(fused);
    co_await Seconds(kind.firstWait);

    const HeldBubbles picked =
        Hold(CombinationBubbleManager::GetInstanse().GetBubbleList(*manager->gameLogic, nullptr, kind.picks));
    // Those that went while the swirl gathered get no fuse; the time is the same.
    HeldBubbles fusing;
    std::ranges::copy_if(picked, std::back_inserter(fusing), [](const UseRef<Bubble>& pick) { return bool(pick); });
    const auto made = std::make_shared<Made>();
    manager->gameLogic->Start(SendFuses(manager, run, kind, fused, std::move(fusing), made));
    co_await Seconds(kind.beforeClosing + kFuseStep * static_cast<float>(picked.size()));

    if (swirl) {
        if (const Ref<ColorBombMovieTypeParticles> closing = swirl->Get<ColorBombMovieTypeParticles>())
            closing->SetEndMovieType();
    }
    co_await Seconds(kind.closingWait);

    manager->UnlockInput();
    for (const UseRef<Object>& burst : made->bombFxList) {
        if (burst) ReturnToPool(burst.Get());
    }
    made->bombFxList.clear();
    const BubbleList specials = manager->StillOnBoard(made->quantaoList);
    if (kind.made == BoosterBubbleType::TwoStar) {
        for (const Ref<Bubble>& star : specials) manager->gameLogic->Start(manager->NewThreeStar(star));
    } else if (!specials.empty()) {
        manager->gameLogic->DestroyTiles(specials, kAsHit);
    }
}

}  // namespace

Routine CombinationBombManager::ColorBombAndBombCombo(FusedBubble propBubble) {
    return PlayFuses(this, propBubble, kBombs);
}

Routine CombinationBombManager::ColorBombAndLightingCombo(FusedBubble propBubble) {
    return PlayFuses(this, propBubble, kLightnings);
}

Routine CombinationBombManager::ColorBombAndHorizontalCombo(FusedBubble propBubble) {
    return PlayFuses(this, propBubble, kRowBombs);
}

Routine CombinationBombManager::ColorBombAndThreeStar(FusedBubble propBubble) {
    return PlayFuses(this, propBubble, kTwoStars);
}

Routine CombinationBombManager::NewThreeStar(UseRef<Bubble> bubble) {
    const auto run = BeginRun();
    // Set off meanwhile by something else, it has sent its stars already.
    if (!bubble || !bubble->IsLive() || bubble->IsBeingDestroyed || !level().Holds(*bubble)) co_return;
    const int row = bubble->Row;
    const UseRef<Object> effect = TakeFx(ColorBombAndThreeStarCreateParticles, bubble->Self().Position());
    gameLogic->DestroyBubble(*bubble, GameLogic::E_DesType::no, {.transformVoids = true});
    LockInput();
    const Ref<ThreeStarParticles> stars = effect ? effect->Get<ThreeStarParticles>() : nullptr;
    if (!stars) {
        UnlockInput();
        co_return;
    }
    co_await Seconds(kNewStarCharge);

    // The star has left its cell, so its targets are found from the row where it stood.
    const HeldBubbles targets = Hold(StarBubble::ResolveFrom(level(), BoosterBubbleType::TwoStar, row));
    auto landed = std::make_shared<bool>(false);
    const std::weak_ptr<Run> running = run;
    stars->SetBubbleList(StillOnBoard(targets), Callback<>(*gameLogic, [this, running, targets, landed] {
                             // A level that was left meanwhile has stopped this run and taken its lock.
                             if (running.expired()) return;
                             *landed = true;
                             if (const BubbleList left = StillOnBoard(targets); !left.empty())
                                 gameLogic->DestroyTiles(left, kAsHit);
                             UnlockInput();
                         }));
    // Stars that were put away before they arrived still give the lock back.
    co_await Until([landed, effect] { return *landed || !effect || !effect->IsActive(); });
    if (!*landed) UnlockInput();
}

}  // namespace orbwright
