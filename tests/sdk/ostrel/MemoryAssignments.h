/*
 * Answers the assignment queries from public fields that a test can fill and inspect directly.
 * SetSkippedExperiment is the one override that changes state; saved variants get in by writing to
 * savedVariants.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "sdk/ostrel/Resolvers/Experiments/ExperimentAssignments.h"

namespace ostrel_test {

// The remembered assignments of one install, in memory.
class MemoryAssignments : public KorvexSdk::Ostrel::Resolvers::Experiments::ExperimentAssignments {
public:
    bool firstLaunch = true;
    std::map<int32_t, int32_t> savedVariants;
    std::set<int32_t> skipped;

    bool IsFirstLaunch() const override { return firstLaunch; }
    int32_t GetSavedVariantId(int32_t experimentId) const override {
        const auto found = savedVariants.find(experimentId);
        // Zero means no saved variant, so an entry holding 0 looks the same as a missing one.
        return found != savedVariants.end() ? found->second : 0;
    }
    bool IsExperimentSkipped(int32_t experimentId) const override {
        return skipped.count(experimentId) > 0;
    }
    void SetSkippedExperiment(int32_t experimentId, bool isSkipped) override {
        if (isSkipped) {
            skipped.insert(experimentId);
        } else {
            // Erasing an absent id does nothing, so repeated calls are harmless.
            skipped.erase(experimentId);
        }
    }
};

}  // namespace ostrel_test
