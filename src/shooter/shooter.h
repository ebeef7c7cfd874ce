// The aimer: turns the pointer into a direction and a path, shows them, and fires on release.
#pragma once

#include "framework/singletons.h"
#include "shooter/aim_line.h"
#include "shooter/shot_path.h"

namespace orbwright {

class GameScreen;
class PlayerBubbles;

class Shooter : public Component {
public:
    using ShootPointInfo = orbwright::ShootPointInfo;

    void Bind(Fields& fields) override;
    static Ref<Shooter> Instance() { return InstanceSlot<Shooter>(); }

    void Initialize() { _canShoot = true; }
    // After a shot has ended.
    void ResetShooter();
    // Whether the present press may aim.
    void SetInputEnabled(bool enabled) { isInputEnabled = enabled; }
    bool CanShoot() const { return _canShoot; }
    bool AllowsAngle(float degrees) const { return degrees >= MaxAngle && degrees <= 180 - MaxAngle; }

    std::span<const ShootPointInfo> ShootPath() const { return path.Points(); }
    // The cell that the marker shows.
    std::optional<Cell> MarkedCell() const;
    ShotPath::Field Field() const;
    // Computes the path along a direction, and shows it with its previews.
    void OrientDots(Vec2 direction);

    // Special previews: shooter_previews.cpp.

    // Whether the booster on the launcher would fuse with a bubble beside the aimed cell. `isSet` moves the marker
    // onto that bubble.
    bool IsCombination(bool isSet);
    // Whether the aim touches a bomb on the board, whose reach it then shows. The direction is not read.
    bool TargetIsBoosterBubble(Vec2 direction);

    // Where the present aim lands; none when it lands nowhere.
    std::optional<Cell> targetPos;

    // The aiming demonstration of tutorial levels: shooter_guide.cpp.

    // The highest point that a shot can reach.
    float topHeight = 0;
    // The present shot has gone through a placeholder.
    bool haveEmpty = false;

protected:
    void OnEnable() override { InstanceSlot<Shooter>() = this; }

private:
    void OnUpdate() override;
    void HandleTouchDown(Vec2 screen);
    void HandleTouchMove(Vec2 screen);
    void HandleTouchUp();
    Vec2 DirectionTo(Vec2 screen) const;
    void RefreshShootLine();
    void HideDots();

    Ref<GameScreen> gameScreen;
    Ref<PlayerBubbles> playerBubbles;
    Ref<LineRenderController> shootRay;
    Ref<Object> target;
    // These make way while the player aims.
    Ref<Object> _topUI;
    Ref<Object> _textRoot;
    // From the horizontal, in degrees.
    float MaxAngle = 30;

    ShotPath path;
    Vec2 shootDir{0};
    bool isUserPressing = false;
    bool dotsHidden = true;
    bool isInputEnabled = false;
    bool _canShoot = false;

    // Special previews (shooter_previews.cpp).
    ColorBubbleType AimLineColor(Bubble& bubble);
    // A booster on the launcher shows the marker only where it would fuse; a star leaves it as it is.
    void MarkTargetOfBooster(Bubble& bubble);

    // The aiming demonstration (shooter_guide.cpp).
};

// Tells taps on the launcher's controls from presses that aim. It must come before the shooter in the scene.
class InputDetector : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<GameScreen> gameScreen;
    Ref<PlayerBubbles> playerBubbles;
    Ref<Shooter> shooter;
};

}  // namespace orbwright
