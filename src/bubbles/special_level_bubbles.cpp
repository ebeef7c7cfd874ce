/*
 * Flies a hit or dropped ingredient into its cell of the cooking panel, and gives paint bubbles
 * their colour. OnFallingToCell picks the cell and borrows the panel's pools, PlayAnim lets an
 * icon wait and then moves it along an arc, and SetEndShow dips the cell and reports the arrival.
 * The bubble itself stays enabled but shrunk to nothing meanwhile, since it owns the routine and
 * the tweens. Each start told to the panel is matched by one end, even when the bubble is disabled
 * in mid-flight.
 */
#include "bubbles/special_level_bubbles.h"

#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/cooking_panel.h"
#include "levelscreen/game_screen.h"

namespace orbwright {

void CookingBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Optional("_type", _type);
    fields.Optional("_Image", _Image);
    fields.Optional("_atlas", _atlas);
    fields.Optional("CoinIntervalloTime", CoinIntervalloTime);
    fields.Optional("CoinFlyMovieTime", CoinFlyMovieTime);
    fields.Optional("CoinOverMovieTime", CoinOverMovieTime);
    fields.Optional("CoinItemScaleNum", CoinItemScaleNum);
    fields.Optional("CoinItemScaleTime", CoinItemScaleTime);
}

void CookingBubble::OnEnable() {
    Bubble::OnEnable();
    // A flight cut short by the end of the level leaves the bubble shrunk.
    Self().SetScale(1);
}

void CookingBubble::OnDisable() {
    Bubble::OnDisable();
    // Only an icon still in its first wait is found here. PlayAnim empties the field once the wait
    // is over, and from then on the code that moves the icon gives it back.
    ReturnToPool(std::exchange(waitingIcon, {}).Get());
    EndFlight();
}

void CookingBubble::EndFlight() {
    // The flag is cleared before the call, so the second of two calls, such as the one from
    // OnDisable after a normal arrival, does nothing.
    if (std::exchange(flying, false) && flightPanel) flightPanel->OnFlightEnded();
}

void CookingBubble::InitData(CookingBubbleType type_) {
    _type = type_;
    // The arc grows with the camera: 1 unit at the design half-height, 2 units at twice that.
    yOffset = Camera::Main()->HalfHeight() / kDesignHalfHeight;
    const auto index = static_cast<std::size_t>(_type);
    if (_Image && index < _atlas.size()) _Image->sprite = _atlas[index];
}

void CookingBubble::OnFallingToCell() {
    FlyCell = {};
    flightPanel = {};
    if (const auto screen = GameScreen::Current(); screen && screen->cookingCollectPanel) {
        flightPanel = screen->cookingCollectPanel;
        FlyCell = flightPanel->GetFillPos(_type);
        // The next of its kind goes to the same cell.
        if (FlyCell) FlyCell->type = _type;
        // Taken whether or not a cell was found, because PlayArrival uses endPool in both cases.
        startPool = flightPanel->GetStartPool();
        movePool = flightPanel->GetMovePool(_type);
        endPool = flightPanel->GetEndPool();
    }
    if (FlyCell) {
        flying = true;
        flightPanel->OnFlightStarted();
        Start(PlayAnim());
        return;
    }
    // With nowhere to go it leaves the board where it is.
    PlayArrival(Self().Position());
    DestroyBubble();
}

Routine CookingBubble::PlayAnim() {
    SoundPlayer::PlaySoundFx("43");
    const Vec3 from = Self().Position();
    Self().SetScale(0);
    const Ref<Object> icon = movePool ? movePool->GetAt(from) : nullptr;
    if (icon) {
        icon->SetScale(1);
        if (const auto look = icon->Get<CookingFlyEffectCtrl>()) look->SetIconShow(_type);
    }
    waitingIcon = icon;
    co_await Seconds(CoinIntervalloTime);
    waitingIcon = {};

    // The cell is tested again after the wait. If it has gone, the icon goes back and SetEndShow
    // ends the flight without an arrival effect.
    const Ref<CookingTaskCell> cell = FlyCell;
    if (!cell) {
        ReturnToPool(icon);
        SetEndShow();
        co_return;
    }
    const Vec3 to = cell->_Icon->Self().Position();
    // Sideways and upward motion are separate tweens that overlap. With a flight of 0.5 seconds, a
    // start at y 2 and a yOffset of 1, the icon climbs to y 3 by 0.25 seconds and drops to the
    // cell's height by 0.5, while x moves evenly throughout.
    const float half = CoinFlyMovieTime / 2;
    Sequence(*this)
        .Append(TweenMoveX(*this, icon, to.x, CoinFlyMovieTime).SetEase(Ease::Linear))
        .Insert(0, TweenMoveY(*this, icon, from.y + yOffset, half).SetEase(Ease::OutCirc))
        .Insert(half, TweenMoveY(*this, icon, to.y, half).SetEase(Ease::InCirc))
        .OnComplete([this, flown = UseRef<Object>(icon)] {
            if (flown) {
                flown->SetScale(1);
                ReturnToPool(flown.Get());
            }
            SetEndShow();
        });
}

void CookingBubble::SetEndShow() {
    const Ref<CookingTaskCell> cell = FlyCell;
    if (!cell) {
        EndFlight();
        FallingEnd();
        return;
    }
    const Ref<Object> icon = cell->_Icon->Self();
    PlayArrival(icon->Position());
    // The cell dips as the ingredient lands, and the board hears of it as it rises again.
    const float half = CoinItemScaleTime / 2;
    // Ingredients of one kind share a cell, so a landing may come while the last dip still runs;
    // each dip starts from full size.
    icon->SetScale(1);
    Sequence(*this)
        .Append(TweenScale(*this, icon, CoinItemScaleNum, half).SetEase(Ease::Linear))
        .AppendCallback([this] {
            // The panel's flight is closed before FallingEnd hands over to the rules.
            EndFlight();
            FallingEnd();
        })
        .Append(TweenScale(*this, icon, 1, half).SetEase(Ease::Linear))
        .OnComplete([icon] {
            if (icon) icon->SetScale(1);
        });
}

void CookingBubble::PlayArrival(Vec3 at) {
    if (endPool) endPool->GetAtFor(*this, at, CoinOverMovieTime)->SetScale(1);
}

void PaintBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("_type", _type);
}

void PaintBubble::ShowExplosionFx(FxPool& fxPool) {
    PlayFx(fxPool.GetPaintBubbleParticlesPools(_type), Self().Position());
}

ColorBubbleType PaintBubble::BubbleColor() const {
    using enum ColorBubbleType;
    // The order follows the numbers of PaintType: number 2 gives Red, and a number of 4 or more
    // makes at() throw.
    static constexpr std::array kColors{Blue, Green, Red, Yellow};
    return kColors.at(static_cast<std::size_t>(_type));
}

void RegisterSpecialLevelBubbles(ComponentRegistry& registry) { registry.Add<CookingBubble, PaintBubble>(); }

}  // namespace orbwright
