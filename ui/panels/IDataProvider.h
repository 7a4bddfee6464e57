#pragma once

#include <typeinfo>

namespace Modules::UI {

// Hands typed values to the panel being opened (see IDataConsumer).
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    // A value of type T held by the provider, or null when it holds none.
    template <class T>
    T* GetData() const {
        return static_cast<T*>(FindData(typeid(T)));
    }

protected:
    // The value held of exactly this type, or null.
    virtual void* FindData(const std::type_info& type) const = 0;
};

}  // namespace Modules::UI
