/*
 * Shows the tutorial panels and pointing hands, and closes the page of rules. GuidePop picks its
 * panels by level number and, once closed, waits a moment before it runs the action its opener
 * left in `all`. GuideHandPop starts with its hands hidden, then places and shows one by level or
 * by a position from the caller; they stay visible until ClearItem hides them.
 */
#include "levelscreen/popups/tutorial_popups.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"

namespace orbwright {
namespace {

// Just short of the half second after which a closed popup is removed.
constexpr float kActionDelay = 0.48F;
constexpr float kCanvasZ = 90;

// The hand is moved before it is switched on, so it does not appear at its old place first.
void ShowAt(const Ref<Object>& hand, Vec3 worldPosition) {
    hand->SetPosition(worldPosition);
    hand->SetActive(true);
}

}  // namespace

void GuidePop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("guide1", guide1);
    fields.Required("guide2", guide2);
    fields.Required("guide3", guide3);
    fields.Required("guide4", guide4);
    fields.Handler("GuideClose", [this] { GuideClose(); });
}

void GuidePop::SetPopType(int level) const {
    // Each lesson shows its own panel and hides those that could be mistaken for it; the rest keep their template
    // state.
    using Shown = std::optional<bool>;
    struct Lesson {
        int level;
        std::array<Shown, 4> panels;
    };
    // The entry for level 11 hides guide1, shows guide4 and leaves guide2 and guide3 untouched.
    static constexpr std::array<Lesson, 4> kLessons{{
        {1, {true, false, false, std::nullopt}},
        {3, {false, true, false, std::nullopt}},
        {6, {false, false, true, std::nullopt}},
        {11, {false, std::nullopt, std::nullopt, true}},
    }};
    const auto lesson = std::ranges::find(kLessons, level, &Lesson::level);
    // Other levels, such as 2, have no lesson and change nothing.
    if (lesson == kLessons.end()) return;
    const std::array<Ref<Object>, 4> panels{guide1, guide2, guide3, guide4};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (const Shown shown = lesson->panels.at(i)) panels.at(i)->SetActive(*shown);
    }
}

void GuidePop::GuideClose() {
    Close();
    // The routine runs on the popup itself, so its wait has to end before the popup is removed.
    Start(RunActionWhenGone());
}

Routine GuidePop::RunActionWhenGone() {
    co_await Seconds(kActionDelay);
    all.CallOnce();
}

void GuideHandPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("guide", guide);
    fields.Required("guideLv1", guideLv1);
    fields.Required("guideLv5", guideLv5);
    fields.Required("guideLv7", guideLv7);
    fields.Required("guideLv13", guideLv13);
    fields.Required("guideLv18", guideLv18);
    fields.Required("guideLv23", guideLv23);
    fields.Required("guideLv28", guideLv28);
    fields.Required("guideLv33", guideLv33);
}

void GuideHandPop::OnCreate() {
    Popup::OnCreate();
    // Hides whatever the template left visible, so that a hand appears only on request.
    ClearItem();
}

void GuideHandPop::SetGuideLv(int level) const {
    struct Lesson {
        int firstLevel;
        int lastLevel;
        Ref<Object> hand;
        Vec2 place;
    };
    // Half the view's height in world units. With the camera centred on y 0, -halfHeight is the
    // bottom edge, from which most of the places below are measured.
    const float halfHeight = Camera::Main()->HalfHeight();
    // The orb and the rocket move outwards and up as the view grows.
    const float growth = halfHeight - GameplayConstants::designOrthographicSize;
    // At the design size growth is 0 and x is 1.9. One unit more gives x 2.25, and y lies 0.43
    // further above the bottom edge, though 0.57 lower in world terms.
    const Vec2 side(1.9F + 0.35F * growth, 4.5F - halfHeight + 0.43F * growth);
    // The rocket's gauge stands beside the orb, further out on the same side.
    constexpr float kRocketBesideOrb = 0.9F;
    const float boostersY = 3.5F - halfHeight;
    // Go by the ranges, not by the field names: guideLv5 belongs to level 6 and guideLv13 to level
    // 15. Both ends are included and no ranges overlap, so a level shows at most one hand; level 5
    // shows none.
    const std::array<Lesson, 8> lessons{{
        {0, 1, guideLv1, {0, 1.5F}},
        {6, 6, guideLv5, {0, 4.3F - halfHeight}},
        {7, 7, guideLv7, {-side.x, side.y}},
        {15, 15, guideLv13, {-side.x - kRocketBesideOrb, side.y}},
        {17, 21, guideLv18, {-2.6F, boostersY}},
        {22, 26, guideLv23, {-1.5F, boostersY}},
        {27, 31, guideLv28, {1.5F, boostersY}},
        {32, 36, guideLv33, {2.6F, boostersY}},
    }};
    for (const Lesson& lesson : lessons) {
        if (level >= lesson.firstLevel && level <= lesson.lastLevel) ShowAt(lesson.hand, WithZ(lesson.place, kCanvasZ));
    }
}

// Borrows the first level's hand and puts it at the caller's position, depth included.
void GuideHandPop::BombGuide(Vec3 worldPosition) const { ShowAt(guideLv1, worldPosition); }

// Takes a position relative to the parent, unlike BombGuide, which takes a world position.
void GuideHandPop::ShowGuide(Vec3 localPosition) const {
    guide->SetLocalPosition(localPosition);
    guide->SetActive(true);
}

// A new hand has to join this list, or it will stay on screen after a clear.
void GuideHandPop::ClearItem() const {
    for (const Ref<Object>& hand :
         {guide, guideLv1, guideLv5, guideLv7, guideLv13, guideLv18, guideLv23, guideLv28, guideLv33})
        hand->SetActive(false);
}

void HowToPlayPopup::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Handler("OnCloseBtn", [this] { OnCloseBtn(); });
}

}  // namespace orbwright
