/*
 * Connects signals to handlers by name. A wire keeps its target component and the handler's name,
 * not the function, and each call runs the target's Bind again to find the function. That is why a
 * copied wire only needs a new target to call the copy's handler.
 */
#include "engine/scene/wired_signal.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

class HandlerFinder final : public Fields {
public:
    static HandlerFunction Find(Component& component, std::string_view name) {
        HandlerFinder finder;
        finder.wanted = name;
        component.Bind(finder);
        return finder.found;
    }

private:
    // The last one wins, so that a subclass can replace its base's handler.
    void VisitHandler(std::string_view name, const HandlerFunction& call) override {
        if (name == wanted) found = call;
    }

    std::string_view wanted;
    HandlerFunction found;
};

Wire ParseWire(std::string_view text, const FieldContext& context) {
    Wire wire;
    std::string_view name = text;
    if (const auto open = name.find('('); open != std::string_view::npos) {
        // Cut off before the object is looked for, so that a dot in the argument is not taken for
        // the one before the handler. In Buy(3), open is 3 and the size 6, so one character from
        // index 4 is kept; Buy() leaves an empty argument.
        if (!name.ends_with(')')) ThrowExpected("Handler(argument)", text);
        wire.argument = name.substr(open + 1, name.size() - open - 2);
        name = name.substr(0, open);
    }
    std::string_view start = "#.";
    if (name.starts_with('#')) {
        // The last dot splits off the handler, so #Shop.Buy searches from #Shop for Buy.
        const auto dot = name.rfind('.');
        if (dot == std::string_view::npos) ThrowExpected("#Object.Handler", text);
        start = name.substr(0, dot);
        name.remove_prefix(dot + 1);
    }
    wire.handler = name;
    wire.target = FindHandler(context.Resolve(start), name);
    if (!wire.target) ThrowExpected("a handler of a component on the object or above it", text);
    return wire;
}

}  // namespace

void WiredSignal::Emit() const {
    // Walks a copy, since a handler may change the wires. A target that is gone is skipped.
    for (const Wire& wire : std::vector(wires)) {
        if (wire.target) CallHandler(*wire.target, wire.handler, wire.argument);
    }
    listeners.Emit();
}

Ref<Component> FindHandler(const Object& from, std::string_view handler) {
    for (Ref<const Object> at = from; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            // Within one object, the first component in order that names the handler is taken.
            if (HandlerFinder::Find(*component, handler)) return component.get();
        }
    }
    return {};
}

void CallHandler(Component& target, std::string_view handler, std::string_view argument) {
    const auto call = HandlerFinder::Find(target, handler);
    if (!call) throw Fault(fmt::format("{} has no handler {}", target.Describe(), handler));
    call(argument);
}

void ParseField(std::string_view text, WiredSignal& value, const FieldContext& context) {
    value.wires.clear();
    for (const std::string_view piece : Split(text)) value.wires.push_back(ParseWire(piece, context));
}

// Called once the copied tree is complete; until then the wires still point at the original's
// components.
void RemapField(WiredSignal& value, const CopyMap& map) {
    for (Wire& wire : value.wires) RemapField(wire.target, map);
}

}  // namespace orbwright::engine
