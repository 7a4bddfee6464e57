#pragma once

#include <string_view>
#include <vector>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/Checkers/PerformedEventChecker.h"
#include "sdk/ostrel/Conditions/Checkers/SegmentChecker.h"

namespace KorvexSdk::Ostrel::Conditions {

// The entry test of a condition or an experiment: every segment and every performed-event
// check must fit; empty lists fit.
class ConditionsChecker {
public:
    ConditionsChecker() = default;
    // From the "segments" and "performed_events" arrays of a condition or experiment object
    // (`what` names it in errors).
    static ConditionsChecker Read(const Core::Json& data, std::string_view what);

    void SetupSegmentsCheckers(const Core::Json& segmentsData);
    void SetupPerformedEventCheckers(const Core::Json& performedEventsData);

    // Segments in order, stopping at the first that does not fit; then the performed-event
    // checks the same way, whatever the segments gave (so a document error in them surfaces
    // either way).
    bool IsFit(const TestedUser& user) const;

private:
    std::vector<Checkers::SegmentChecker> _segments;
    std::vector<Checkers::PerformedEventChecker> _performedEvents;
};

}  // namespace KorvexSdk::Ostrel::Conditions
