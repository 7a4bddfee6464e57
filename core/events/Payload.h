#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Object.h"

namespace MyUtilites {

// The one argument an event carries: nothing, a number (progress fractions travel this
// way), a text, an engine object (a component) or a plain record. Listeners unbox it with
// Number(), Text() or As<T>(); a payload of another kind gives nothing, never a wrong cast.
class Payload {
public:
    enum class Kind { None, Number, Text, Object, Record };

    Payload() = default;
    Payload(float number) : _kind(Kind::Number), _number(number) {}
    Payload(engine::Object& object)
        : _kind(Kind::Object), _object(&object), _watch(object.Watch()) {}
    static Payload Text(std::string text) {
        Payload p;
        p._kind = Kind::Text;
        p._text = std::move(text);
        return p;
    }
    // A record that is not an engine object; it must outlive the emission.
    template <class T>
    static Payload Record(const T& record) {
        static_assert(!std::is_base_of_v<engine::Object, T>, "engine objects travel as objects");
        Payload p;
        p._kind = Kind::Record;
        p._record = &record;
        p._recordType = &typeid(T);
        return p;
    }

    Kind GetKind() const { return _kind; }
    bool IsNone() const { return _kind == Kind::None; }
    std::optional<float> Number() const {
        return _kind == Kind::Number ? std::optional<float>(_number) : std::nullopt;
    }
    const std::string* Text() const { return _kind == Kind::Text ? &_text : nullptr; }

    // The object or record as T (a class it derives from, or an interface it offers), or
    // null when the payload is something else or its object has been destroyed.
    template <class T>
    T* As() const {
        if (_kind == Kind::Object && _watch.Alive()) {
            if constexpr (std::is_polymorphic_v<T>) {
                return dynamic_cast<T*>(_object);
            }
        }
        if (_kind == Kind::Record && *_recordType == typeid(T)) {
            return const_cast<T*>(static_cast<const T*>(_record));
        }
        return nullptr;
    }

    // The class name of an object or record payload, for traces.
    std::string TypeName() const;

private:
    Kind _kind = Kind::None;
    float _number = 0.0f;
    std::string _text;
    engine::Object* _object = nullptr;
    engine::LifeWatch _watch;
    const void* _record = nullptr;
    const std::type_info* _recordType = nullptr;
};

}  // namespace MyUtilites
