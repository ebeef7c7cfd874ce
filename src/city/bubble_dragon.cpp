#include "city/bubble_dragon.h"

namespace orbwright {

void LevelDragons::Bind(Fields& fields) {
    fields.Optional("redDragon", red);
    fields.Optional("blueDragon", blue);
    fields.Optional("greenDragon", green);
    fields.Optional("yellowDragon", yellow);
    fields.Optional("redDragonEffect", redEffect);
    fields.Optional("blueDragonEffect", blueEffect);
    fields.Optional("greenDragonEffect", greenEffect);
    fields.Optional("yellowDragonEffect", yellowEffect);
    fields.Optional("tailEffect", tailEffect);
}

Routine BubbleDragon::Dragon(const LevelInfo& /*levelInfo*/, Object& /*anchor*/, GameScreen& /*gameScreen*/,
                             PlayerBubbles& /*playerBubbles*/, BubbleFactory& /*bubbleFactory*/, FxPool& /*fxPool*/,
                             LevelDragons /*dragons*/) {
    co_await NextFrame();
}

void BubbleDragon::TailEffectFly(Vec3 /*target*/, const Ref<Object>& /*tailEffect*/) {}

}  // namespace orbwright
