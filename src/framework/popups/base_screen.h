// The one screen of a scene. It opens the scene's popups by name, and keeps those that are open.
#pragma once

#include <functional>
#include <vector>

#include "framework/popups/popup.h"

namespace orbwright {

class BaseScreen : public Component {
public:
    void Bind(Fields& fields) override;

    static Ref<BaseScreen> CurBaseScreen();

    // Opens the template "Prefab/" + popupName, and lets `onOpened` set it up. The level-start popup is refused, with
    // an empty result, outside the hub and while another exists. A template without a Popup is a plain panel: it is
    // shown, off the stack, and the result is empty.
    template <class T = Popup>
    Ref<T> OpenPopup(std::string_view popupName, std::type_identity_t<std::function<void(T&)>> onOpened = {}) {
        return Open(popupName,
                    [&onOpened](Popup& popup) {
                        if (onOpened) onOpened(dynamic_cast<T&>(popup));
                    })
            .template As<T>();
    }

    // Takes the popup off the stack; Popup::Close calls it.
    void ClosePopup(const Popup& popup);
    void CloseCurrentPopup();
    // Oldest first, without those that are closing.
    const std::vector<Ref<Popup>>& CurrentPopups() const;

protected:
    // Subclasses call these first.
    void OnCreate() override;
    void OnStart() override;

    Ref<Object> canvas;

private:
    Ref<Popup> Open(std::string_view popupName, const std::function<void(Popup&)>& onOpened);
    static void SetLayer(Popup& popup, std::string_view popupName);

    mutable std::vector<Ref<Popup>> popups;
};

}  // namespace orbwright
