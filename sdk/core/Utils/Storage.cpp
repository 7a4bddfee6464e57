#include "sdk/core/Utils/Storage.h"

#include "platform/store/SettingsStore.h"

namespace KorvexSdk::Core::Utils {

std::string Storage::StoreKey(std::string_view key) {
    std::string storeKey;
    storeKey.reserve(StoragePrefix.size() + 1 + key.size());
    storeKey.append(StoragePrefix).append("/").append(key);
    return storeKey;
}

// Bools share the int kind, so any number but 0 reads as true.
bool Storage::GetBool(std::string_view key) {
    return GetInt(key) != 0;
}

void Storage::SetBoot(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

int32_t Storage::GetInt(std::string_view key) {
    return platform::Settings().GetInt(StoreKey(key));
}

void Storage::SetInt(std::string_view key, int32_t value) {
    platform::Settings().SetInt(StoreKey(key), value);
}

float Storage::GetFloat(std::string_view key) {
    return platform::Settings().GetFloat(StoreKey(key));
}

void Storage::SetFloat(std::string_view key, float value) {
    platform::Settings().SetFloat(StoreKey(key), value);
}

std::string Storage::GetString(std::string_view key) {
    return platform::Settings().GetString(StoreKey(key));
}

std::shared_ptr<const std::string> Storage::GetSharedString(std::string_view key) {
    std::shared_ptr<const std::string> text = platform::Settings().GetSharedString(StoreKey(key));
    // Callers can dereference the result without a check, as a null from the store becomes an
    // empty text.
    return text != nullptr ? text : std::make_shared<const std::string>();
}

void Storage::SetString(std::string_view key, std::string_view value) {
    platform::Settings().SetString(StoreKey(key), value);
}

void Storage::WriteDocument(std::string_view key, std::string&& text, bool persistSoon) {
    platform::Settings().AdoptString(StoreKey(key), std::move(text));
    if (persistSoon) {
        platform::Settings().PersistSoon();
    }
}

}  // namespace KorvexSdk::Core::Utils
