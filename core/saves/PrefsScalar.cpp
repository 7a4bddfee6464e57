/*
 * Implements the number and flag entries. Construction reads the store through the ReadEntry
 * overload for T and passes the result to SetValue, so loading and later changes share one path.
 * SetValue compares with the cache, which starts at zero, before it writes through WriteEntry.
 */
#include "core/saves/PrefsScalar.h"

#include "platform/store/SettingsStore.h"

namespace MyUtilites::Saves {
namespace {

// The unnamed pointer carries no data: it selects the overload by type, because return types alone
// cannot.
int32_t ReadEntry(const platform::SettingsStore& store, const std::string& key, int32_t*) {
    return store.GetInt(key);
}
bool ReadEntry(const platform::SettingsStore& store, const std::string& key, bool*) {
    return store.GetInt(key) != 0;
}
float ReadEntry(const platform::SettingsStore& store, const std::string& key, float*) {
    return store.GetFloat(key);
}

void WriteEntry(platform::SettingsStore& store, const std::string& key, int32_t value) {
    store.SetInt(key, value);
}
void WriteEntry(platform::SettingsStore& store, const std::string& key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}
void WriteEntry(platform::SettingsStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
}

template <class T>
T Read(const std::string& key) {
    return ReadEntry(platform::Settings(), key, static_cast<T*>(nullptr));
}

}  // namespace

template <class T>
PrefsScalar<T>::PrefsScalar(std::string_view key) : PrefsBase<T>(key) {
    // A stored zero equals the fresh cache and is not written back; a flag stored as 2 reads as
    // true and is rewritten as 1.
    SetValue(Read<T>(this->_key));
}

template <class T>
PrefsScalar<T>::PrefsScalar(std::string_view key, T valueIfAbsent) : PrefsBase<T>(key) {
    // With the key absent, a default of 5 is written at once, while a default of 0 leaves the key
    // absent.
    SetValue(platform::Settings().HasKey(this->_key) ? Read<T>(this->_key) : valueIfAbsent);
}

template <class T>
void PrefsScalar<T>::SetValue(T value) {
    if (value == this->_valueCached) return;
    this->_valueCached = value;
    auto& store = platform::Settings();
    WriteEntry(store, this->_key, value);
    store.Flush();
    this->Notify();
}

// The header declares these instantiations extern, so a further T needs a line here as well.
template class PrefsScalar<int32_t>;
template class PrefsScalar<bool>;
template class PrefsScalar<float>;

}  // namespace MyUtilites::Saves
