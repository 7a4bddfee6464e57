#include "sdk/ostrel/Utils/OstrelStorage.h"

#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/files/JsonErrorText.h"
#include "sdk/core/KorvexError.h"
#include "sdk/core/Runtime.h"
#include "sdk/core/Utils/DebouncedSave.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/core/Utils/StoredDocument.h"

namespace KorvexSdk::Ostrel::Utils {
namespace {

using Core::Json;
using Core::Utils::Storage;

// What a run holds in memory, in one object so that ResetForTests can replace it whole, the savers
// with their pending requests included.
struct StorageState {
    bool _isFirstLaunch = false;
    std::map<int32_t, int32_t> _savedVariants;
    std::map<int32_t, bool> _skippedExperiments;
    // Each change of a map is followed by its own write.
    Core::Utils::DebouncedSave _saveVariants{OstrelStorage::kSaveDelayMs,
                                             OstrelStorage::WriteSavedVariants};
    Core::Utils::DebouncedSave _saveSkips{OstrelStorage::kSaveDelayMs,
                                          OstrelStorage::WriteSkippedExperiments};
};

// Kept by the runtime: a new runtime is a fresh process.
StorageState& State() {
    return Core::Runtime::State<StorageState>();
}

// The whole name must be a decimal int32: "12" gives 12, while "", "12a" and "99999999999" throw,
// the last because it overflows. The pointer check is what rejects "12a", as from_chars stops at
// the letter without an error.
int32_t ExperimentId(const std::string& name) {
    int32_t id = 0;
    const auto parsed = std::from_chars(name.data(), name.data() + name.size(), id);
    if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) {
        throw std::runtime_error("\"" + name + "\" is not an experiment id");
    }
    return id;
}

// Experiment id (decimal text) → value, as the stored map documents hold them.
template <typename Value>
void LoadMap(std::string_view key, std::map<int32_t, Value>& map) {
    // The parsing function may throw after some entries were stored, so the last function empties
    // the map and no half-loaded one remains.
    Core::Utils::LoadStoredDocument(
        key,
        [&](const std::string& text) {
            const Json document = Core::Utils::ParseObjectText(text);
            for (const auto& [name, value] : document.items()) {
                // Checked before get, which would turn 2.5 or true into an integer instead of
                // failing.
                const bool usable =
                    std::is_same_v<Value, bool> ? value.is_boolean() : value.is_number_integer();
                if (!usable) {
                    throw std::runtime_error("experiment \"" + name + "\" has a " +
                                             value.type_name() + " value");
                }
                map[ExperimentId(name)] = value.template get<Value>();
            }
        },
        [&] { map.clear(); });
}

template <typename Value>
void WriteMap(std::string_view key, const std::map<int32_t, Value>& map) {
    // Starts as an object because a default Json is null, so an empty map is written as {}; {7: 3}
    // becomes {"7":3}.
    Json document = Json::object();
    for (const auto& [id, value] : map) {
        document[std::to_string(id)] = value;
    }
    Storage::WriteDocument(key, Core::CompactText(document));
}

}  // namespace

void OstrelStorage::Initialize() {
    StorageState& state = State();
    if (!Storage::GetBool(kIsNotFirstLaunch)) {
        state._isFirstLaunch = true;
        Storage::SetBoot(kIsNotFirstLaunch, true);
    }
    LoadMap(kSavedVariants, state._savedVariants);
    LoadMap(kSkippedExperiments, state._skippedExperiments);
}

bool OstrelStorage::IsFirstLaunch() {
    return State()._isFirstLaunch;
}

Json OstrelStorage::GetFetchCache() {
    const std::string text = Storage::GetString(kFetchCache);
    if (text.empty()) {
        throw Core::KorvexError("Config cache is empty");
    }
    try {
        return Core::Utils::ParseObjectText(text);
    } catch (const std::exception& error) {
        throw Core::KorvexError("Config cache is damaged: " + platform::JsonErrorText(error));
    }
}

bool OstrelStorage::HasFetchCache() {
    return !Storage::GetString(kFetchCache).empty();
}

void OstrelStorage::SaveFetchCache(const Json& document) {
    Storage::SetString(kFetchCache, Core::CompactText(document));
}

int64_t OstrelStorage::GetFetchTime() {
    const std::string text = Storage::GetString(kFetchTime);
    int64_t unixMs = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), unixMs);
    // Text with anything left after the number, such as "1700x", counts as unusable and gives 0,
    // as do empty and overflowing text.
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? unixMs : 0;
}

void OstrelStorage::SaveFetchTime(int64_t unixMs) {
    Storage::SetString(kFetchTime, std::to_string(unixMs));
}

int32_t OstrelStorage::GetSavedVariantId(int32_t experimentId) {
    const auto& variants = State()._savedVariants;
    const auto found = variants.find(experimentId);
    return found != variants.end() ? found->second : 0;
}

void OstrelStorage::SaveVariant(int32_t experimentId, int32_t variantId) {
    StorageState& state = State();
    state._savedVariants[experimentId] = variantId;
    state._saveVariants.Request();
}

bool OstrelStorage::IsExperimentSkipped(int32_t experimentId) {
    const auto& skipped = State()._skippedExperiments;
    const auto found = skipped.find(experimentId);
    return found != skipped.end() && found->second;
}

void OstrelStorage::SetSkippedExperiment(int32_t experimentId, bool isSkipped) {
    StorageState& state = State();
    state._skippedExperiments[experimentId] = isSkipped;
    state._saveSkips.Request();
}

void OstrelStorage::WriteSavedVariants() {
    WriteMap(kSavedVariants, State()._savedVariants);
}

void OstrelStorage::WriteSkippedExperiments() {
    WriteMap(kSkippedExperiments, State()._skippedExperiments);
}

}  // namespace KorvexSdk::Ostrel::Utils
