/*
 * Forwards each ExperimentAssignments call to the static OstrelStorage, so objects of this class
 * hold no state of their own and a skip set through one is seen at once through another, while its
 * stored copy follows with the debounced write.
 */
#pragma once

#include "sdk/ostrel/Resolvers/Experiments/ExperimentAssignments.h"
#include "sdk/ostrel/Utils/OstrelStorage.h"

namespace KorvexSdk::Ostrel::Utils {

// The install's assignments as OstrelStorage keeps them.
class StoredAssignments : public Resolvers::Experiments::ExperimentAssignments {
public:
    bool IsFirstLaunch() const override { return OstrelStorage::IsFirstLaunch(); }
    int32_t GetSavedVariantId(int32_t experimentId) const override {
        return OstrelStorage::GetSavedVariantId(experimentId);
    }
    bool IsExperimentSkipped(int32_t experimentId) const override {
        return OstrelStorage::IsExperimentSkipped(experimentId);
    }
    void SetSkippedExperiment(int32_t experimentId, bool isSkipped) override {
        OstrelStorage::SetSkippedExperiment(experimentId, isSkipped);
    }
};

}  // namespace KorvexSdk::Ostrel::Utils
