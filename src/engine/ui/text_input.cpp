/*
 * Edits a line or block of text from keyboard events while the field has focus. A click gives
 * focus, which connects Type to the keyboard signal; Type builds the new text and hands it to
 * SetValue, which limits it, shows it and reports it. A press, Escape or a Return in a single-line
 * field ends the focus.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/render/text/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"

namespace orbwright::engine {
namespace {

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

// UTF-8 characters differ in length, so this walks from the front and remembers where the last one
// began. An empty text stays empty.
std::string_view WithoutLastCharacter(std::string_view text) {
    std::size_t lastStart = 0;
    for (std::string_view rest = text; !rest.empty(); TakeCharacter(rest)) lastStart = text.size() - rest.size();
    return text.substr(0, lastStart);
}

}  // namespace

void TextInput::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Required("label", label);
    fields.Required("placeholder", placeholder);
    fields.Required("caret", caret);
    fields.Optional("limit", limit);
    fields.Optional("multiline", multiline);
}

void TextInput::OnCreate() {
    label->SetMarkup(false);
    SetFocused(false);
}

void TextInput::OnClick(const PointerEvent& event) {
    SetFocused(true);
    Control::OnClick(event);
}

void TextInput::SetValue(std::string_view text) {
    // Copied first because the text may be a view into value itself, as it is after Backspace.
    // Typing at the limit leaves the value equal, so no change is reported.
    const std::string kept(FirstCharacters(text, limit));
    if (kept == value) return;
    value = kept;
    label->Set(value);
    placeholder->SetActive(value.empty() && !focused);
    onChanged.Emit(value);
}

void TextInput::SetFocused(bool focus) {
    focused = focus;
    caret->SetActive(focused);
    placeholder->SetActive(value.empty() && !focused);
    // Disconnecting first keeps a second click on a focused field from connecting it twice and
    // doubling each letter.
    Input().onKeyboard.Disconnect(*this);
    if (focused) Input().onKeyboard.Connect(*this, [this](const InputEvent& event) { Type(event); });
}

void TextInput::Type(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        SetValue(value + event.text);
    } else if (event.text == "Backspace") {
        SetValue(WithoutLastCharacter(value));
    } else if (event.text == "Return" && multiline) {
        SetValue(value + '\n');
    } else if (event.text == "Return" || event.text == "Escape") {
        SetFocused(false);
    }
}

void TextInput::OnUpdate() {
    if (!focused) return;
    // A press on the field itself focuses it again at the click.
    if (Input().WasPressed()) return SetFocused(false);
    caret->SetPosition(label->Self().ToWorld().Point(label->CaretPosition()));
    // The caret shows for 0.6 of every second.
    caret->SetAlpha(std::fmod(Time().realNow, 1.0) < 0.6 ? 1 : 0);
}

}  // namespace orbwright::engine
