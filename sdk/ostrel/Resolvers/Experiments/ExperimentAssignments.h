#pragma once

#include <cstdint>

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// What this install remembers of its experiments: the variant it was entered with, and the
// experiments it rolled out of for good.
class ExperimentAssignments {
public:
    virtual ~ExperimentAssignments() = default;

    // True in the first run in which this install started the remote configuration.
    virtual bool IsFirstLaunch() const = 0;
    // 0 when the user is not in the experiment.
    virtual int32_t GetSavedVariantId(int32_t experimentId) const = 0;
    virtual bool IsExperimentSkipped(int32_t experimentId) const = 0;
    virtual void SetSkippedExperiment(int32_t experimentId, bool isSkipped) = 0;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
