/*
 * Checks how ParseKorvexSettings turns a JSON object into settings: strings are copied, absent
 * members become empty strings, and a wrong type throws std::invalid_argument.
 */
#include "sdk/core/KorvexSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using KorvexSdk::Core::ParseKorvexSettings;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(KorvexSettings, ReadsTheKorvexObjectOfTheSettingsFile) {
    // The member "later" is unknown to the parser and must be passed over without an error.
    const auto settings = ParseKorvexSettings(nlohmann::json::parse(R"({
        "token": "secret-1", "collector_url": "http://127.0.0.1:8400",
        "experiments_url": "http://127.0.0.1:8401", "geo_url": "", "later": 5 })"));
    EXPECT_EQ(settings.Token, "secret-1");
    EXPECT_EQ(settings.CollectorUrl, "http://127.0.0.1:8400");
    EXPECT_EQ(settings.ExperimentsUrl, "http://127.0.0.1:8401");
    EXPECT_EQ(settings.GeoUrl, "");
}

TEST(KorvexSettings, NothingIsBuiltIn) {
    const auto settings = ParseKorvexSettings(nlohmann::json::object());
    EXPECT_EQ(settings.Token, "");
    EXPECT_EQ(settings.CollectorUrl, "");
    EXPECT_EQ(settings.ExperimentsUrl, "");
    EXPECT_EQ(settings.GeoUrl, "");
}

TEST(KorvexSettings, WrongTypesAreNamedWithoutTheirValues) {
    struct Case {
        std::string json;
        std::string named;
    };
    // A message has to name the faulty member but must not repeat its value, since a settings file
    // holds the token. The value "secret-2" is therefore planted at the member itself, inside a
    // nested object and in a top-level array.
    for (const Case& c :
         std::vector<Case>{{R"({"token": ["secret-2"]})", "korvex.token"},
                           {R"({"collector_url": 8400})", "korvex.collector_url"},
                           {R"({"experiments_url": null})", "korvex.experiments_url"},
                           {R"({"geo_url": {"u": "secret-2"}})", "korvex.geo_url"},
                           {R"(["secret-2"])", "korvex must be an object"}}) {
        try {
            ParseKorvexSettings(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(c.named), Not(HasSubstr("secret-2"))));
        }
    }
}

}  // namespace
