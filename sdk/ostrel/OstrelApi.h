#pragma once

#include <string>
#include <string_view>

#include "sdk/core/Async/Task.h"
#include "sdk/core/Json.h"
#include "sdk/core/Utils/JsonWebRequestWrapper.h"
#include "sdk/ostrel/Resolvers/Experiments/ExperimentsResolver.h"

namespace KorvexSdk::Ostrel {

// The experiments service under base URL + "/api/v1.0", with a bearer token. The request
// for the configuration carries no device or user data; the service learns assignments only
// from the report of new variants.
class OstrelApi {
public:
    static constexpr std::string_view kApiPath = "/api/v1.0";

    // experimentsUrl is the service's base URL (a setting); the paths are appended as they
    // are.
    OstrelApi(std::string token, const std::string& experimentsUrl);

    // GET "/config": the configuration document.
    Core::Task<Core::Json> FetchConfig();
    // POST "/experiment-variant": the experiments entered in this run. Any reply that is not
    // a failure counts as acceptance.
    Core::Task<void> PushSelectedVariants(
        const Resolvers::Experiments::SelectedVariants& selectedVariants);

    // {"idfa", "idfv", "idfm", "variants": [{"experiment_id", "variant_id"}, ...]}, the ids
    // read from the device properties when it is built.
    static Core::Json SelectedVariantsBody(
        const Resolvers::Experiments::SelectedVariants& selectedVariants);

private:
    std::string _token;
    Core::Utils::JsonWebRequestWrapper _requestWrapper;
};

}  // namespace KorvexSdk::Ostrel
