#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/events/Multicast.h"

namespace MyUtilites::Saves {

// What every typed persistent value shares: its store key, the cached value (reads never
// touch the store) and the change notification, sent after the store has been written.
template <class T>
class PrefsBase {
public:
    using ChangeArg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    const std::string& Key() const { return _key; }
    const T& Value() const { return _valueCached; }
    Multicast<ChangeArg> OnChanged;

    PrefsBase(const PrefsBase&) = delete;
    PrefsBase& operator=(const PrefsBase&) = delete;

protected:
    explicit PrefsBase(std::string_view key) : _key(key) {}

    void Notify() const { OnChanged.Invoke(_valueCached); }

    std::string _key;
    T _valueCached{};
};

}  // namespace MyUtilites::Saves
