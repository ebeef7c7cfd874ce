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
    // The aim as far as it has turned towards the pointer; not of unit length.
    Vec2 ShootDir() const { return shootDir; }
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

    // Aims by itself through the guide cells, and holds a press of its own, until the player first touches the screen.
    void SetLevelGuidePos(std::vector<Vec3> points, int level);
    // Aims at a point of the world at once.
    void SetLevelGuidePos(Vec3 point);
    // Each frame, before the pointer is read.
    void TryPlayGuaid();
    void CloseGuide();
    // 1 when the first lies further right, -1 when it lies further left.
    static int PosXSort(Vec3 first, Vec3 second);

    bool isGuide = false;
    // The hand rides on the aim line.
    bool isShowHand = false;
    // Moves and releases wait for a press of the player's own.
    bool must_touche_down = false;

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
    // From the point towards the pointer, normalised with the depth between them: only its way counts.
    static Vec2 DirectionTo(Vec2 screen, Vec3 from);
    // One of the two turns of the aim that a frame of the press begins; 0 is x, 1 is y.
    void TurnAxis(int axis, float to);
    // Also takes the top of the field for this aim.
    void ComputePath(Vec2 from, Vec2 direction);
    static bool IsBossLevel();
    void RefreshShootLine();
    void HideDots();
    // Only marks the line as shown; `OrientDots` shows it.
    void ShowDots() { dotsHidden = false; }
    // The cooking goal panel fades while the player aims.
    void SetCookingPanelShow(bool show);
    static float GetBubbleWidth();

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
    // The owner of the turns of the present press.
    Scope turns;
    bool isUserPressing = false;
    bool dotsHidden = true;
    bool isInputEnabled = false;
    bool _canShoot = false;

    // Special previews (shooter_previews.cpp).
    ColorBubbleType AimLineColor(Bubble& bubble);
    // A booster on the launcher shows the marker only where it would fuse; a star leaves it as it is.
    void MarkTargetOfBooster(Bubble& bubble);

    // The aiming demonstration (shooter_guide.cpp).
    void indexCalu1();
    void indexCalu2();
    void indexCalu3();
    void indexCalu4();
    void indexCalu6();
    // One phase of the level-1 sweep: to a way point in so many seconds.
    void SweepGuide(int phase, Vec3 to, float seconds);
    void TweenGuideX(float to, float seconds);
    void TweenGuideY(float to, float seconds);
    // Adds the frame to the rest on a way point; true once the rest is long enough.
    bool Rested(bool onPoint);
    bool GuideShowsMarker() const;
    void PlaceHand();

    Ref<Object> hand;
    int levelNum = 0;
    // By x, from the left.
    std::vector<Vec3> posList;
    // The sweep of level 1, and the swing of level 3.
    Vec3 _startPos{0};
    Vec3 _endPos{0};
    Vec3 _middlePos1{0};
    Vec3 _middlePos2{0};
    Vec3 topPoint{0};
    Vec3 bottomPoint{0};
    // Where the demonstration aims now.
    float xPos = 0;
    float yPos = 0;
    // How far the sweep of level 1 has come.
    int k = -1;
    // Seconds spent on the present way point.
    float curTimer = 0;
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
