// After a paint level: a box flies in and opens on the finished picture.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "framework/popups/popup.h"

namespace orbwright {

class PaintBoxPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void OnNextBtn();
    // One of the template's pictures; past their end, BoxIcon.
    void SetIcon(int index) const;

    // The opener sets these.
    Sprite BoxIcon;
    int AwardId = 0;
    Callback<> OnCloseCall;

protected:
    // The box has sounds of its own, so the base's start is left out.
    void OnStart() override;

private:
    Routine Present();

    std::vector<Sprite> spriteList;
    Ref<Image> iconSprite;
    Ref<Object> flyGo;
    Ref<Object> openGo;
    Ref<Object> title;
    Ref<Object> nextBtn;
};

}  // namespace orbwright
