#include "core/saves/PrefsIntArray.h"

#include <nlohmann/json.hpp>

#include "platform/files/JsonErrorText.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

namespace MyUtilites::Saves {

// The member's name becomes the JSON key, so renaming Array would make lists already stored
// unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PrefsIntArray::ArrayWrapper, Array)

PrefsIntArray::PrefsIntArray(std::string_view key) : PrefsBase(key) {
    const auto& store = platform::Settings();
    if (!store.HasKey(_key)) return;
    try {
        const auto stored = nlohmann::json::parse(store.GetString(_key));
        _valueCached = stored.get<ArrayWrapper>().Array;
    } catch (const nlohmann::json::exception& error) {
        platform::Log::Error("PrefsIntArray " + _key +
                             ": stored value is not a list of integers (" +
                             platform::JsonErrorText(error) + "); starting empty");
    }
}

void PrefsIntArray::SetValue(const std::vector<int32_t>& value) {
    _valueCached = value;
    auto& store = platform::Settings();
    store.SetString(_key, nlohmann::json(ArrayWrapper{value}).dump());
    store.Flush();
    Notify();
}

}  // namespace MyUtilites::Saves
