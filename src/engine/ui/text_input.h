// A field that the player types into once it has been tapped.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace orbwright::engine {

struct InputEvent;

class TextInput : public Control {
public:
    void Bind(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);

    Signal<const std::string&> onChanged;

protected:
    void OnCreate() override;
    void OnDisable() override { SetFocused(false); }

private:
    void OnUpdate() override;
    void SetFocused(bool focus);
    void Type(const InputEvent& event);

    Ref<Text> label;
    Ref<Object> placeholder;
    Ref<Object> caret;
    // In characters.
    int limit = 200;
    bool multiline = false;

    std::string value;
    bool focused = false;
};

}  // namespace orbwright::engine
