#include "levelscreen/score_text.h"

#include "framework/event_manager.h"

namespace orbwright {
namespace {

constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void ScoreText::Bind(Fields& fields) {
    fields.Required("scoreText", scoreText);
    fields.Optional("initScale", initScale);
    fields.Optional("showTime", showTime);
    fields.Optional("showScale", showScale);
    fields.Optional("toSmallTime", toSmallTime);
    fields.Optional("toSmallScale", toSmallScale);
    fields.Optional("stopTime", stopTime);
    fields.Optional("offsetY", offsetY);
    fields.Optional("fadeDuration", fadeDuration);
}

void ScoreText::Initialize(const std::string& text, bool red) {
    show.Kill();
    Object& label = scoreText->Self();
    scoreText->Set(text);
    scoreText->color = red ? kRed : Color();
    label.SetScale(initScale);
    Self().SetAlpha(1);
    show = Sequence(*this)
               .Append(TweenScale(*this, label, showScale, showTime))
               .Append(TweenScale(*this, label, toSmallScale, toSmallTime))
               .AppendInterval(stopTime)
               .Append(TweenMoveY(*this, Self(), Self().Position().y + offsetY, fadeDuration))
               .Join(TweenAlpha(*this, Self(), 0, fadeDuration))
               .OnComplete([this] { ReturnToPool(Self()); });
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
