/*
 * Reads a performed-event test from its JSON object and answers it from the counters in
 * TestedUser, leaving the comparison with the count to TestNumeric.
 */
#include "sdk/ostrel/Conditions/Checkers/PerformedEventChecker.h"

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Conditions::Checkers {

using Utils::DocumentReader;

namespace {
constexpr std::string_view kWhat = "performed event";
}

PerformedEventChecker::PerformedEventChecker(const Core::Json& data)
    : _id(DocumentReader::Int32(data, "id", kWhat)),
      _eventName(DocumentReader::String(data, "name", kWhat)),
      _eventCountValue(DocumentReader::Int32(data, "count", kWhat)),
      _condition(DocumentReader::String(data, "condition", kWhat)) {}

bool PerformedEventChecker::IsFit(const TestedUser& user) const {
    const auto counter = user.EventCounters.find(_eventName);
    const bool isTracked = counter != user.EventCounters.end();
    // Has to come before the next check, which turns away an event without a counter.
    if (_condition == "not_set") {
        return !isTracked;
    }
    if (_condition.empty() || !isTracked) {
        return false;
    }
    // The count is passed as a list of one, so equality and ordering operators both look at it:
    // counter 3, count 2 and ">" fit.
    return TestNumeric(static_cast<float>(counter->second), _condition,
                       {static_cast<float>(_eventCountValue)});
}

}  // namespace KorvexSdk::Ostrel::Conditions::Checkers
