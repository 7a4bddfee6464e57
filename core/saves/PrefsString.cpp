/*
 * Reads a string entry at construction and assigns it, which writes it back even when unchanged;
 * later assignments of an equal string stop before the store.
 */
#include "core/saves/PrefsString.h"

#include "platform/store/SettingsStore.h"

namespace MyUtilites::Saves {

PrefsString::PrefsString(std::string_view key) : PrefsBase(key) {
    SetValue(platform::Settings().GetString(_key));
}

void PrefsString::SetValue(const std::string& value) {
    if (_assigned && value == _valueCached) return;
    _assigned = true;
    _valueCached = value;
    auto& store = platform::Settings();
    store.SetString(_key, value);
    store.Flush();
    Notify();
}

}  // namespace MyUtilites::Saves
