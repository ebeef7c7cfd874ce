/*
 * Plays the skeletal clips of the turkey and its partner and moves them with tweens. Both
 * components fetch their rig from the bound movie object in OnCreate, so Bind has to come first.
 * The turkey picks its clip from a table; the happy look alone becomes a timed flight that ends by
 * calling back. The partner's ride is one sequence too, and its callback tells the caller that the
 * vehicle is gone.
 */
#include "features/turkey/turkey_bubble.h"

#include "engine/scene/component_registry.h"
#include "framework/sound/sound_player.h"

namespace orbwright {
namespace {

struct LookClip {
    std::string_view clip;
    // When false the clip plays once and PlayTurkeyType follows it with the idle loop; the happy
    // look instead goes on into the flight.
    bool loops;
};

// By TurkeyType.
constexpr std::array<LookClip, 6> kTurkeyLooks{{{"turkey_idle", true},
                                                {"turkey_transparent", true},
                                                {"turkey_happy", false},
                                                {"turkey_fly_idle", false},
                                                {"turkey_fly", true},
                                                {"turkey_dizziness", false}}};

constexpr float kSettleSeconds = 0.3F;
constexpr float kJoySeconds = 0.5F;
constexpr float kTakeOffSeconds = 0.6F;
// How far the turkey flies up from its cell, off the top of the screen.
constexpr Vec3 kFlightHeight{0, 8, 0};

constexpr float kMotorStartX = 9;
constexpr float kMotorArriveSeconds = 1.3F;
constexpr float kMotorWaitSeconds = 2;
constexpr float kMotorLeaveX = -9;
constexpr float kMotorLeaveSeconds = 1;

}  // namespace

void TurkeyBubble::Bind(Fields& fields) { fields.Required("movie", movie); }

void TurkeyBubble::OnCreate() { skeletonanimation = movie->Get<Rig>(); }

void TurkeyBubble::AtRest() const {
    // The tweens go first: a flight still under way would go on lifting the movie after it was put
    // back on its cell.
    KillTweensOf(*movie);
    movie->SetLocalPosition(Vec3(0));
}

void TurkeyBubble::PlayTurkeyType(TurkeyType type, Callback<> done) {
    targetTurkeyType = type;
    const LookClip& look = kTurkeyLooks.at(static_cast<std::size_t>(type));
    if (type == TurkeyType::turkey_happy) {
        KillTweensOf(*movie);
        skeletonanimation->PlayOnce(look.clip);
        TweenLocalMove(*this, movie, Vec3(0), kSettleSeconds);
        // Take-off starts after 0.3 + 0.5 = 0.8 seconds and lasts 0.6, so `done` runs about 1.4
        // seconds after the call. The other looks never use `done`.
        Sequence(*this)
            .AppendInterval(kSettleSeconds + kJoySeconds)
            .AppendCallback([this] { skeletonanimation->PlayOnce("turkey_fly_idle"); })
            .Append(TweenLocalMove(*this, movie, kFlightHeight, kTakeOffSeconds).SetEase(Ease::InQuad))
            .AppendCallback([done] { done(); });
        return;
    }
    AtRest();
    if (look.loops) {
        skeletonanimation->Loop(look.clip);
    } else {
        // The return to idle changes only the clip: Look() still reports the type that was asked
        // for.
        skeletonanimation->PlayOnce(look.clip, {*this, [this] { skeletonanimation->Loop("turkey_idle"); }});
    }
}

void TurkeyFriendItem::Bind(Fields& fields) {
    fields.Required("movie", movie);
    fields.Required("motor", motor);
}

void TurkeyFriendItem::OnCreate() {
    skeletonanimation = movie->Get<Rig>();
    motor->SetActive(false);
}

void TurkeyFriendItem::PlayTurkeyType(TurkeyBgType type) {
    targetTurkeyType = type;
    if (type == TurkeyBgType::partner_loop) {
        skeletonanimation->Loop("partner_loop");
    } else {
        skeletonanimation->PlayOnce("partner_move");
    }
}

// The ride takes 1.3 + 2 + 1 = 4.3 seconds before `done`. The partner's final x is worked out
// while the sequence is built, from where it stands at the call: from x = 0 it leaves to -9.
void TurkeyFriendItem::MotorMove(Callback<> done) {
    motor->SetActive(true);
    SoundPlayer::StopBGM();
    SoundPlayer::PlaySoundFx("62");
    motor->SetPosition(Vec2(kMotorStartX, motor->Position().y));
    // The partner gets in when the vehicle stops beside it, and leaves with it.
    Sequence(*this)
        .Append(TweenMoveX(*this, motor, 0, kMotorArriveSeconds).SetEase(Ease::OutCubic))
        .AppendCallback([this] { PlayTurkeyType(TurkeyBgType::partner_move); })
        .AppendInterval(kMotorWaitSeconds)
        .Append(
            TweenMoveX(*this, Self(), Self().Position().x + kMotorLeaveX, kMotorLeaveSeconds).SetEase(Ease::InCubic))
        .AppendCallback([this, done] {
            motor->SetActive(false);
            done();
        });
}

void RegisterTurkeyComponents(ComponentRegistry& registry) {
    registry.Add<TurkeyBubble>();
    registry.Add<TurkeyFriendItem>();
}

}  // namespace orbwright
