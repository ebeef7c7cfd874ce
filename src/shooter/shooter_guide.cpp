// The aiming demonstration of the first lessons: before the player touches the screen, the aim moves by itself through
// the level's guide cells and rests on each, so that the player sees where and how to shoot.
#include "engine/engine.h"
#include "rules/game_logic.h"
#include "rules/guide_manager.h"
#include "shooter/player_bubbles.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

// An aim point this close to a way point is on it.
constexpr float kOnPoint = 0.01F;
constexpr float kRestSeconds = 0.6F;
// The depth of the points that the demonstration aims at; only x and y count.
constexpr float kAimDepth = -10;
// The hand stands this far along the last stretch of the aim line.
constexpr float kHandAlong = 0.7F;
// The sweep of level 1 ends a little to the left of its target, in bubble heights.
constexpr float kFinalNudge = 0.25F;

constexpr int kSweepLevel = static_cast<int>(GuideTypeLevel::lineGuide);
constexpr int kSwingLevel = static_cast<int>(GuideTypeLevel::refractionLineGiude);

bool IsNear(float a, float b) { return std::abs(a - b) <= kOnPoint; }

}  // namespace

int Shooter::PosXSort(Vec3 first, Vec3 second) {
    if (first.x > second.x) return 1;
    return first.x < second.x ? -1 : 0;
}

void Shooter::SetLevelGuidePos(std::vector<Vec3> points, int level) {
    if (points.empty()) return;
    curTimer = 0;
    k = 0;
    levelNum = level;
    isShowHand = true;
    // The press that the demonstration holds; the player's first touch-down takes it over.
    isUserPressing = true;
    isInputEnabled = must_touche_down = true;
    std::ranges::sort(points, [](Vec3 a, Vec3 b) { return PosXSort(a, b) < 0; });
    posList = std::move(points);

    const float bubbleHeight = Bubble::GetSize().y;
    if (levelNum == kSweepLevel) {
        // With a single guide cell every way point is that cell.
        _startPos = posList.front();
        _endPos = posList.back();
        _middlePos1 = posList[std::min<std::size_t>(1, posList.size() - 1)];
        _middlePos2 = _middlePos1 - Vec3(kFinalNudge * bubbleHeight, 0, 0);
        SetLevelGuidePos(_startPos);
        xPos = _startPos.x;
        yPos = _startPos.y;
        indexCalu3();
    } else if (levelNum == kSwingLevel) {
        const Vec3 point = posList.front();
        SetLevelGuidePos(point);
        const ShootPointInfo* landing = path.Landing();
        const float markerY = landing != nullptr ? landing->_pos.y : point.y;
        bottomPoint = {point.x, (markerY + Self().Position().y + bubbleHeight) * 0.5F, point.z};
        topPoint = {point.x, bottomPoint.y + bubbleHeight * 0.5F, point.z};
        bottomPoint.y -= bubbleHeight / 20;
        SetLevelGuidePos(topPoint);
        xPos = topPoint.x;
        yPos = topPoint.y;
        indexCalu1();
    } else {
        // Other lessons hold the aim on their first guide cell.
        SetLevelGuidePos(posList.front());
    }
    isGuide = true;
}

void Shooter::SetLevelGuidePos(Vec3 point) {
    constexpr float kShortest = 1e-5F;
    const Vec2 offset = Vec2(point) - Vec2(Self().Position());
    shootDir = glm::length(offset) <= kShortest ? Vec2(0) : Normalized(offset);
    // The frame's refresh shows it, when aiming is allowed; the path is wanted at once.
    path.CaCulatePath(GameInfo::Current(), Field(), Self().Position(), shootDir);
}

void Shooter::TryPlayGuaid() {
    if (!isGuide) return;
    if (levelNum == kSweepLevel) {
        SetLevelGuidePos(Vec3(xPos, yPos, kAimDepth));
        if (k == 0 && Rested(IsNear(xPos, _endPos.x))) {
            indexCalu4();
        } else if (k == 1 && Rested(IsNear(xPos, _middlePos1.x))) {
            indexCalu6();
        }
    } else if (levelNum == kSwingLevel) {
        SetLevelGuidePos(Vec3(posList.front().x, yPos, kAimDepth));
        if (IsNear(yPos, bottomPoint.y)) {
            if (Rested(true)) indexCalu2();
        } else if (Rested(IsNear(yPos, topPoint.y))) {
            indexCalu1();
        }
    }
}

bool Shooter::Rested(bool onPoint) {
    if (!onPoint) return false;
    curTimer += Time().delta;
    if (curTimer < kRestSeconds) return false;
    curTimer = 0;
    return true;
}

void Shooter::TweenGuideX(float to, float seconds) {
    TweenValue(*this, xPos, to, seconds, [this](float x) { xPos = x; }).SetEase(Ease::Linear);
}

void Shooter::TweenGuideY(float to, float seconds) {
    TweenValue(*this, yPos, to, seconds, [this](float y) { yPos = y; }).SetEase(Ease::Linear);
}

// Level 3 swings the aim down to the bank shot and back up.
void Shooter::indexCalu1() {
    constexpr float kSwingSeconds = 1;
    TweenGuideY(bottomPoint.y, kSwingSeconds);
}

void Shooter::indexCalu2() {
    constexpr float kSwingSeconds = 1;
    TweenGuideY(topPoint.y, kSwingSeconds);
}

// Level 1 sweeps across, comes back to the target and settles just beside it.
void Shooter::indexCalu3() { SweepGuide(0, _endPos, 1); }

void Shooter::indexCalu4() { SweepGuide(1, _middlePos1, 0.5F); }

void Shooter::indexCalu6() { SweepGuide(3, _middlePos2, 0.7F); }

void Shooter::SweepGuide(int phase, Vec3 to, float seconds) {
    k = phase;
    TweenGuideX(to.x, seconds);
    TweenGuideY(to.y, seconds);
}

bool Shooter::GuideShowsMarker() const {
    if (!isGuide) return true;
    if (levelNum == kSweepLevel) {
        return std::ranges::any_of(std::array{_startPos, _endPos, _middlePos1, _middlePos2},
                                   [this](Vec3 point) { return IsNear(xPos, point.x); });
    }
    return levelNum != kSwingLevel || IsNear(yPos, bottomPoint.y);
}

void Shooter::PlaceHand() {
    const std::span<const Vec2> line = path.Line();
    if (line.size() < 2) return;
    const Vec2 from = line[line.size() - 2];
    hand->SetPosition(Lerp(from, line.back(), kHandAlong));
    hand->SetActive(true);
}

void Shooter::CloseGuide() {
    isGuide = false;
    // The hand leaves with the demonstration; it does not ride on the player's own aim.
    isShowHand = false;
    hand->SetActive(false);
    must_touche_down = false;
}

}  // namespace orbwright
