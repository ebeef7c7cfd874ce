/*
 * Shows the score as rolling digits, a bar and three stars, from numbers that callers push in.
 * Fill has to come first for a level, since it sets the thresholds that bar and stars are measured
 * against. UpdateProgressBar moves digits and bar but lights no star; that takes a separate call
 * to updataStarFlash.
 */
#include "levelscreen/score_widget.h"

#include "framework/sound/sound_player.h"
#include "framework/widgets/small_widgets.h"
#include "levelscreen/color_paint.h"

namespace orbwright {
namespace {

constexpr float kDigitWidth = 28;
constexpr float kDigitPitch = 49;
constexpr float kRollSeconds = 0.2F;

}  // namespace

std::string GetGameUITextNum(std::string_view str, UITextType typeNum) {
    std::string text;
    for (const char character : str) {
        if (character == '%') {
            text += "<sprite name=zzyellow-font-per>";
        } else if (character >= '0' && character <= '9') {
            const int digit = character - '0';
            text += typeNum == UITextType::Boom ? fmt::format("<sprite name=yellow-font-{0}>", digit)
                                                : fmt::format("<sprite name=white-font-{0}>", digit);
        } else {
            // The character is left out of the text, and the rest still goes through.
            LogWarning("Wrong param {0}", character);
        }
    }
    return text;
}

void ScoreStarWidget::Bind(Fields& fields) {
    fields.Required("Image", image);
    fields.Required("particles", particles);
    fields.Required("OnSprite", OnSprite);
    fields.Required("OffSprite", OffSprite);
}

void ScoreStarWidget::Activate() const {
    // The sprite is itself the on/off state that IsOn reads, so there is no flag to keep in step.
    image->sprite = OnSprite;
    Get<Animator>()->SetTrigger("Achieved");
    particles->Play();
}

void IntegralScore::Bind(Fields& fields) {
    fields.Required("itemBox", itemBox);
    fields.Required("strip", stripTemplate);
}

void IntegralScore::setScore(std::string_view digits) {
    // Strips are only added; a shorter score hides the surplus ones for later use.
    while (scoreNumList.size() < digits.size()) {
        const Ref<Object> strip = stripTemplate->Clone(itemBox);
        strip->SetAnchoredPosition({kDigitWidth * static_cast<float>(scoreNumList.size()), 0});
        scoreNumList.push_back({strip});
    }
    // Centres the row: three digits give 28 * (1 - 3) / 2 = -28, so strips at 0, 28 and 56 end up
    // at -28, 0 and 28.
    itemBox->SetAnchoredPosition({kDigitWidth * (1 - static_cast<float>(digits.size())) / 2, 0});
    for (std::size_t i = 0; i < scoreNumList.size(); ++i) {
        Strip& strip = scoreNumList[i];
        strip.object->SetActive(i < digits.size());
        // The exchange stores the new digit while comparing the old one, so an unchanged digit
        // keeps its running roll.
        if (i >= digits.size() || std::exchange(strip.digit, digits[i]) == digits[i]) continue;
        strip.roll.Kill();
        strip.roll =
            TweenAnchoredMoveY(*this, strip.object, -kDigitPitch * static_cast<float>(digits[i] - '0'), kRollSeconds)
                .SetEase(Ease::Linear);
    }
}

void ScoreWidget::Bind(Fields& fields) {
    fields.Required("BubbleNumText", BubbleNumText);
    fields.Required("bubbleCounter", bubbleCounter);
    fields.Required("progressBarImage", progressBarImage);
    fields.Required("scoreItem", scoreItem);
    fields.Required("stars", stars);
}

// In whole percent.
float ScoreWidget::ShareOf(int score) const {
    // 64 bits, because score * 100 overflows an int above some 21 million. The division drops
    // fractions: 1234 of 3000 gives 41, a share of 0.41. A last threshold of 0 counts as 1.
    const std::int64_t percent = std::int64_t{score} * 100 / std::max(thresholds.back(), 1);
    return Clamp01(static_cast<float>(percent) / 100);
}

void ScoreWidget::Fill(const LevelInfo& levelInfo) {
    thresholds = {levelInfo.Star1Score, levelInfo.Star2Score, levelInfo.Star3Score};
    const Object& bar = progressBarImage->Self();
    for (int star = 0; star < kStars; ++star) {
        stars.at(star)->Deactivate();
        // The last star is fixed to the right end, where ShareOf would put it at the left for a
        // threshold of 0. Shares count from the bar's middle: 0.25 of a bar 200 wide is -50.
        const float share = star + 1 == kStars ? 1 : ShareOf(thresholds[star]);
        stars[star]->Self().SetAnchoredPosition(bar.AnchoredPosition() + Vec2(bar.Size().x * (share - 0.5F), 0));
    }
    UpdateProgressBar(0);
    updataStarFlash(0);
    bubbleCounter->SetActive(levelInfo.Goals.empty());
}

void ScoreWidget::UpdateProgressBar(int score) const {
    scoreItem->setScore(std::to_string(score));
    progressBarImage->fill = ShareOf(score);
}

void ScoreWidget::updataStarFlash(int score) const {
    for (int star = 0; star < kStars; ++star) {
        // Skipping lit stars keeps effect and sound to once per star, until Fill turns the stars
        // off.
        if (score < thresholds[star] || stars[star]->IsOn()) continue;
        stars[star]->Activate();
        SoundPlayer::PlaySoundFx("27");
    }
}

void ScoreWidget::UpdataBubbleNum(int count) const { BubbleNumText->Set(count); }

void GameUi::Bind(Fields& fields) {
    fields.Required("ScoreWidget", scoreWidget);
    fields.Required("PaintColorWidget", PaintColorWidget);
}

}  // namespace orbwright
