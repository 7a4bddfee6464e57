/*
 * Keeps a double as text in the settings store: construction parses the entry and assigns the
 * result, and SetValue updates the cache, writes, flushes and notifies in that order.
 */
#include "core/saves/PrefsDouble.h"

#include <charconv>
#include <optional>

#include "platform/store/SettingsStore.h"

namespace MyUtilites::Saves {
namespace {

std::optional<double> ParseStored(const std::string& key) {
    const std::string text = platform::Settings().GetString(key);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: for "12abc" from_chars yields 12 but stops at the "a", so
    // the entry is rejected.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

PrefsDouble::PrefsDouble(std::string_view key) : PrefsBase(key) {
    if (const auto stored = ParseStored(_key)) SetValue(*stored);
}

PrefsDouble::PrefsDouble(std::string_view key, double valueIfAbsent) : PrefsBase(key) {
    if (!platform::Settings().HasKey(_key)) {
        SetValue(valueIfAbsent);
    } else if (const auto stored = ParseStored(_key)) {
        SetValue(*stored);
    }
}

void PrefsDouble::SetValue(double value) {
    _valueCached = value;
    char text[32];
    // The shortest form of a double takes at most 24 characters, so 32 suffice; no terminator is
    // written, hence the explicit length below.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    auto& store = platform::Settings();
    store.SetString(_key, std::string_view(text, static_cast<size_t>(result.ptr - text)));
    store.Flush();
    Notify();
}

}  // namespace MyUtilites::Saves
