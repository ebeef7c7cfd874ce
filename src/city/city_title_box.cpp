/*
 * Shows how many books the current building has, in the hub's box and in a popup, and plays the
 * flight of a newly won book. PlayBooksParticle takes the owed book from CityManager, locks the
 * level screen and sends the book off; LandBook redraws the box, unlocks the screen and starts the
 * building's own show if its books are complete. ShowBookMovie then turns the box to the building
 * that books go to next.
 */
#include "city/city_title_box.h"

#include <algorithm>

#include "city/city_manager.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "framework/config/gameplay_constants.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/player_model.h"
#include "framework/sound/sound_player.h"
#include "map/level_screen.h"

namespace orbwright {
namespace {

constexpr std::string_view kComingSoon = "coming soom";
constexpr float kBookAppearSeconds = 0.9F;
constexpr float kBookFlightSeconds = 0.3F;
// How long the hub waits after the book has set off: longer when the building's own show follows.
constexpr float kBookHoldSeconds = 2;
constexpr float kLastBookHoldSeconds = 4;
constexpr float kMovieDelaySeconds = 0.3F;

// Numbers count from 1, so 1 gives the first entry. A 0 wraps round to a huge index, and at()
// throws instead of reading outside the list.
template <typename T>
const T& ByNumber(const std::vector<T>& list, int number) {
    return list.at(static_cast<std::size_t>(number - 1));
}

}  // namespace

void CityFxPool::Bind(Fields& fields) {
    fields.Required("CityBooksAppearParticlePools", CityBooksAppearParticlePools);
    fields.Required("CityBooksFlyParticlePools", CityBooksFlyParticlePools);
    fields.Required("CityBooksFeedBackParticlePool", CityBooksFeedBackParticlePool);
    fields.Required("CityItemStartParticlesPool", CityItemStartParticlesPool);
    fields.Required("CityFankuiParticlesPool", CityFankuiParticlesPool);
}

// Takes an index from 0, unlike cityBookType, which starts at 1; PlayBooksParticle subtracts the 1
// before it calls.
const Ref<ObjectPool>& CityFxPool::GetCityBooksAppearParticlePool(int bookType) const {
    return CityBooksAppearParticlePools.at(static_cast<std::size_t>(bookType));
}

const Ref<ObjectPool>& CityFxPool::GetCityBooksFlyParticlePool(int bookType) const {
    return CityBooksFlyParticlePools.at(static_cast<std::size_t>(bookType));
}

void CityItemFlyParticles::Bind(Fields& fields) {
    fields.Required("iconImg", iconImg);
    fields.Required("spriteList", spriteList);
}

void CityItemFlyParticles::SetImg(int cityItem) const { iconImg->sprite = ByNumber(spriteList, cityItem); }

// The view is not registered as a component. Its owners pass their own fields on, so the hub's box
// and the popup both have to provide these names.
void CityProgressView::Bind(Fields& fields) {
    fields.Required("progressBarImage", progressBarImage);
    fields.Required("iconImg", iconImg);
    fields.Required("bookIcon", bookIcon);
    fields.Required("spriteList", spriteList);
    fields.Required("booksSpriteList", booksSpriteList);
    fields.Required("jinduBar", jinduBar);
    fields.Optional("iconMaxHeight", iconMaxHeight);
}

// A null building means that none is short of books: the last pictures and a full bar stand in for
// it.
void CityProgressView::Show(const CityItemData* building, bool capFill) const {
    if (building == nullptr) {
        iconImg->sprite = spriteList.back();
        bookIcon->sprite = booksSpriteList.back();
        jinduBar->Set(std::string(kComingSoon));
        progressBarImage->fill = 1;
    } else {
        iconImg->sprite = ByNumber(spriteList, building->cityId);
        bookIcon->sprite = ByNumber(booksSpriteList, building->cityBookType);
        jinduBar->Set(fmt::format("{}/{}", building->cityBookNum, building->cityBookMax));
        // 3 books of 5 fill 0.6 of the bar. The test for no books also keeps a building with 0 of
        // 0 from dividing by zero.
        const float filled = building->cityBookNum <= 0 ? 0.0F
                                                        : static_cast<float>(building->cityBookNum) /
                                                              static_cast<float>(building->cityBookMax);
        progressBarImage->fill = capFill ? std::min(filled, 1.0F) : filled;
    }
    iconImg->SetNativeSize();
    const Vec2 size = iconImg->sprite->size;
    // Scales both sides alike: with a limit of 150, a picture of 200 by 300 becomes 100 by 150.
    // Lower pictures keep their native size, and a limit of 0 switches this off.
    if (iconMaxHeight > 0 && size.y > iconMaxHeight) iconImg->Self().SetSize(size * (iconMaxHeight / size.y));
    bookIcon->SetNativeSize();
}

void cityTitleBox::Bind(Fields& fields) {
    view.Bind(fields);
    fields.Required("unlockBox", unlockBox);
    fields.Required("lockBox", lockBox);
    fields.Required("cityFxPool", cityFxPool);
    fields.Required("levelScreen", levelScreen);
    fields.Required("allBook", allBook);
    fields.Required("allCity", allCity);
}

void cityTitleBox::Init() {
    // The limit is inclusive: while the next level equals cityTitleLevel the box is still locked.
    const bool locked = Player().NextLevel.Value() <= GameplayConstants::cityTitleLevel;
    lockBox->SetActive(locked);
    unlockBox->SetActive(!locked);
    if (!locked) SetImg();
}

void cityTitleBox::SetImg() const { view.Show(CityManager::GetInstanse().GetTargetCityItemData(), false); }

Routine cityTitleBox::PlayBooksParticle(int booksType) {
    CityManager& city = CityManager::GetInstanse();
    // The book is the building's from this frame on, and nothing is owed any more: leaving the hub in mid-flight
    // must not show it a second time.
    CityItemData* const received = city.ReceiveOwedBook();
    // Cleared before the null check, so that no old building stays behind when nothing was owed.
    city.bookParticlesData = nullptr;
    if (received == nullptr) co_return;
    CityItemData& building = *received;
    // The received book is already counted: a building that had 4 of 5 now has all its books and
    // gets the 4 s hold.
    const float hold = building.HasAllBooks() ? kLastBookHoldSeconds : kBookHoldSeconds;

    SoundPlayer::PlaySoundFx("uifeedback1");
    const Ref<Object> appear = cityFxPool->GetCityBooksAppearParticlePool(booksType - 1)->GetAt(Vec3(0));
    // LandBook takes this lock off about 1.2 s later, after 0.9 s of appearing and 0.3 s of
    // flight. The exit for a missing book comes before it, so the lock is not left on there.
    levelScreen->SetLock(true);
    co_await Seconds(kBookAppearSeconds);

    ReturnToPool(appear);
    const Ref<Object> flyer = cityFxPool->GetCityBooksFlyParticlePool(booksType - 1)->GetAt(Vec3(0));
    Vec3 target = view.bookIcon->Self().Position();
    target.z = 0;
    TweenMove(*this, flyer, target, kBookFlightSeconds).SetEase(Ease::Linear).OnComplete([this, flyer, received] {
        LandBook(flyer, *received);
    });
    // The hold counts from the flight's start.
    co_await Seconds(hold);
}

void cityTitleBox::LandBook(Ref<Object> flyer, CityItemData& building) {
    // Shows the building that got the book and not the current target: after a last book the
    // target has already moved on, and the full count, such as 5/5, would not be seen.
    view.Show(&building, false);
    flyer->SetPosition(Vec3(0));
    ReturnToPool(flyer);
    SoundPlayer::PlaySoundFx("uifeedback2");
    Vec3 at = view.bookIcon->Self().Position();
    at.z = 0;
    cityFxPool->CityBooksFeedBackParticlePool->GetAt(at);
    levelScreen->SetLock(false);
    if (building.HasAllBooks()) {
        CityManager::GetInstanse().cityParticlesData = &building;
        levelScreen->PlayCityItemParticles(building);
    }
    Start(ShowBookMovie());
}

Routine cityTitleBox::ShowBookMovie() {
    co_await Seconds(kMovieDelaySeconds);
    allBook->Get<Animator>()->Play("Pressed");
    // After a building's last book this switches the box to the next target; otherwise it redraws
    // the same building.
    SetImg();
}

// Leaves the pictures and the count as they are, unlike ShowBookMovie.
Routine cityTitleBox::ShowCityItemMovie() {
    co_await Seconds(kMovieDelaySeconds);
    allCity->Get<Animator>()->Play("Pressed");
}

void StarCityPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    view.Bind(fields);
    fields.Handler("OnClickClose", [this] { OnClickClose(); });
}

void StarCityPop::OnCreate() {
    Popup::OnCreate();
    Init();
}

// Reads the target once; the popup does not follow later changes unless this is called again.
void StarCityPop::Init() const { view.Show(CityManager::GetInstanse().GetTargetCityItemData(), true); }

void RegisterCityTitleBox(ComponentRegistry& registry) {
    registry.Add<CityFxPool, CityItemFlyParticles, cityTitleBox, StarCityPop>();
}

}  // namespace orbwright
