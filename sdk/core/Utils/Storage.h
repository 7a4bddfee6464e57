#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace KorvexSdk::Core::Utils {

// The SDK's keys in the process's settings store (platform::Settings()), each stored under
// StoragePrefix + "/" + key. Missing keys read as false, 0, 0.0 and the empty string. The SDK
// never flushes (which waits for the disk); its documents ask the store to persist soon.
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
    // The same text without a copy; an empty text when the key holds none.
    static std::shared_ptr<const std::string> GetSharedString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);

    // The write of a stored document: the store takes the text over without a copy. With
    // persistSoon (a debounced save) it persists it at once, so that the save reaches the
    // disk when it runs, not up to a second later; without, the document goes with the
    // store's next flush, in one transaction with what is flushed then.
    static void WriteDocument(std::string_view key, std::string&& text, bool persistSoon = true);
};

}  // namespace KorvexSdk::Core::Utils
