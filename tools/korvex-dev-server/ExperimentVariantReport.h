#pragma once

#include <string>
#include <vector>

#include "tools/korvex-dev-server/ReceivedStore.h"

namespace KorvexDevServer {

// The experiments a user newly entered, read from the body of one report: {"idfa", "idfv",
// "idfm": string or null, "variants": [{"experiment_id": integer, "variant_id": integer}]},
// one entry per variant. Throws std::invalid_argument saying what is wrong when the body is
// not that shape.
std::vector<ReceivedExperimentVariant> ReadExperimentVariantReport(const std::string& body);

}  // namespace KorvexDevServer
