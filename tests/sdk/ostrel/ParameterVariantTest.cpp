/*
 * Pins down how a single JSON value reads through each typed getter, and how a config finds values
 * by key. Every row of the table goes through all four getters, so it also fixes the fallbacks: a
 * value that does not suit a type reads as false or zero instead of throwing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sdk/ostrel/OstrelConfig.h"
#include "sdk/ostrel/Parameters/ParameterVariant.h"
#include "sdk/ostrel/Utils/DocumentError.h"
#include "tests/sdk/ostrel/Documents.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Ostrel::OstrelConfig;
using KorvexSdk::Ostrel::Parameters::Parameter;
using KorvexSdk::Ostrel::Parameters::ParameterVariant;
using KorvexSdk::Ostrel::Utils::DocumentError;

// Rows fill these fields by position, so their order must match the table.
struct GetterCase {
    Json value;
    bool boolValue;
    std::string stringValue;
    double doubleValue;
    int64_t longValue;
};

class ParameterVariantTest : public testing::TestWithParam<GetterCase> {};

TEST_P(ParameterVariantTest, ReadsEveryType) {
    const GetterCase& c = GetParam();
    const ParameterVariant variant(c.value);
    EXPECT_EQ(variant.BoolValue(), c.boolValue) << c.value.dump();
    EXPECT_EQ(variant.StringValue(), c.stringValue) << c.value.dump();
    EXPECT_EQ(variant.DoubleValue(), c.doubleValue) << c.value.dump();
    EXPECT_EQ(variant.LongValue(), c.longValue) << c.value.dump();
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4. Numbers beyond int64_t read as 0,
// not as a clamped limit. Text reads as an integer only if it is wholly one, apart from outer
// spaces and a plus sign, so "1e3" is 1000.0 as a double but 0 as a long. Text is true only when
// it spells true in some letter case: "42" is false although the number -7 is true.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterVariantTest,
    testing::Values(
        GetterCase{2.5, true, "2.5", 2.5, 2}, GetterCase{3.5, true, "3.5", 3.5, 4},
        GetterCase{-2.5, true, "-2.5", -2.5, -2}, GetterCase{2.6, true, "2.6", 2.6, 3},
        GetterCase{0, false, "0", 0.0, 0}, GetterCase{-7, true, "-7", -7.0, -7},
        GetterCase{18446744073709551615ULL, true, "18446744073709551615", 18446744073709551615.0,
                   0},
        GetterCase{1e300, true, "1e+300", 1e300, 0}, GetterCase{"42", false, "42", 42.0, 42},
        GetterCase{" +42 ", false, " +42 ", 42.0, 42}, GetterCase{"4.5", false, "4.5", 4.5, 0},
        GetterCase{"1e3", false, "1e3", 1000.0, 0}, GetterCase{"4,5", false, "4,5", 0.0, 0},
        GetterCase{"", false, "", 0.0, 0},
        GetterCase{"99999999999999999999", false, "99999999999999999999", 1e20, 0},
        GetterCase{"1e999", false, "1e999", 0.0, 0}, GetterCase{"nan", false, "nan", 0.0, 0},
        GetterCase{" TRUE ", true, " TRUE ", 0.0, 0}, GetterCase{"False", false, "False", 0.0, 0},
        GetterCase{"yes", false, "yes", 0.0, 0}, GetterCase{true, true, "True", 1.0, 1},
        GetterCase{false, false, "False", 0.0, 0}, GetterCase{nullptr, false, "", 0.0, 0},
        GetterCase{{{"a", 1}}, false, R"({"a":1})", 0.0, 0},
        GetterCase{Json::array({1, 2}), false, "[1,2]", 0.0, 0}));

TEST(OstrelConfigTest, ReadsSelectedValuesByKey) {
    Parameter chosen(ostrel_test::Parameter("interCooldown", 30));
    // Selected before the parameter goes into the config, where 60 then hides the default 30.
    chosen.SelectValueVariant(60);
    const OstrelConfig config({chosen, Parameter(ostrel_test::Parameter("bannerOn", true))});
    ASSERT_TRUE(config.HasValue("interCooldown"));
    EXPECT_EQ(config.GetValue("interCooldown").LongValue(), 60);
    EXPECT_TRUE(config.GetValue("bannerOn").BoolValue());
    // Keys are case-sensitive.
    EXPECT_FALSE(config.HasValue("intercooldown"));
}

TEST(OstrelConfigTest, MissingKeyReadsAsIntegerZero) {
    const OstrelConfig config({});
    // A missing key acts like the number 0, not like null: its text is "0", where a null value's
    // text is empty.
    const ParameterVariant missing = config.GetValue("nothing");
    EXPECT_EQ(missing.LongValue(), 0);
    EXPECT_EQ(missing.StringValue(), "0");
    EXPECT_EQ(missing.DoubleValue(), 0.0);
    EXPECT_FALSE(missing.BoolValue());
}

TEST(OstrelConfigTest, DuplicateKeysAreADocumentError) {
    const Parameter parameter(ostrel_test::Parameter("p", 1));
    try {
        const OstrelConfig config({parameter, parameter});
        // Reached only if the constructor did not throw.
        FAIL() << "a duplicate key was accepted";
    } catch (const DocumentError& error) {
        // The message must name the repeated key in quotes.
        EXPECT_NE(std::string(error.what()).find("\"p\""), std::string::npos) << error.what();
    }
}

}  // namespace
