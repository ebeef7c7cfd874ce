// Two two-stars, and the pac-man with a row bomb.
#include <memory>

#include "combos/combination_bomb_manager.h"
#include "combos/double_star_combo_pickers.h"
#include "combos/flight_effects.h"
#include "engine/engine.h"
#include "rules/game_logic.h"
#include "rules/held_bubbles.h"

namespace orbwright {
namespace {

// The two two-stars gather their stars, then all of them fly out at once.
constexpr float kDoubleStarCharge = 1.67F;
constexpr float kStarFlight = 0.25F;

// The pac-man opens its mouth over the row bomb, then bites.
constexpr float kPacManCharge = 0.65F;
constexpr float kPacManTurn = 0.3F;

// How the pac-man's effect faces: mirrored for the left, and turned from its start to its end angle as it bites.
struct Facing {
    float scaleX;
    float startAngle;
    float endAngle;
};

Facing FacingOf(PacManType pacType) {
    switch (pacType) {
        case PacManType::LeftHorizontal: return {-1, 0, -60};
        case PacManType::LeftVertical: return {-1, -60, -120};
        case PacManType::RightHorizontal: return {1, 0, 60};
        case PacManType::RightVertical: return {1, 60, 120};
    }
    return {1, 0, 0};
}

// What the stars of one fusion share: they are counted as they land, and the last one to land clears.
struct StarVolley {
    std::shared_ptr<CombinationBombManager::Run> run;
    UseRef<Object> effect;
    HeldBubbles targets;
    int index = 0;
};

Routine FlyStar(CombinationBombManager* manager, std::shared_ptr<StarVolley> volley, UseRef<Object> star,
                UseRef<Bubble> target) {
    const Vec3 at = target->Self().Position();
    co_await Travel(*manager->gameLogic, star, at, kStarFlight);
    if (volley->index >= std::ssize(volley->targets) - 1) {
        manager->UnlockInput();
        const BubbleList landed = manager->StillOnBoard(volley->targets);
        manager->DestroyTiles(ThreeStarDoubleManager::GetInstanse().GetClearBubble(*manager->gameLogic, landed));
        if (volley->effect) {
            if (const Ref<ThreeStarDoubleParticles> stars = volley->effect->Get<ThreeStarDoubleParticles>())
                stars->ClearStarActive();
        }
    }
    ++volley->index;
}

}  // namespace

Routine CombinationBombManager::ThreeStarDoubleCombo(FusedBubble propBubble) {
    const auto run = BeginRun();
    LockInput();
    const UseRef<Object> effect = TakeFx(CombinationComboType::ThreeStarDoubleParticles, propBubble.position);
    PutPlaceholder(propBubble);
    co_await Seconds(kDoubleStarCharge);

    const BubbleList threeStarDoubleBubbleList =
        ThreeStarDoubleManager::GetInstanse().GetBubbleList(*gameLogic, nullptr);
    const Ref<ThreeStarDoubleParticles> fx = effect ? effect->Get<ThreeStarDoubleParticles>() : nullptr;
    if (!fx || threeStarDoubleBubbleList.empty()) {
        UnlockInput();
        co_return;
    }
    fx->SetStarPosition();
    const auto volley = std::make_shared<StarVolley>(StarVolley{run, effect, Hold(threeStarDoubleBubbleList)});
    // The last target's star first; all of them take the same time, so they land in this order.
    for (auto index = std::ssize(threeStarDoubleBubbleList) - 1; index >= 0; --index) {
        UseRef<Object> star;
        if (index < std::ssize(fx->starList)) {
            star = fx->starList[static_cast<std::size_t>(index)];
            star->SetActive(true);
        }
        gameLogic->Start(FlyStar(this, volley, star, threeStarDoubleBubbleList[static_cast<std::size_t>(index)]));
    }
}

Routine CombinationBombManager::PacManHorizontalCombo(FusedBubble propBubble, PacManType pacType) {
    const auto run = BeginRun();
    LockInput();
    const UseRef<Object> horizontalfx = TakeFx(CombinationComboType::PacManHorizontalParticles, propBubble.position);
    SetTimeLen();
    const Facing facing = FacingOf(pacType);
    if (horizontalfx) {
        horizontalfx->SetScale(Vec2(facing.scaleX, 1));
        horizontalfx->SetRotation(facing.startAngle);
    }
    co_await Seconds(kPacManCharge);

    SetTimeLen();
    UnlockInput();
    DestroyTiles(PacManHorizontalManager::GetInstanse().GetBubbleList(*gameLogic, propBubble.cell, pacType));
    const float endRotation = facing.endAngle;
    if (horizontalfx) TweenRotate(*gameLogic, horizontalfx.Get(), endRotation, kPacManTurn).SetEase(Ease::Linear);
}

}  // namespace orbwright
