/*
 * Builds two lists of checks from a document object and tests a user against both. Read fills an
 * empty checker through the two Setup methods, which turn JSON arrays into checkers with
 * ReadCheckers; IsFit then runs AllFit over each list.
 */
#include "sdk/ostrel/Conditions/ConditionsChecker.h"

#include <algorithm>

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Conditions {

using Utils::DocumentReader;

namespace {

template <typename Checker>
std::vector<Checker> ReadCheckers(const Core::Json& data, std::string_view what) {
    // An object can be iterated too, giving its member values, so the type is checked before the
    // range is used.
    if (!data.is_array()) {
        DocumentReader::Fail(what, {}, "is not an array");
    }
    // Constructs each Checker from its JSON element. If one throws, the Setup method never reaches
    // its assignment and the list it held stays as it was.
    return std::vector<Checker>(data.begin(), data.end());
}

template <typename Checker>
bool AllFit(const std::vector<Checker>& checkers, const TestedUser& user) {
    return std::all_of(checkers.begin(), checkers.end(),
                       [&](const Checker& checker) { return checker.IsFit(user); });
}

}  // namespace

ConditionsChecker ConditionsChecker::Read(const Core::Json& data, std::string_view what) {
    ConditionsChecker checker;
    checker.SetupSegmentsCheckers(DocumentReader::Array(data, "segments", what));
    checker.SetupPerformedEventCheckers(DocumentReader::Array(data, "performed_events", what));
    return checker;
}

void ConditionsChecker::SetupSegmentsCheckers(const Core::Json& segmentsData) {
    _segments = ReadCheckers<Checkers::SegmentChecker>(segmentsData, "segments");
}

void ConditionsChecker::SetupPerformedEventCheckers(const Core::Json& performedEventsData) {
    _performedEvents =
        ReadCheckers<Checkers::PerformedEventChecker>(performedEventsData, "performed_events");
}

bool ConditionsChecker::IsFit(const TestedUser& user) const {
    // Kept as two results because && on the calls themselves would skip the second list after a
    // misfit in the first.
    const bool segmentsFit = AllFit(_segments, user);
    const bool performedEventsFit = AllFit(_performedEvents, user);
    return segmentsFit && performedEventsFit;
}

}  // namespace KorvexSdk::Ostrel::Conditions
