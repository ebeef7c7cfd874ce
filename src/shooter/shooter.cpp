#include "shooter/shooter.h"
#include "engine/ui/input.h"

#include "bubbles/color_bubble.h"
#include "bubbles/launcher_specials.h"
#include "engine/ui/pointer.h"
#include "framework/event_manager.h"
#include "framework/events.h"
#include "levelscreen/cooking_panel.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

constexpr float kTurnSeconds = 0.15F;
constexpr Vec2 kTopUiRaised{0, 200};

}  // namespace

void Shooter::Bind(Fields& fields) {
    fields.Required("GameScreen", gameScreen);
    fields.Required("PlayerBubbles", playerBubbles);
    fields.Required("shootRay", shootRay);
    fields.Required("target", target);
    fields.Required("topUI", _topUI);
    fields.Required("textRoot", _textRoot);
    fields.Required("hand", hand);
    fields.Optional("MaxAngle", MaxAngle);
}

void Shooter::ResetShooter() {
    path.Clear();
    _canShoot = true;
}

std::optional<Cell> Shooter::MarkedCell() const {
    return !dotsHidden && path.Landing() != nullptr ? std::optional(path.Landing()->_cell) : std::nullopt;
}

void Shooter::OnUpdate() {
    if (!GameInfo::Instance()) return;
    TryPlayGuaid();
    const InputState& input = Input();
    if (input.WasPressed()) {
        CloseGuide();
        HandleTouchDown(input.Position());
    }
    // While the demonstration aims, moves and releases wait for a press of the player's own.
    if (!must_touche_down) {
        if (input.WasReleased()) {
            HandleTouchUp();
        } else {
            HandleTouchMove(input.Position());
        }
    }
    if (isUserPressing && isInputEnabled && _canShoot && gameScreen->CanPlayerShoot() && gameScreen->isInPut) {
        RefreshShootLine();
    } else {
        HideDots();
    }
}

Vec2 Shooter::DirectionTo(Vec2 screen, Vec3 from) { return Normalized(Camera::Main()->ScreenToWorld(screen) - from); }

void Shooter::HandleTouchDown(Vec2 screen) {
    isUserPressing = true;
    // A new press aims from its own finger: what is left of the last press's turns must not pull it back.
    turns.EndWaits();

    shootDir = DirectionTo(screen, Self().Position());
}

void Shooter::HandleTouchMove(Vec2 screen) {
    if (!isUserPressing || GameLogic::Instance()->GameWon) return;
    const Vec2 needDirection = DirectionTo(screen, Self().Position());
    // Every frame of the press turns the aim anew, over the turns that earlier frames began: the aim trails the hand
    // a little and comes to rest on it.
    TurnAxis(0, needDirection.x);
    TurnAxis(1, needDirection.y);
    SetCookingPanelShow(false);
}

void Shooter::TurnAxis(int axis, float to) {
    // It starts from wherever the turns of earlier frames have left the aim by its first step.
    TweenValue(turns, 0, 1, kTurnSeconds, [this, axis, to, from = std::optional<float>()](float t) mutable {
        if (!from) from = shootDir[axis];
        shootDir[axis] = t == 1 ? to : Lerp(*from, to, t);
    });
}

void Shooter::HandleTouchUp() {
    isUserPressing = false;
    // A press on a launcher control, such as the orb, closes its own lesson and brings the board's hand back after it.
    if (isInputEnabled) playerBubbles->CloseGuideHand(1);
    if (!playerBubbles->currentBubble || dotsHidden || GameLogic::Instance()->GameWon || !gameScreen->CanPlayerShoot())
        return;
    // The aim has turned on since the line of the last frame.
    RefreshShootLine();
    if (_canShoot && path.Points().empty()) {
        // With no path to fly, the bubble aims once more, from where it sits towards the pointer.
        const Vec3 from = playerBubbles->currentBubble->Self().Position();
        ComputePath(from, Normalized(DirectionTo(Input().Position(), from)));
    }
    if (_canShoot && !path.Points().empty()) {
        _canShoot = false;
        if (!playerBubbles->ShootBubble(shootDir, topHeight)) _canShoot = true;
    }
    HideDots();
}

void Shooter::RefreshShootLine() {
    if (!playerBubbles->currentBubble || shootDir.y <= 0 || !AllowsAngle(AngleOf(shootDir))) {
        HideDots();
        return;
    }
    OrientDots(Normalized(shootDir));
}

ShotPath::Field Shooter::Field() const {
    const Camera& camera = *Camera::Main();
    const float lineY = gameScreen->GetTop();
    const ColorBubble* shot = playerBubbles->currentBubble ? playerBubbles->currentBubble->AsColor() : nullptr;
    return {.limits = {.topHeight = std::min(camera.HalfHeight(), lineY),
                       .lineY = lineY,
                       .halfWidthX = camera.HalfWidth() - Bubble::GetSize().x / 2},
            .camSize = camera.HalfHeight(),
            .shotColor = shot != nullptr ? std::optional(shot->Type) : std::nullopt};
}

void Shooter::ComputePath(Vec2 from, Vec2 direction) {
    ShotPath::Field field = Field();
    field.rocket = playerBubbles->currentBubble.Is<RocketBubble>();
    topHeight = field.limits.topHeight;
    path.CaCulatePath(GameInfo::Current(), field, from, direction);
}

void Shooter::OrientDots(Vec2 direction) {
    ComputePath(Self().Position(), direction);

    const ShootPointInfo* landing = path.Landing();
    targetPos = landing != nullptr ? std::optional(landing->_cell) : std::nullopt;
    target->SetAlpha(landing != nullptr ? 1 : 0);
    if (landing != nullptr) target->SetPosition(landing->_pos);
    if (landing != nullptr && !landing->_hitWall && !GuideShowsMarker()) target->SetAlpha(0);
    Bubble& bubble = *playerBubbles->currentBubble;
    shootRay->SetLineColor(AimLineColor(bubble));
    bubble.SetDir(direction, topHeight);
    MarkTargetOfBooster(bubble);
    shootRay->SetPath(path.Line());
    if (isShowHand) PlaceHand();

    if (!dotsHidden) return;
    ShowDots();
    shootRay->Self().SetActive(true);
    _topUI->SetAnchoredPosition(kTopUiRaised);
    // A boss level keeps the swap arrows in sight.
    if (!IsBossLevel()) _textRoot->SetActive(false);
}

bool Shooter::IsBossLevel() { return GameLogic::Instance()->GetLevelType() == LevelType::Boss; }

void Shooter::SetCookingPanelShow(bool show) {
    if (gameScreen->cookingCollectPanel) gameScreen->cookingCollectPanel->SetShowFade(show);
}

float Shooter::GetBubbleWidth() { return GameInfo::Current().GetLayout().TileWidth; }

void Shooter::HideDots() {
    SetCookingPanelShow(true);
    if (std::exchange(dotsHidden, true)) return;
    shootRay->Self().SetActive(false);
    target->SetAlpha(0);
    hand->SetActive(false);
    EventManager::RaiseEvent(PreviewSelectEvent{});
    // A won level has its own use for the top of the screen and the launcher.
    if (!GameLogic::Instance()->GameWon) {
        _topUI->SetAnchoredPosition(Vec2(0));
        if (!IsBossLevel()) _textRoot->SetActive(true);
    }
    EventManager::RaiseEvent(PreviewSelectPosEvent{});
}

void InputDetector::Bind(Fields& fields) {
    fields.Required("gameScreen", gameScreen);
    fields.Required("playerBubbles", playerBubbles);
    fields.Required("shooter", shooter);
}

void InputDetector::OnUpdate() {
    if (!Input().WasPressed() || !GameInfo::Instance()) return;
    // A press on a popup must not go on to aim once the popup has closed.
    const bool free = gameScreen->CurrentPopups().empty();
    const bool won = GameLogic::Instance()->GameWon;
    const std::vector<DrawItem> hits = GraphicsAt(Input().Position());
    shooter->SetInputEnabled(free && !won && hits.empty());
    if (free && won) {
        Start(playerBubbles->ClickToSkip());
    } else if (free && !hits.empty()) {
        playerBubbles->ProcessInput(hits.front().graphic->Self());
    }
}

}  // namespace orbwright
