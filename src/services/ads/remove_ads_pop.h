// Offers a pause from the interstitials, which any coin pack buys, and leads to the shop.
#pragma once

#include "framework/popups/popup.h"

namespace orbwright {

class RemoveAdsPop : public Popup {
public:
    void Bind(Fields& fields) override;

    // From the second showing of a day on, the player may ask not to see it again that day.
    void SetHookSetState() const;
    void OnClickOk();
    void OnClickClose();
    // Whether the stored second falls on today.
    static bool isSameDay(std::string_view key);

protected:
    void OnCreate() override;

private:
    void RecordAnswer(std::string_view counterKey) const;

    Ref<Control> m_OkBtn;
    Ref<Control> m_ColseBtn;
    Ref<Toggle> m_skinTaggle;
};

}  // namespace orbwright
