#pragma once

#include <cstdint>
#include <string>

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// running: users are entered and keep their variant; collecting: nobody new is entered;
// skipped (or any other value): the experiment has no effect.
enum class ExperimentStatus : int32_t { running = 0, collecting = 1, skipped = 2 };

// By name, letter case as written, or the decimal text of a number. Any other text, the
// empty one included, is a DocumentError.
ExperimentStatus ParseExperimentStatus(const std::string& text);

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
