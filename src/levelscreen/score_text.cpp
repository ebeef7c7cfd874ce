#include "levelscreen/score_text.h"

#include <algorithm>
#include <cmath>

#include "framework/event_manager.h"

namespace orbwright {
namespace {

constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void ScoreText::Bind(Fields& fields) {
    fields.Required("scoreText", scoreText);
    fields.Optional("initScale", initScale);
    rise.Bind(fields);
}

void ScoreText::Initialize(const std::string& text, bool red) {
    show.Kill();
    scoreText->Set(text);
    scoreText->color = red ? kRed : Color();
    scoreText->Self().SetScale(initScale);
    Self().SetAlpha(1);
    show = rise.Play(*this, Ref(&scoreText->Self()), Ref(&Self())).OnComplete([this] { ReturnToPool(Self()); });
}

void ScoreTextSystem::OnEnable() { EventManager::RegisterListener<PopScoreText>(*this); }
void ScoreTextSystem::OnDisable() {
    EventManager::UnregisterListener<PopScoreText>(*this);
    shown.clear();
}

Vec3 ScoreTextSystem::FreePlace(Vec3 wanted) {
    // A text of a few digits at its largest, and how long it stays there before it rises away.
    constexpr float kWidth = 0.8F;
    constexpr float kLine = 0.45F;
    constexpr double kCrowdSeconds = 1;
    const double now = Time().now;
    std::erase_if(shown, [now](const Shown& earlier) { return now - earlier.since > kCrowdSeconds; });
    const auto isTaken = [&wanted](const Shown& earlier) {
        return std::abs(earlier.at.x - wanted.x) < kWidth && std::abs(earlier.at.y - wanted.y) < kLine;
    };
    while (std::ranges::any_of(shown, isTaken)) wanted.y += kLine;
    shown.push_back({wanted, now});
    return wanted;
}

void ScoreTextSystem::HandleEvent(const PopScoreText& event) {
    // A red text comes after the points of its bubble, and so lies just above them.
    Get<ObjectPool>()->GetAt(FreePlace(event.pos))->Get<ScoreText>()->Initialize(event.score, event.isRed);
}

}  // namespace orbwright
