// Activation of a large configuration document for one user: 1,000 parameters with values
// by condition, 200 conditions over segments and performed events, and 100 running
// experiments. Reading the document and resolving it are measured together, as activation
// does them; parsing the stored text is not part of it.

#include <benchmark/benchmark.h>

#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/TestedUser.h"
#include "sdk/ostrel/Resolvers/DocumentResolver.h"
#include "sdk/ostrel/Resolvers/Experiments/AssignmentRandom.h"
#include "tests/sdk/ostrel/Documents.h"
#include "tests/sdk/ostrel/MemoryAssignments.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Ostrel::Conditions::TestedUser;
using KorvexSdk::Ostrel::Resolvers::ResolveDocument;
using KorvexSdk::Ostrel::Resolvers::Experiments::AssignmentRandom;

constexpr int kParameters = 1000;
constexpr int kConditions = 200;
constexpr int kExperiments = 100;
constexpr int kValuesPerParameter = 4;
constexpr int kParametersPerVariant = 5;

std::string Key(int index) {
    return "param_" + std::to_string(index);
}

// One test of each kind; a third of the conditions ask for a country the user is not in,
// so both fitting and failing conditions are walked.
Json Segments(int index) {
    Json country = ostrel_test::CountrySegment(index % 3 == 0 ? "de" : "us");
    Json version = {{"id", 2},
                    {"type", "version"},
                    {"value", Json::array({"1." + std::to_string(index % 8)})},
                    {"option", "app_version"},
                    {"condition", ">="}};
    Json level = {{"id", 3},
                  {"type", "numeric"},
                  {"value", Json::array({index % 20})},
                  {"option", "level"},
                  {"condition", "<"}};
    return Json::array({std::move(country), std::move(version), std::move(level)});
}

Json PerformedEvents(int index) {
    return Json::array(
        {{{"id", 1}, {"name", "level_started"}, {"count", index % 5}, {"condition", ">="}}});
}

Json Conditions() {
    Json conditions = Json::array();
    for (int id = 1; id <= kConditions; ++id) {
        Json condition = ostrel_test::Condition(id, id % 17, Segments(id));
        condition["performed_events"] = PerformedEvents(id);
        conditions.push_back(std::move(condition));
    }
    return conditions;
}

Json Parameters() {
    Json parameters = Json::array();
    for (int index = 0; index < kParameters; ++index) {
        Json values = Json::array();
        for (int n = 0; n < kValuesPerParameter; ++n) {
            const int conditionId = (index * 7 + n * 53) % kConditions + 1;
            values.push_back(ostrel_test::ValueFor(conditionId, index * 10 + n));
        }
        parameters.push_back(ostrel_test::Parameter(Key(index), index, std::move(values)));
    }
    return parameters;
}

// Each experiment's variants change their own run of parameters, so entries do not
// refuse one another.
Json Variant(int experiment, int variant) {
    Json changes = Json::array();
    for (int n = 0; n < kParametersPerVariant; ++n) {
        const int parameter = (experiment * kParametersPerVariant + n) % kParameters;
        changes.push_back(ostrel_test::VariantParameter(Key(parameter), variant, n == 0));
    }
    return ostrel_test::Variant(experiment * 10 + variant, nullptr, std::move(changes));
}

Json Experiments() {
    Json experiments = Json::array();
    for (int id = 1; id <= kExperiments; ++id) {
        Json experiment = ostrel_test::Experiment(
            id, "running", 50, Json::array({Variant(id, 1), Variant(id, 2), Variant(id, 3)}));
        experiment["segments"] = Segments(id);
        experiment["performed_events"] = PerformedEvents(id);
        experiments.push_back(std::move(experiment));
    }
    return experiments;
}

TestedUser User() {
    TestedUser user;
    user.Properties = {{"device_country", "US"}, {"app_version", "1.4.2"}, {"level", 12}};
    user.EventCounters = {{"level_started", 3}};
    return user;
}

void BM_ActivateLargeDocument(benchmark::State& state) {
    const Json document = ostrel_test::Document(Parameters(), Conditions(), Experiments());
    const TestedUser user = User();
    AssignmentRandom random(7);
    for (auto _ : state) {
        // A fresh install each time, so every experiment is considered for entry.
        ostrel_test::MemoryAssignments install;
        benchmark::DoNotOptimize(ResolveDocument(document, user, install, random));
    }
}
BENCHMARK(BM_ActivateLargeDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
