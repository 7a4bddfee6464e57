#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Utils {

// What the remote configuration keeps for the life of the install, through the SDK's
// Storage: whether it started before, the last configuration document and when it came,
// the experiment variants the user is in and the experiments they rolled out of. Every
// change of the variants or the skips is followed, 500 ms later, by a write of that map.
class OstrelStorage {
public:
    static constexpr std::string_view kIsNotFirstLaunch = "OSTREL/INFL";
    static constexpr std::string_view kFetchCache = "OSTREL/FC";
    static constexpr std::string_view kFetchTime = "OSTREL/FT";
    static constexpr std::string_view kSavedVariants = "OSTREL/SV";
    static constexpr std::string_view kSkippedExperiments = "OSTREL/SE";
    static constexpr int32_t kSaveDelayMs = 500;

    // Marks the install as started and loads both maps; a damaged map document is set
    // aside (see StoredDocument) and its map starts empty.
    static void Initialize();
    // True in the first run in which this install initialised the remote configuration.
    static bool IsFirstLaunch();

    // The stored document; fails with "Config cache is empty" when there is none, and
    // with a KorvexError saying so when it is not a JSON object.
    static Core::Json GetFetchCache();
    static bool HasFetchCache();
    static void SaveFetchCache(const Core::Json& document);
    // Unix epoch milliseconds; 0 (the epoch) when nothing usable is stored.
    static int64_t GetFetchTime();
    static void SaveFetchTime(int64_t unixMs);

    // 0 when the user is in no variant of the experiment.
    static int32_t GetSavedVariantId(int32_t experimentId);
    static void SaveVariant(int32_t experimentId, int32_t variantId);
    static bool IsExperimentSkipped(int32_t experimentId);
    static void SetSkippedExperiment(int32_t experimentId, bool isSkipped);

    // Write a whole map now: what the debounced saves run.
    static void WriteSavedVariants();
    static void WriteSkippedExperiments();
};

}  // namespace KorvexSdk::Ostrel::Utils
