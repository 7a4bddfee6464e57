/*
 * Turns fetching and reporting into requests through one wrapper, which the constructor sets up
 * with the base URL and the authorization header for both.
 */
#include "sdk/ostrel/OstrelApi.h"

#include "sdk/core/Korvex.h"

namespace KorvexSdk::Ostrel {

using Core::Json;
using Core::DeviceProperties::ToJson;

OstrelApi::OstrelApi(std::string token, const std::string& experimentsUrl)
    : _token(std::move(token)) {
    // The header is built from _token because the parameter has already been moved from. A base
    // URL ending in "/" would give a double slash before "api".
    _requestWrapper.SetBaseUrl(experimentsUrl + std::string(kApiPath))
        .AddHeader("Authorization", "Bearer " + _token);
}

Core::Task<Json> OstrelApi::FetchConfig() {
    co_return co_await _requestWrapper.Get("/config");
}

// A coroutine does not copy reference parameters, so the caller must keep the list alive while the
// task needs it; Activate holds it across its co_await.
Core::Task<void> OstrelApi::PushSelectedVariants(
    const Resolvers::Experiments::SelectedVariants& selectedVariants) {
    co_await _requestWrapper.Post("/experiment-variant", SelectedVariantsBody(selectedVariants));
}

Json OstrelApi::SelectedVariantsBody(
    const Resolvers::Experiments::SelectedVariants& selectedVariants) {
    auto& device = Core::Korvex::DeviceProps();
    Json body = Json::object();
    body["idfa"] = ToJson(device.GetIDFA());
    body["idfv"] = ToJson(device.GetIDFV());
    body["idfm"] = ToJson(device.GetIDFM());
    // Refers to the array inside body, so the loop fills body directly. Starting from an array
    // makes an empty selection [] instead of null.
    Json& variants = body["variants"] = Json::array();
    for (const Resolvers::Experiments::ExperimentEntry& entry : selectedVariants) {
        Json variant = Json::object();
        variant["experiment_id"] = entry.ExperimentId;
        variant["variant_id"] = entry.VariantId;
        variants.push_back(std::move(variant));
    }
    return body;
}

}  // namespace KorvexSdk::Ostrel
