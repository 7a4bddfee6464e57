#include "app/RemoteConfigView.h"

#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <variant>

#include "app/StoreLocation.h"
#include "app/TerminalText.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Runtime.h"
#include "sdk/ostrel/Resolvers/DocumentResolver.h"
#include "sdk/ostrel/Resolvers/Experiments/Experiment.h"
#include "sdk/ostrel/Utils/OstrelStorage.h"
#include "sdk/ostrel/Utils/StoredAssignments.h"

namespace app {
namespace {

using KorvexSdk::Ostrel::Parameters::ValueOrigin;
using KorvexSdk::Ostrel::Resolvers::Experiments::Experiment;
using KorvexSdk::Ostrel::Utils::OstrelStorage;

// The assignments an install has made, and nothing more: experiments it has not decided
// yet are left out rather than rolled, since the next launch decides them.
class DecidedAssignments : public KorvexSdk::Ostrel::Utils::StoredAssignments {
public:
    // Reports an undecided experiment as skipped, which keeps the resolver from drawing a variant
    // for it. A saved variant of 0 means none: an experiment with saved variant 2 and no skip mark
    // takes part, while one with 0 does not.
    bool IsExperimentSkipped(int32_t experimentId) const override {
        return OstrelStorage::IsExperimentSkipped(experimentId) ||
               OstrelStorage::GetSavedVariantId(experimentId) == 0;
    }
    // Drops the write, so a skip decided during resolving is not recorded and the experiment list
    // printed afterwards still shows what the install had stored.
    void SetSkippedExperiment(int32_t, bool) override {}
};

// The entries of the data directory's store, read without touching it, in a store of their
// own that the offline collection may write to.
class StoreSnapshot {
public:
    explicit StoreSnapshot(const std::filesystem::path& file) {
        // Read before anything is created, so a damaged store throws with no temporary directory
        // left behind.
        const std::vector<platform::StoreEntry> entries = platform::ReadSettingsStore(file);
        // The process id keeps two views running at the same time out of each other's directory.
        _dir = std::filesystem::temp_directory_path() /
               ("domvale-remote-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        _store = platform::SettingsStore::Open(_dir / file.filename());
        for (const platform::StoreEntry& entry : entries) {
            // The type held by the entry picks the Put overload, so an integer, a float and a
            // string are each written back as the kind they were read as.
            std::visit([&](const auto& value) { Put(entry.key, value); }, entry.value);
        }
    }
    ~StoreSnapshot() {
        // The store is closed before its directory is removed. The error code overload is used
        // because a failed removal must not throw from a destructor.
        _store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    platform::SettingsStore& Store() { return *_store; }

private:
    void Put(const std::string& key, int32_t value) { _store->SetInt(key, value); }
    void Put(const std::string& key, float value) { _store->SetFloat(key, value); }
    void Put(const std::string& key, const std::string& value) { _store->SetString(key, value); }

    std::filesystem::path _dir;
    std::unique_ptr<platform::SettingsStore> _store;
};

// Collects the device and user properties the way a launch does, with no service to ask.
void CollectPropertiesOffline() {
    auto& scheduler = KorvexSdk::Core::Runtime::MainScheduler();
    auto initialization = KorvexSdk::Core::Korvex::Initialize({});
    // No engine loop runs here, so the scheduler is driven by hand. Each pass moves its time on by
    // 100 ms without sleeping, so a wait of one second on that clock takes about ten quick passes.
    // The loop has no other way out than the initialization being done.
    for (int64_t now = scheduler.NowMs(); !initialization.IsDone(); now += 100) {
        KorvexSdk::Core::Runtime::Http().Poll();
        scheduler.Update(now);
    }
}

std::string OriginText(const ValueOrigin& origin,
                       const std::map<int32_t, const Experiment*>& experiments) {
    switch (origin.kind) {
        case ValueOrigin::Kind::Default:
            return "default";
        case ValueOrigin::Kind::Condition:
            return "condition " + std::to_string(origin.conditionId);
        case ValueOrigin::Kind::Experiment: {
            std::string text = "experiment " + std::to_string(origin.experimentId);
            const auto found = experiments.find(origin.experimentId);
            if (found != experiments.end())
                text += " \"" + TerminalText(found->second->Name) + "\"";
            text += ", variant " + std::to_string(origin.variantId);
            if (found != experiments.end()) {
                if (const auto* variant = found->second->FindVariant(origin.variantId)) {
                    text += " \"" + TerminalText(variant->Name) + "\"";
                }
            }
            return text;
        }
    }
    return "?";
}

}  // namespace

int ShowRemoteConfig(const std::filesystem::path& dataDir, std::ostream& out) {
    const auto file = StoreFileIn(dataDir);
    if (!std::filesystem::exists(file)) {
        std::cerr << "domvale: no settings store in " << dataDir.string() << '\n';
        return 1;
    }
    std::optional<StoreSnapshot> snapshot;
    try {
        snapshot.emplace(file);
    } catch (const platform::DamagedSettingsStore& damage) {
        std::cerr << "domvale: " << damage.what() << '\n';
        return 1;
    }
    platform::Log::SetEchoToStderr(false);  // offline collection fails its network steps
    platform::ScopedSettings installed(snapshot->Store());
    CollectPropertiesOffline();
    platform::Log::SetEchoToStderr(true);

    OstrelStorage::Initialize();
    if (!OstrelStorage::HasFetchCache()) {
        // A state, not a failure: the install has not got its configuration yet.
        out << "No remote configuration fetched yet: the install runs with the defaults.\n";
        return 0;
    }
    KorvexSdk::Core::Json document;
    try {
        document = OstrelStorage::GetFetchCache();
    } catch (const std::exception& error) {
        std::cerr << "domvale: " << error.what() << '\n';
        return 1;
    }

    DecidedAssignments assignments;
    KorvexSdk::Ostrel::Resolvers::Experiments::AssignmentRandom random(0);
    const auto user = KorvexSdk::Ostrel::Conditions::TestedUser::Of(
        KorvexSdk::Core::Korvex::DeviceProps(), KorvexSdk::Core::Korvex::UserProps());
    std::vector<Experiment> experiments;
    try {
        const auto resolved =
            KorvexSdk::Ostrel::Resolvers::ResolveDocument(document, user, assignments, random);
        for (const auto& data : document.at("experiments"))
            experiments.emplace_back(data);
        std::map<int32_t, const Experiment*> byId;
        for (const Experiment& experiment : experiments)
            byId[experiment.Id] = &experiment;

        out << "Parameters:\n";
        for (const auto& [key, parameter] : resolved.Config.Parameters()) {
            out << "  " << std::left << std::setw(40) << TerminalText(key) << ' ' << std::setw(24)
                << parameter.SelectedVariant().Value().dump() << ' '
                << OriginText(parameter.SelectedOrigin(), byId) << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "domvale: the stored configuration is unusable: " << error.what() << '\n';
        return 1;
    }

    out << "Experiments:\n";
    for (const Experiment& experiment : experiments) {
        out << "  " << experiment.Id << " \"" << TerminalText(experiment.Name) << "\": ";
        if (const int32_t variant = OstrelStorage::GetSavedVariantId(experiment.Id); variant != 0) {
            out << "saved, variant " << variant;
            if (const auto* found = experiment.FindVariant(variant))
                out << " \"" << TerminalText(found->Name) << '"';
        } else if (OstrelStorage::IsExperimentSkipped(experiment.Id)) {
            out << "skipped";
        } else {
            out << "not decided yet";
        }
        out << '\n';
    }
    return 0;
}

}  // namespace app
