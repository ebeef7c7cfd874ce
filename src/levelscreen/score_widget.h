// The score at the top of the level screen: rolling digits over a bar with three stars.
#pragma once

#include "engine/render/particles.h"
#include "level/level_info.h"

namespace orbwright {

class PaintColorProgressWidget;

enum class UITextType { Boom, TopCanvas };

// Digits and percent signs as inline sprites: yellow for Boom, white for TopCanvas.
std::string GetGameUITextNum(std::string_view str, UITextType typeNum);

class ScoreStarWidget : public Component {
public:
    void Bind(Fields& fields) override;
    void Activate() const;
    void Deactivate() const { image->sprite = OffSprite; }
    bool IsOn() const { return image->sprite == OnSprite; }

private:
    Ref<Image> image;
    Ref<Particles> particles;
    Sprite OnSprite;
    Sprite OffSprite;
};

// Each digit is a strip of all ten that slides behind a window.
class IntegralScore : public Component {
public:
    void Bind(Fields& fields) override;
    void setScore(std::string_view digits);
    void RipristinaScoreItem() { setScore("0"); }

private:
    struct Strip {
        Ref<Object> object;
        char digit = '0';
        Tween roll{};
    };

    Ref<Object> itemBox;
    Ref<Object> stripTemplate;
    std::vector<Strip> scoreNumList;
};

class ScoreWidget : public Component {
public:
    static constexpr int kStars = 3;

    void Bind(Fields& fields) override;
    void Fill(const LevelInfo& levelInfo);
    void UpdateProgressBar(int score) const;
    // Lights the stars that the score has reached.
    void updataStarFlash(int score) const;
    void UpdataBubbleNum(int count) const;
    // From 0.
    int Threshold(int star) const { return thresholds.at(star); }
    Vec3 StarPosition(int star) const { return stars.at(star)->Self().Position(); }

private:
    float ShareOf(int score) const;

    Ref<Text> BubbleNumText;
    Ref<Object> bubbleCounter;
    Ref<Image> progressBarImage;
    Ref<IntegralScore> scoreItem;
    std::vector<Ref<ScoreStarWidget>> stars;
    std::array<int, kStars> thresholds{};
};

class GameUi : public Component {
public:
    void Bind(Fields& fields) override;
    void UpdateScore(int score) const { scoreWidget->UpdateProgressBar(score); }
    void UpdateBubbleNum(int count) const { scoreWidget->UpdataBubbleNum(count); }

    Ref<ScoreWidget> scoreWidget;
    // What a paint level shows in place of the bubble counter.
    Ref<PaintColorProgressWidget> PaintColorWidget;
};

}  // namespace orbwright
