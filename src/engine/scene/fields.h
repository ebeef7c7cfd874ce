// What a component's Bind talks to. One list of names serves reading a template, copying an object and finding a
// handler:
//
//     void Bind(Fields& fields) override {
//         fields.Required("label", label);                          // label="#Message"
//         fields.Optional("delay", delay);                          // delay="0.5"
//         fields.Records("Prize", prizes);                          // <Prize coins="10"/> children
//         fields.Handler("OnBuyPressed", [this] { OnBuyPressed(); });
//     }
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/field_types.h"

namespace orbwright::engine {

struct XmlNode;

// Sets what `bind` names from the element's attributes and children. Throws DataError for anything unknown, malformed
// or missing. An empty attribute counts as absent.
void ReadElement(const XmlNode& element, const std::function<void(Fields&)>& bind, const FieldContext& context = {});
void RemapFields(const std::function<void(Fields&)>& bind, const CopyMap& map);

class Fields {
public:
    // One named value, with its type erased.
    struct Field {
        std::string_view name;
        void* value = nullptr;
        bool required = false;
        // One of these two is set: the value comes from an attribute, or from each child element with this tag.
        void (*parse)(void* value, std::string_view text, const FieldContext&) = nullptr;
        void (*append)(void* value, const XmlNode& element, const FieldContext&) = nullptr;
        void (*assign)(void* to, const void* from) = nullptr;
        void (*remap)(void* value, const CopyMap&) = nullptr;
    };
    using HandlerFunction = std::function<void(std::string_view argument)>;

    virtual ~Fields() = default;

    template <class T>
    void Required(std::string_view name, T& value) {
        Visit({name, &value, true, &Parse<T>, nullptr, &Assign<T>, &Remap<T>});
    }

    template <class T>
    void Optional(std::string_view name, T& value) {
        Visit({name, &value, false, &Parse<T>, nullptr, &Assign<T>, &Remap<T>});
    }

    // One record for each child element with this tag. A record is a struct with a Bind of its own.
    template <class T>
    void Records(std::string_view tag, std::vector<T>& records) {
        Visit({tag, &records, false, nullptr, &AppendRecord<T>, &Assign<std::vector<T>>, &RemapRecords<T>});
    }

    // The child elements with this tag, unread. Those of a template last as long as the runtime.
    void Elements(std::string_view tag, std::vector<const XmlNode*>& elements);

    // `call` takes nothing, or one argument of a bindable type.
    template <class Call>
    void Handler(std::string_view name, Call call) {
        VisitHandler(name, Adapt(std::function(std::move(call))));
    }

private:
    virtual void Visit(const Field& /*field*/) {}
    virtual void VisitHandler(std::string_view /*name*/, const HandlerFunction& /*call*/) {}

    static HandlerFunction Adapt(std::function<void()> call);

    template <class Argument>
    static HandlerFunction Adapt(std::function<void(Argument)> call) {
        return [call = std::move(call)](std::string_view text) {
            std::remove_cvref_t<Argument> argument{};
            ParseField(text, argument, FieldContext{});
            call(argument);
        };
    }

    template <class T>
    static void Parse(void* value, std::string_view text, const FieldContext& context) {
        ParseField(text, *static_cast<T*>(value), context);
    }

    template <class T>
    static void Assign(void* to, const void* from) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }

    template <class T>
    static void Remap(void* value, const CopyMap& map) {
        RemapField(*static_cast<T*>(value), map);
    }

    template <class T>
    static void AppendRecord(void* value, const XmlNode& element, const FieldContext& context) {
        T& record = static_cast<std::vector<T>*>(value)->emplace_back();
        ReadElement(element, [&record](Fields& fields) { record.Bind(fields); }, context);
    }

    template <class T>
    static void RemapRecords(void* value, const CopyMap& map) {
        for (T& record : *static_cast<std::vector<T>*>(value)) {
            RemapFields([&record](Fields& fields) { record.Bind(fields); }, map);
        }
    }
};

}  // namespace orbwright::engine
