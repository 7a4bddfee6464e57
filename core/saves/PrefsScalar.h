#pragma once

#include <cstdint>
#include <type_traits>

#include "core/saves/PrefsBase.h"

namespace MyUtilites::Saves {

// A number or flag kept in one store entry. Assigning an unchanged value does nothing;
// assigning a new one writes it, flushes the store to disk, then notifies.
template <class T>
class PrefsScalar : public PrefsBase<T> {
public:
    // Reads the entry (absent reads as zero) and assigns it.
    explicit PrefsScalar(std::string_view key);
    // Reads the entry when it exists, else takes the given value, and assigns it.
    PrefsScalar(std::string_view key, T valueIfAbsent);

    void SetValue(T value);
    void Add(T n) requires(!std::is_same_v<T, bool>) { SetValue(this->Value() + n); }
};

extern template class PrefsScalar<int32_t>;
extern template class PrefsScalar<bool>;
extern template class PrefsScalar<float>;

// An integer entry.
class PrefsInt : public PrefsScalar<int32_t> {
public:
    using PrefsScalar::PrefsScalar;
};

// A flag kept as an integer entry, 1 for true and 0 for false; any non-zero integer reads
// as true.
class PrefsBool : public PrefsScalar<bool> {
public:
    using PrefsScalar::PrefsScalar;
};

// A float entry.
class PrefsFloat : public PrefsScalar<float> {
public:
    using PrefsScalar::PrefsScalar;
};

}  // namespace MyUtilites::Saves
