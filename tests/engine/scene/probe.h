// A component that writes its hooks into a shared journal, and runs whatever a test hangs on them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/shared_state.h"
#include "engine/scene/fields.h"
#include "engine/scene/wired_signal.h"

namespace orbwright {

// Keeps what tests report as one string shared by all callers, so that the order in which objects
// and routines act can be compared as a single line. A space joins the entries: "before" and then
// "during" read "before during".
struct Journal {
    static void Write(std::string_view entry) {
        std::string& text = Shared<Journal>().text;
        text += (text.empty() ? "" : " ") + std::string(entry);
    }
    // The entries since the last call.
    static std::string Take() { return std::exchange(Shared<Journal>().text, {}); }

    std::string text;
};

class Probe : public Component {
public:
    struct Link {
        Ref<Object> to;
        void Bind(Fields& fields) { fields.Required("to", to); }
    };

    void Bind(Fields& fields) override {
        fields.Optional("text", text);
        fields.Optional("number", number);
        fields.Optional("other", other);
        fields.Optional("onPoke", onPoke);
        fields.Records("Link", links);
        // Gives wired signals something to call whose result a test can read: Add(2) turns 0 into
        // 2.
        fields.Handler("Add", [this](int amount) { number += amount; });
    }

    std::string text;
    int number = 0;
    Ref<Probe> other;
    WiredSignal onPoke;
    std::vector<Link> links;
    std::map<std::string, std::function<void()>> on;

private:
    // Writes its entry before it runs the test's function, so whatever that function writes comes
    // after it. The check with contains matters: on[hook] alone would insert an empty function,
    // and calling that throws.
    void Note(const std::string& hook) {
        Journal::Write(Self().Name() + '.' + hook);
        if (on.contains(hook)) on[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

}  // namespace orbwright
