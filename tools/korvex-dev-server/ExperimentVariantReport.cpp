/*
 * Turns the body of an experiment-variant report into one row per variant, copying the report's
 * three device ids into each. A failed check throws std::invalid_argument, which the service
 * handler answers with 400, and the list is returned only after every entry has passed, so a
 * report is taken whole or not at all.
 */
#include "tools/korvex-dev-server/ExperimentVariantReport.h"

#include <stdexcept>

#include "tools/korvex-dev-server/JsonBody.h"

namespace KorvexDevServer {
namespace {

using Json = nlohmann::ordered_json;

const Json& DeviceId(const Json& report, const char* name) {
    // Indexing a const object needs the key to exist, which ReadObjectWith has already ensured.
    // The result refers into report and must not outlive it.
    const Json& id = report[name];
    if (!id.is_string() && !id.is_null()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is neither text nor null");
    }
    return id;
}

bool IsInteger(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number_integer();
}

}  // namespace

std::vector<ReceivedExperimentVariant> ReadExperimentVariantReport(const std::string& body) {
    const Json report = ReadObjectWith(body, {"idfa", "idfv", "idfm", "variants"});
    const Json& idfa = DeviceId(report, "idfa");
    const Json& idfv = DeviceId(report, "idfv");
    const Json& idfm = DeviceId(report, "idfm");
    if (!report["variants"].is_array()) {
        throw std::invalid_argument("\"variants\" is not an array");
    }
    std::vector<ReceivedExperimentVariant> variants;
    for (const Json& variant : report["variants"]) {
        if (!variant.is_object() || !IsInteger(variant, "experiment_id") ||
            !IsInteger(variant, "variant_id")) {
            throw std::invalid_argument(
                "a variant lacks an integer \"experiment_id\" or \"variant_id\"");
        }
        // The 0 stands in the request id's place; the store writes the id passed to
        // AddExperimentVariants instead.
        variants.push_back({0, idfa, idfv, idfm, variant["experiment_id"].get<int64_t>(),
                            variant["variant_id"].get<int64_t>()});
    }
    return variants;
}

}  // namespace KorvexDevServer
