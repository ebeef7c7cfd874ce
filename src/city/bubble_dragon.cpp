/*
 * Plays the help that the player's selected effect brings to the start of a level: a dragon pops
 * up, an effect shows and a bonus is given. The Dragon routine drives it all, taking the dragon,
 * effect and clip from one table row. The colour help goes straight to the bubble factory, while
 * the other three first send a tail from the dragon to the place that gains. A separate timer,
 * started beside the routine, hides the dragons.
 */
#include "city/bubble_dragon.h"

#include "framework/event_manager.h"
#include "framework/events.h"
#include "framework/popups/popup.h"
#include "framework/profile/temp_data_manager.h"
#include "level/level_info.h"
#include "rules/guide_manager.h"
#include "shooter/bubble_factory.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

// However the help goes, the dragons are gone after this.
constexpr float kShownSeconds = 5;
// Both the tail's tween and the routine's wait use this, so the effect shows just as the tail
// arrives.
constexpr float kTailSeconds = 0.2F;
// From the dragon's arrival to its breath, and from the effect to the end of the help.
constexpr float kArrival = 2.4F;
// With the tail, the help takes 2.4 + 0.2 + 1.73 = 4.33 seconds, and the yellow one 2 + 2.53 =
// 4.53, so both finish within kShownSeconds.
constexpr float kAfterEffect = 1.73F;
constexpr float kYellowArrival = 2;
constexpr float kYellowAfterEffect = 2.53F;
constexpr int kEnergySteps = 20;
constexpr int kAddedShots = 8;
// The rocket streak is full at seven hits.
constexpr int kRocketHits = 7;
constexpr float kPopInSeconds = 0.35F;

// Dragon and effect are pointers to members, so the constant table can name them before a scene
// exists; the routine applies them to the LevelDragons that it was given.
struct Assist {
    EffectType type;
    Ref<Object> LevelDragons::* dragon;
    Ref<Object> LevelDragons::* effect;
    std::string_view clip;
};

constexpr std::array kAssists{
    Assist{EffectType::bomb, &LevelDragons::red, &LevelDragons::redEffect, "dr_red_click"},
    Assist{EffectType::step, &LevelDragons::blue, &LevelDragons::blueEffect, "dr_blue_click"},
    Assist{EffectType::rocktet, &LevelDragons::green, &LevelDragons::greenEffect, "dr_green_click"},
    Assist{EffectType::color, &LevelDragons::yellow, &LevelDragons::yellowEffect, "dr_yellow_click"},
};

// All the conditions must hold. With no effect selected the routine ends before it starts the
// hiding timer or shows a dragon.
bool AllowsHelp(const LevelInfo& levelInfo) {
    return GuideManager::ResolveEnergyAndHit(levelInfo.Number) && !levelInfo.IsShieldDragonSieve4Prop &&
           !TempData().EnterThanksLevel && levelInfo.Type != LevelType::PaintColor &&
           TempData().SelectType != EffectType::none;
}

// The dragon springs up where it stands and cheers.
void ShowDragon(const Scope& owner, const Ref<Object>& dragon, std::string_view clip) {
    // Each level scene is new, so the dragon still has the size that the scene gives it.
    const Vec2 size = dragon->Scale();
    // The size has to be read before this line, or the tween would grow the dragon to zero.
    dragon->SetScale(0);
    dragon->SetActive(true);
    TweenScale(owner, dragon, size, kPopInSeconds).SetEase(Ease::OutBack);
    if (const Ref<Rig> rig = dragon->Get<Rig>()) rig->PlayOnce(clip);
}

void ShowEffect(const Ref<Object>& effect, Vec3 at) {
    effect->SetPosition(Vec2(at));
    // Switching off first makes an effect that is already active start afresh.
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

void LevelDragons::Bind(Fields& fields) {
    fields.Required("redDragon", red);
    fields.Required("blueDragon", blue);
    fields.Required("greenDragon", green);
    fields.Required("yellowDragon", yellow);
    fields.Required("redDragonEffect", redEffect);
    fields.Required("blueDragonEffect", blueEffect);
    fields.Required("greenDragonEffect", greenEffect);
    fields.Required("yellowDragonEffect", yellowEffect);
    fields.Required("tailEffect", tailEffect);
    fields.Required("energyOrb", energyOrb);
    fields.Required("needleTube", needleTube);
}

// The tail is not in the list, as it hides itself at the end of its flight.
void LevelDragons::HideAll() const {
    for (const Ref<Object>& shown : {red, blue, green, yellow, redEffect, blueEffect, greenEffect, yellowEffect})
        shown->SetActive(false);
}

// The arguments are taken by value because the routine runs on for seconds after the call has
// returned, when references to the caller's objects could dangle.
Routine BubbleDragon::Dragon(LevelInfo levelInfo, Ref<Component> boardLogic, Ref<GameScreen> /*gameScreen*/,
                             Ref<PlayerBubbles> playerBubbles, Ref<BubbleFactory> bubbleFactory, Ref<FxPool> /*fxPool*/,
                             LevelDragons dragons) {
    co_await NextFrame();
    if (!AllowsHelp(levelInfo)) co_return;
    // The dragon shows up on a clear screen, once the popups that open the level have slid away.
    co_await Until([] { return std::ranges::none_of(FindComponents<Popup>(), &Popup::IsClosing); });
    const EffectType type = TempData().SelectType;
    // The timer belongs to the board logic and holds its own copy of the handles, so it does not
    // depend on how far the routine gets.
    Sequence(*boardLogic).AppendInterval(kShownSeconds).AppendCallback([dragons] { dragons.HideAll(); });
    const auto assist = std::ranges::find(kAssists, type, &Assist::type);
    if (assist == kAssists.end()) co_return;
    const Ref<Object> dragon = dragons.*assist->dragon;
    const Ref<Object> effect = dragons.*assist->effect;
    ShowDragon(*boardLogic, dragon, assist->clip);

    if (type == EffectType::color) {
        co_await Seconds(kYellowArrival);
        // One call does two jobs: the factory makes its change, and the position that it returns
        // is where the effect goes.
        ShowEffect(effect, bubbleFactory->ChangeBubbleColor5());
        co_await Seconds(kYellowAfterEffect);
        co_return;
    }
    // The colour help has returned by now and unlisted types have ended, so the last branch here,
    // like the default case below, means rocktet.
    const Vec3 target = type == EffectType::bomb   ? dragons.energyOrb->Position()
                        : type == EffectType::step ? playerBubbles->NumBubblesTextPosition()
                                                   : dragons.needleTube->Position();
    co_await Seconds(kArrival);
    dragons.tailEffect->SetPosition(Vec2(dragon->Position()));
    TailEffectFly(*boardLogic, target, dragons.tailEffect);
    co_await Seconds(kTailSeconds);
    ShowEffect(effect, target);
    switch (type) {
        case EffectType::bomb:
            for (int i = 0; i < kEnergySteps; ++i) playerBubbles->FillEnergyOrb();
            break;
        // Started on the player bubbles and not awaited, so the closing wait begins at once.
        case EffectType::step: playerBubbles->Start(playerBubbles->AddBubbleNumText(kAddedShots)); break;
        default:
            // Seven events go out, each carrying the full count of 7 rather than a running count
            // from 1.
            for (int i = 0; i < kRocketHits; ++i) EventManager::RaiseEvent(HitCombEvent{true, kRocketHits});
            break;
    }
    co_await Seconds(kAfterEffect);
}

void BubbleDragon::TailEffectFly(const Scope& owner, Vec3 target, const Ref<Object>& tailEffect) {
    tailEffect->SetActive(true);
    // Only x and y come from the target. A tail at z -2 sent to (3, 5, 0) ends at (3, 5, -2), so
    // it keeps its depth.
    TweenMove(owner, tailEffect, WithZ(Vec2(target), tailEffect->Position().z), kTailSeconds).OnComplete([tailEffect] {
        tailEffect->SetActive(false);
    });
}

}  // namespace orbwright
