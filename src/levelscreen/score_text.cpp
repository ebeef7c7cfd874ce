#include "levelscreen/score_text.h"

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
void ScoreTextSystem::OnDisable() { EventManager::UnregisterListener<PopScoreText>(*this); }

void ScoreTextSystem::HandleEvent(const PopScoreText& event) {
    // A red text lies just above the points that come with it.
    constexpr Vec3 kRedOffset{0, 0.3F, 0};
    Get<ObjectPool>()
        ->GetAt(event.isRed ? event.pos + kRedOffset : event.pos)
        ->Get<ScoreText>()
        ->Initialize(event.score, event.isRed);
}

}  // namespace orbwright
