#pragma once

#include <string>
#include <string_view>

#include "platform/engine/lifetime/Handle.h"

namespace engine {

// Root of everything the engine owns and the game refers to: objects and their
// components. Event payloads that are engine objects travel as Object and are cast back
// by their listeners.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the engine has destroyed the object.
    bool IsAlive() const { return _lifetime.Alive(); }
    LifeWatch Watch() const { return _lifetime.Watch(); }

    // The name of the concrete class, without namespaces (for traces and logs).
    std::string TypeName() const;
    // A number unique to this object within the run (for logs).
    int InstanceId() const { return _instanceId; }

protected:
    Object() : _instanceId(NextInstanceId()) {}
    void EndLife() { _lifetime.End(); }

private:
    static int NextInstanceId();

    Lifetime _lifetime;
    int _instanceId;
};

// Class name of a type as written in code, without namespaces.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
Handle<T> MakeHandle(T* target) {
    return target == nullptr ? Handle<T>() : Handle<T>(target, target->Watch());
}

}  // namespace engine
