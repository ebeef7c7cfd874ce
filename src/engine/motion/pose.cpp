/*
 * Keeps, for each property that clips have touched, the value at rest and the value last written,
 * and moves values between these entries and the objects. A player asks for a slot, works out a
 * value with OnTopOfRest and hands it to Show, which blends, records and writes it. AdoptChanges
 * compares the objects with what was recorded, and so tells changes made by other code from those
 * made by clips. It has to run before new values are shown, or such changes would be overwritten
 * unnoticed.
 */
#include "engine/motion/pose.h"

#include "engine/render/graphic.h"

namespace orbwright::engine {
namespace {

using Value = Clip::Value;

Value Number(float number) { return {{number, 0, 0, 0}, {}}; }

// Color needs a Graphic on the object, and Sprite and Fill a Picture, because the result of Get is
// used unchecked. ClipSet::Check demands them of a track.
Value Read(const Object& object, ClipProperty property) {
    switch (property) {
        case ClipProperty::X: return Number(object.AnchoredPosition().x);
        case ClipProperty::Y: return Number(object.AnchoredPosition().y);
        case ClipProperty::Rotation: return Number(object.Rotation());
        case ClipProperty::ScaleX: return Number(object.Scale().x);
        case ClipProperty::ScaleY: return Number(object.Scale().y);
        case ClipProperty::Width: return Number(object.SizeDelta().x);
        case ClipProperty::Height: return Number(object.SizeDelta().y);
        case ClipProperty::Alpha: return Number(object.Alpha());
        case ClipProperty::Active: return Number(object.IsActiveSelf() ? 1 : 0);
        case ClipProperty::Color: return {object.Get<Graphic>()->color, {}};
        case ClipProperty::Sprite: return {{}, object.Get<Picture>()->sprite};
        case ClipProperty::Fill: return Number(object.Get<Picture>()->fill);
    }
    return {};
}

void Write(Object& object, ClipProperty property, const Value& value) {
    const float number = value.tint.r;
    switch (property) {
        // Position, scale and size are each set as a pair, so the other half is read back and
        // kept.
        case ClipProperty::X: object.SetAnchoredPosition({number, object.AnchoredPosition().y}); break;
        case ClipProperty::Y: object.SetAnchoredPosition({object.AnchoredPosition().x, number}); break;
        case ClipProperty::Rotation: object.SetRotation(number); break;
        case ClipProperty::ScaleX: object.SetScale({number, object.Scale().y}); break;
        case ClipProperty::ScaleY: object.SetScale({object.Scale().x, number}); break;
        case ClipProperty::Width: object.SetSizeDelta({number, object.SizeDelta().y}); break;
        case ClipProperty::Height: object.SetSizeDelta({object.SizeDelta().x, number}); break;
        case ClipProperty::Alpha: object.SetAlpha(number); break;
        case ClipProperty::Active: object.SetActive(number != 0); break;
        case ClipProperty::Color: object.Get<Graphic>()->color = value.tint; break;
        case ClipProperty::Sprite: object.Get<Picture>()->sprite = value.sprite; break;
        case ClipProperty::Fill: object.Get<Picture>()->fill = number; break;
    }
}

bool AreSame(ClipProperty property, const Value& a, const Value& b) {
    if (property == ClipProperty::Sprite) return a.sprite == b.sprite;
    return property == ClipProperty::Color ? a.tint == b.tint : a.tint.r == b.tint.r;
}

}  // namespace

Ref<Object> Pose::FindPart(std::string_view target) const {
    if (target == ".") return Root();
    // What Find gives has precedence over a descendant that FindDescendant would turn up.
    const Ref<Object> child = Root().Find(target);
    return child ? child : Root().FindDescendant(target);
}

// A known property keeps its entry, and with it its rest value; a new one takes the present value
// as its rest. Entries are only ever appended, so a slot stays valid as an index when the vector
// grows.
Pose::Slot Pose::SlotOf(const Ref<Object>& part, ClipProperty property) {
    const auto known = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.part == part && entry.property == property; });
    if (known != entries.end()) return static_cast<Slot>(known - entries.begin());
    const Value value = Read(*part, property);
    entries.push_back({part, property, value, value});
    return entries.size() - 1;
}

void Pose::AdoptChanges() {
    for (Entry& entry : entries) {
        if (!entry.part) continue;
        const Value value = Read(*entry.part, entry.property);
        // With a rest of 10 and a key of 5, a clip shows 15. If code then sets 40, that differs
        // from 15 and becomes the rest, and the same key gives 45.
        if (!AreSame(entry.property, value, entry.shown)) entry.rest = entry.shown = value;
    }
}

Value Pose::OnTopOfRest(Slot slot, const Value& keyed) const {
    const Entry& entry = entries[slot];
    // These comparisons depend on the order of ClipProperty: X, Y and Rotation add, ScaleX and
    // ScaleY multiply, and the rest replace. A rest scale of 2 with a key of 1.5 gives 3.
    if (entry.property <= ClipProperty::Rotation) return Number(entry.rest.tint.r + keyed.tint.r);
    if (entry.property <= ClipProperty::ScaleY) return Number(entry.rest.tint.r * keyed.tint.r);
    return keyed;
}

void Pose::Show(Slot slot, Value value, const Value& from, float lag) {
    Entry& entry = entries[slot];
    if (!entry.part) return;
    // From 10 to 20 with a lag of 0.25 gives 17.5. Active is left out, since a fraction would
    // count as on; a sprite changes at once, since only the tint is mixed.
    if (lag > 0 && entry.property != ClipProperty::Active) value.tint = Lerp(value.tint, from.tint, lag);
    // Recorded before the write, because activating a part runs hooks. They may play another clip,
    // which compares against `shown` and may add entries, so `entry` must not be used after Write.
    entry.shown = value;
    Write(*entry.part, entry.property, value);
}

void Pose::ReturnToRest() {
    AdoptChanges();
    // Goes by index and asks for the size each time, as hooks run by Show may add entries.
    for (Slot slot = 0; slot < entries.size(); ++slot) {
        // A clip may have hidden the whole object, which must not bring it back.
        const bool ownActive = entries[slot].property == ClipProperty::Active && entries[slot].part == &Root();
        if (!ownActive) Show(slot, AtRest(slot));
    }
}

}  // namespace orbwright::engine
