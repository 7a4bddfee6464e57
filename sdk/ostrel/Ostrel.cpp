#include "sdk/ostrel/Ostrel.h"

#include <exception>
#include <memory>

#include "platform/log/Log.h"
#include "sdk/core/Assert.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/KorvexError.h"
#include "sdk/core/Runtime.h"
#include "sdk/ostrel/OstrelApi.h"
#include "sdk/ostrel/Resolvers/DocumentResolver.h"
#include "sdk/ostrel/Utils/OstrelStorage.h"
#include "sdk/ostrel/Utils/StoredAssignments.h"

namespace KorvexSdk::Ostrel {
namespace {

using Core::Json;
using Utils::OstrelStorage;

// The client of the experiments service, made by Initialize; kept by the runtime, so a
// new runtime is a fresh process.
struct Client {
    std::unique_ptr<OstrelApi> api;
};

std::unique_ptr<OstrelApi>& Api() {
    return Core::Runtime::State<Client>().api;
}

// Fetching or activating before Initialize is outside the contract; it fails the task
// rather than touching a client that does not exist.
OstrelApi& RequireApi() {
    if (!Api()) {
        throw Core::KorvexError("Ostrel is not initialized");
    }
    return *Api();
}

}  // namespace

void Ostrel::Initialize() {
    if (!Core::Korvex::IsInitialized()) {
        platform::Log::Error("Ostrel require KorvexSdk initialization");
        return;
    }
    OstrelStorage::Initialize();
    Api() =
        std::make_unique<OstrelApi>(Core::Korvex::Token(), Core::Korvex::Settings().ExperimentsUrl);
}

Core::Task<Json> Ostrel::FetchConfig(int64_t cacheDuration) {
    KORVEX_ASSERT(cacheDuration >= 0, "a configuration's age was asked below 0 seconds");
    OstrelApi& api = RequireApi();
    const int64_t ageSeconds = (Core::Runtime::NowUnixMs() - OstrelStorage::GetFetchTime()) / 1000;
    if (cacheDuration >= ageSeconds || IsOffline()) {
        co_return OstrelStorage::GetFetchCache();
    }
    try {
        Json document = co_await api.FetchConfig();
        // Unusable, it would fail every launch for an hour without asking again.
        Resolvers::CheckDocument(document);
        OstrelStorage::SaveFetchCache(document);
        OstrelStorage::SaveFetchTime(Core::Runtime::NowUnixMs());
        co_return document;
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
    co_return OstrelStorage::GetFetchCache();
}

bool Ostrel::IsOffline() {
    return Core::Korvex::Settings().ExperimentsUrl.empty();
}

bool Ostrel::HasStoredConfig() {
    return OstrelStorage::HasFetchCache();
}

Core::Task<OstrelConfig> Ostrel::Activate() {
    OstrelApi& api = RequireApi();
    const Json cache = OstrelStorage::GetFetchCache();
    Utils::StoredAssignments assignments;
    Resolvers::Experiments::AssignmentRandom random;
    Resolvers::ResolvedDocument resolved = Resolvers::ResolveDocument(
        cache, Conditions::TestedUser::Of(Core::Korvex::DeviceProps(), Core::Korvex::UserProps()),
        assignments, random);
    if (!resolved.SelectedVariants.empty()) {
        try {
            co_await api.PushSelectedVariants(resolved.SelectedVariants);
            // Reached only when the push did not throw; a failed report therefore saves none of
            // the variants.
            for (const Resolvers::Experiments::ExperimentEntry& entry : resolved.SelectedVariants) {
                OstrelStorage::SaveVariant(entry.ExperimentId, entry.VariantId);
            }
        } catch (const std::exception& error) {
            platform::Log::Error(error.what());
        }
    }
    // A member of a local is not moved implicitly on return, so std::move is what avoids copying
    // the whole configuration.
    co_return std::move(resolved.Config);
}

}  // namespace KorvexSdk::Ostrel
