// Slides its content within the object's rectangle along one axis: by drag, with inertia and a springy overshoot, or by
// the wheel. Code may size and move the content freely. Add a ClipArea to hide the rest, and a HitArea to catch drags.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace orbwright::engine {

class ScrollView : public Draggable {
public:
    void Bind(Fields& fields) override;

    Object& Content() const { return *content; }
    // For a view whose content is made elsewhere. It must be a child of the view.
    void SetContent(const Ref<Object>& child) { content = child; }
    // 0 shows the content's bottom (or left) end and 1 the other; beyond them during an overshoot.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    void StopMovement() { velocity = 0; }

    // After any move of the content, with the normalised position.
    Signal<float> onMoved;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Coast(float step);

    int Axis() const { return horizontal ? 0 : 1; }
    // How far the content has slid from showing its low end, and how far it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    float PointerAlongAxis(const PointerEvent& event) const { return Self().WorldToLocal(event.world)[Axis()]; }

    Ref<Object> content;
    bool horizontal = false;

    bool dragging = false;
    float grabbedAt = 0;
    float velocity = 0;
    float lastOffset = 0;
};

}  // namespace orbwright::engine
