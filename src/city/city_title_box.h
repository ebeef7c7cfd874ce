// The city on the hub: the box on the map that shows the building the next books go to, the popup it opens, and the
// flight that brings a won book into the box.
#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/render/sprite.h"
#include "framework/popups/popup.h"

namespace orbwright {

class LevelScreen;
class ObjectPool;
struct CityItemData;

// The effects of the city on the hub, one pool per book type where the look depends on it.
class CityFxPool : public Component {
public:
    void Bind(Fields& fields) override;

    // By book type - 1.
    const Ref<ObjectPool>& GetCityBooksAppearParticlePool(int bookType) const;
    const Ref<ObjectPool>& GetCityBooksFlyParticlePool(int bookType) const;

    std::vector<Ref<ObjectPool>> CityBooksAppearParticlePools;
    std::vector<Ref<ObjectPool>> CityBooksFlyParticlePools;
    Ref<ObjectPool> CityBooksFeedBackParticlePool;
    // The new building that flies from the box to the city button, and the flash there.
    Ref<ObjectPool> CityItemStartParticlesPool;
    Ref<ObjectPool> CityFankuiParticlesPool;
};

// The picture of a building on its way to the city button.
class CityItemFlyParticles : public Component {
public:
    void Bind(Fields& fields) override;

    void SetImg(int cityItem) const;

private:
    Ref<SpriteRenderer> iconImg;
    // By building id - 1.
    std::vector<Sprite> spriteList;
};

// What the box and the popup show of a building: its picture, its book, the books collected and a bar.
struct CityProgressView {
    void Bind(Fields& fields);
    // The building that books go to, or the finished city when none is short of books.
    void Show(const CityItemData* building, bool capFill) const;

    Ref<Image> progressBarImage;
    Ref<Image> iconImg;
    Ref<Image> bookIcon;
    // By building id - 1 and by book type - 1; the last of each also stands for the finished city.
    std::vector<Sprite> spriteList;
    std::vector<Sprite> booksSpriteList;
    Ref<Text> jinduBar;
    // Taller buildings are shown smaller, so that each stays inside its frame. 0 leaves them at their own size.
    float iconMaxHeight = 0;
};

class cityTitleBox : public Component {
public:
    void Bind(Fields& fields) override;

    // Locked until the city is near: the player has won the level before it opens.
    void Init();
    void SetImg() const;
    // The owed book appears, flies into the box and is added to its building. Lasts 0.9 s and then 2 s, or 4 s when
    // the book completes the building, whose own show starts as the book lands.
    Routine PlayBooksParticle(int booksType);
    Routine ShowBookMovie();
    Routine ShowCityItemMovie();

    const Ref<Image>& Icon() const { return view.iconImg; }

private:
    void LandBook(Ref<Object> flyer, CityItemData& building);

    CityProgressView view;
    Ref<Object> unlockBox;
    Ref<Object> lockBox;
    Ref<CityFxPool> cityFxPool;
    Ref<LevelScreen> levelScreen;
    Ref<Object> allBook;
    Ref<Object> allCity;
};

// Opened from the box: the building that the next books go to.
class StarCityPop : public Popup {
public:
    void Bind(Fields& fields) override;

    void Init() const;
    void OnClickClose() { Close(); }

protected:
    void OnCreate() override;

private:
    CityProgressView view;
};

void RegisterCityTitleBox(ComponentRegistry& registry);

}  // namespace orbwright
