// The base of every popup. Its template's first child is the backdrop, which the screen dims.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired_signal.h"

namespace orbwright {

class BaseScreen;

// Gives a part of a popup a drawing order of its own.
class UIOrder : public Component {
public:
    void Bind(Fields& fields) override;

    int sortingOrder() const;
    void SetSortingOrder(int value);

protected:
    void OnCreate() override;

private:
    int mSortingOrder = 0;
    bool bDefaultSetCanvasOrder = false;
};

struct OrderData {
    int SortingOrder = 0;
    Ref<orbwright::UIOrder> UIOrder;
};

class Popup : public Component {
public:
    void Bind(Fields& fields) override;

    // From here on the popup still swallows taps but runs no button. A second call does nothing.
    void Close(std::string_view animationName = "Close");
    bool IsClosing() const { return closing; }

    void SetDepth(int depth);
    // Renumbers `orderList` from the popup's depth; neighbours that were equal stay equal.
    virtual void UpdateDepth();

    Ref<BaseScreen> ParentScreen;
    // These take the place of the opening and closing sounds. Unless the template wires a handler to one, it is not
    // emitted at all.
    WiredSignal OnOpen;
    WiredSignal OnClose;

protected:
    // Subclasses call these first.
    void OnCreate() override;
    void OnStart() override;

    Ref<Animator> animator;

private:
    std::vector<Ref<UIOrder>> orderList;
    Ref<Canvas> canvas;
    int startDepth = 0;
    bool closing = false;
};

class LoadingPopup : public Popup {};

}  // namespace orbwright
