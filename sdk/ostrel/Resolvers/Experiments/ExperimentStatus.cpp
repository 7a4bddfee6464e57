/*
 * Turns status text into the enum, trying the three names first and then a complete decimal
 * number.
 */
#include "sdk/ostrel/Resolvers/Experiments/ExperimentStatus.h"

#include <charconv>

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

ExperimentStatus ParseExperimentStatus(const std::string& text) {
    if (text == "running") {
        return ExperimentStatus::running;
    }
    if (text == "collecting") {
        return ExperimentStatus::collecting;
    }
    if (text == "skipped") {
        return ExperimentStatus::skipped;
    }
    int32_t number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
        Utils::DocumentReader::Fail("experiment", "status", "is not a status: \"" + text + "\"");
    }
    // The enum has a fixed underlying type, so a number without an enumerator, such as 7, is still
    // a valid value; callers must not assume one of three.
    return static_cast<ExperimentStatus>(number);
}

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
