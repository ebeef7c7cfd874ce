// What one frame of a busy scene costs. With 3,000 objects, 400 of them visible, and 500 running tweens, the budget is
// 0.1 ms without drawing and 1 ms with the draw list built.
#include <benchmark/benchmark.h>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "platform/folders.h"
#include "platform/scripted_platform.h"

namespace orbwright {
namespace {

constexpr int kVisible = 400;
constexpr int kColumns = 20;
constexpr float kSpacing = 0.25F;
constexpr float kStep = platform::ScriptedPlatform::kStep;

// Where the objects that cannot be seen are. Those off the screen still have to be sorted and culled.
enum class Unseen { Inactive, OffScreen };

struct Load {
    int objects = 3000;
    int tweens = 500;
    Unseen unseen = Unseen::Inactive;
    bool draw = false;
};

Ref<Object> MakeOrb(int index, const Ref<Object>& parent) {
    const auto orb = Object::Create("Orb", parent);
    orb->SetLocalPosition(Vec2(index % kColumns - kColumns / 2, index / kColumns - kColumns / 2) * kSpacing);
    orb->Add<SpriteRenderer>()->sprite = Sprite::Named("icon-play");
    orb->Add<Animator>();
    return orb;
}

Tween StartTween(const Scope& owner, const Ref<Object>& orb, int index) {
    constexpr float kSeconds = 0.7F;
    switch (index % 4) {
        case 0: return TweenMove(owner, orb, orb->Position() + Vec3(kSpacing, 0, 0), kSeconds);
        case 1: return TweenScale(owner, orb, 1.2F, kSeconds).SetEase(Ease::OutBack);
        case 2: return TweenRotate(owner, orb, 90, kSeconds).SetEase(Ease::InOutSine);
        default: return TweenFade(owner, orb->Get<Graphic>(), 0.5F, kSeconds);
    }
}

void Populate(const Load& load, const Scope& owner) {
    const auto board = Object::Create("Board");
    const auto spares = Object::Create("Spares");
    std::vector<Ref<Object>> orbs;
    for (int i = 0; i < load.objects; ++i) {
        orbs.push_back(MakeOrb(i, i < kVisible ? board : spares));
        if (i >= kVisible && load.unseen == Unseen::Inactive) orbs.back()->SetActive(false);
    }
    spares->SetLocalPosition(Vec2(0, 4 * kDesignHalfHeight));
    for (int i = 0; i < load.tweens; ++i) StartTween(owner, orbs[i], i).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Frame(benchmark::State& state, Load load) {
    platform::ScriptedPlatform device;
    Runtime runtime(device.interfaces, AssetFiles({platform::ShippedAssetsFolder()}), EngineComponents(), 1);
    const Scope owner;
    Populate(load, owner);
    // The first frame runs every start hook.
    runtime.RunFrame(kStep);

    for ([[maybe_unused]] const auto iteration : state) {
        runtime.RunFrame(kStep);
        if (load.draw) benchmark::DoNotOptimize(BuildDrawList().vertices.data());
    }
    if (runtime.FaultCount() > 0 || BuildDrawList().vertices.size() != std::size_t{4} * kVisible)
        state.SkipWithError("the scene is not the one that was meant to be measured");
}

BENCHMARK_CAPTURE(Frame, Tweens, Load{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, TweensDrawn, Load{.draw = true})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, TweensAllActive, Load{.unseen = Unseen::OffScreen})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, TweensAllActiveDrawn, Load{.unseen = Unseen::OffScreen, .draw = true})
    ->Unit(benchmark::kMicrosecond);
// These two cost the same when idle objects cost nothing.
BENCHMARK_CAPTURE(Frame, Idle400, Load{.objects = kVisible, .tweens = 0})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Idle3000, Load{.tweens = 0, .unseen = Unseen::OffScreen})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbwright
