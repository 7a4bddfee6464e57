#include "sdk/ostrel/Resolvers/Experiments/ExperimentVariant.h"

#include <algorithm>

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

using Utils::DocumentReader;

namespace {

constexpr std::string_view kWhat = "variant";
constexpr std::string_view kParameterWhat = "variant parameter";

std::vector<ExperimentVariantParameter> ReadParameters(const Core::Json& data) {
    std::vector<ExperimentVariantParameter> parameters;
    for (const Core::Json& entry : DocumentReader::Array(data, "parameters", kWhat)) {
        parameters.push_back({DocumentReader::String(entry, "key", kParameterWhat),
                              DocumentReader::Value(entry, "value", kParameterWhat),
                              DocumentReader::Bool(entry, "use_default_value", kParameterWhat)});
    }
    return parameters;
}

// 0 stands for "no saved variant" in the store: a variant of that id could be chosen but
// never remembered.
int32_t ReadId(const Core::Json& data) {
    const int32_t id = DocumentReader::Int32(data, "id", kWhat);
    if (id == 0) {
        DocumentReader::Fail(kWhat, "id", "is 0, which stands for no saved variant");
    }
    return id;
}

}  // namespace

ExperimentVariant::ExperimentVariant(const Core::Json& data)
    : Id(ReadId(data)),
      Name(DocumentReader::String(data, "name", kWhat)),
      Percentage(DocumentReader::NullableFloat(data, "percentage", kWhat)),
      Parameters(ReadParameters(data)) {}

void ExperimentVariant::Apply(std::vector<Parameters::Parameter>& parameters,
                              int32_t experimentId) const {
    for (const ExperimentVariantParameter& change : Parameters) {
        const auto parameter =
            std::find_if(parameters.begin(), parameters.end(),
                         [&](const Parameters::Parameter& p) { return p.Key == change.Key; });
        if (parameter != parameters.end()) {
            parameter->SelectValueVariant(
                change.UseDefaultValue ? parameter->DefaultValue : change.Value,
                Parameters::ValueOrigin::Experiment(experimentId, Id));
        }
    }
}

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
