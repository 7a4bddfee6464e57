#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KorvexSdk::Core::Utils {

// The SDK's keys in the process's settings store (platform::Settings()), each stored under
// StoragePrefix + "/" + key. Missing keys read as false, 0, 0.0 and the empty string. The SDK
// never flushes: the store persists its writes on its own.
class Storage {
public:
    static constexpr std::string_view StoragePrefix = "@KORVEX_SDK";

    static std::string StoreKey(std::string_view key);

    static bool GetBool(std::string_view key);
    static void SetBoot(std::string_view key, bool value);  // stores 1 or 0
    static int32_t GetInt(std::string_view key);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace KorvexSdk::Core::Utils
