// Arbitrary bytes as the stored configuration document, activated for one fixed user and
// install with a fixed seed. The parser's refusal of the text or a DocumentError is the
// documented way to refuse a document; every other exception escapes and is reported, as are
// crashes, sanitizer findings, hangs and leaks.

#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/TestedUser.h"
#include "sdk/ostrel/OstrelConfig.h"
#include "sdk/ostrel/Parameters/ParameterVariant.h"
#include "sdk/ostrel/Resolvers/DocumentResolver.h"
#include "sdk/ostrel/Resolvers/Experiments/AssignmentRandom.h"
#include "sdk/ostrel/Utils/DocumentError.h"
#include "tests/sdk/ostrel/MemoryAssignments.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Ostrel::Conditions::TestedUser;
using KorvexSdk::Ostrel::Resolvers::ResolvedDocument;
using KorvexSdk::Ostrel::Resolvers::ResolveDocument;
using KorvexSdk::Ostrel::Resolvers::Experiments::AssignmentRandom;
using KorvexSdk::Ostrel::Utils::DocumentError;

constexpr uint32_t kSeed = 20240611;

// Device properties are texts (one without a value, as after a failed geolocation lookup); user
// properties bring numbers and bools, so every kind of segment has something to compare.
TestedUser FixedUser() {
    TestedUser user;
    user.Properties = {
        {"app_version", "1.4.2"},  {"os_version", "14"},  {"device_country", "US"},
        {"device_language", "en"}, {"geo_city", nullptr}, {"level", 12},
        {"spent", 4.99},           {"payer", true},       {"build_name", "release 2.10.3-beta"}};
    user.EventCounters = {{"level_started", 3}, {"level_completed", 1}, {"ad_shown", 40}};
    return user;
}

// A returning install already in two experiments and out of a third, so saved variants and
// skip marks are met; a fresh one is in its first run, so new-users-only experiments are.
ostrel_test::MemoryAssignments ReturningInstall() {
    ostrel_test::MemoryAssignments install;
    install.firstLaunch = false;
    install.savedVariants = {{1, 1}, {2, 22}};
    install.skipped = {3};
    return install;
}

void ReadEveryGetter(const KorvexSdk::Ostrel::Parameters::ParameterVariant& value) {
    static_cast<void>(value.BoolValue());
    static_cast<void>(value.StringValue());
    static_cast<void>(value.DoubleValue());
    static_cast<void>(value.LongValue());
}

// What the game does with the configuration: every value through every typed getter, and
// one key the document does not hold. Only called once the document resolved, so every
// parameter has a key (null reads as the empty one).
void ReadEveryValue(const Json& document, const KorvexSdk::Ostrel::OstrelConfig& config) {
    for (const Json& parameter : document.at("remote_config").at("parameters")) {
        const Json& key = parameter.at("key");
        ReadEveryGetter(config.GetValue(key.is_string() ? key.get<std::string>() : ""));
    }
    ReadEveryGetter(config.GetValue("a key no document holds"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const TestedUser user = FixedUser();
    Json document;
    try {
        document = Json::parse(data, data + size);
    } catch (const Json::parse_error&) {
        return 0;
    } catch (const Json::out_of_range&) {
        // How the parser refuses a number beyond a double, such as 1e400.
        return 0;
    }
    for (ostrel_test::MemoryAssignments install :
         {ostrel_test::MemoryAssignments(), ReturningInstall()}) {
        AssignmentRandom random(kSeed);
        try {
            const ResolvedDocument resolved = ResolveDocument(document, user, install, random);
            ReadEveryValue(document, resolved.Config);
        } catch (const DocumentError&) {
        }
    }
    return 0;
}
