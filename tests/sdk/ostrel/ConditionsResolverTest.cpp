/*
 * Tests how remote configuration parameters get their value from conditions. ConditionsResolver is
 * built from the document's list of conditions, and ResolveConditions then changes the given
 * parameters in place for one user. For each parameter, the fitting condition with the highest
 * priority that has a value for it wins; otherwise the default stays. The later tests cover
 * reading the documents, where unusable data throws DocumentError on construction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/ostrel/Parameters/Parameter.h"
#include "sdk/ostrel/Resolvers/Conditions/ConditionsResolver.h"
#include "sdk/ostrel/Utils/DocumentError.h"
#include "tests/sdk/ostrel/Documents.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Ostrel::Conditions::TestedUser;
using KorvexSdk::Ostrel::Parameters::Parameter;
using KorvexSdk::Ostrel::Resolvers::Conditions::ConditionsResolver;
using KorvexSdk::Ostrel::Utils::DocumentError;

// A condition that fits users of the given country.
Json CountryCondition(int id, int priority, const char* country) {
    return {{"id", id},
            {"name", "c" + std::to_string(id)},
            {"priority", priority},
            {"segments",
             {{{"id", id},
               {"type", "string"},
               {"value", {country}},
               {"option", "device_country"},
               {"condition", "="}}}},
            {"performed_events", Json::array()}};
}

// The values go through AsList because a single braced ValueFor may arrive as the bare object, and
// `conditions` has to be an array.
Json ParameterData(const char* key, Json defaultValue, Json valuesByConditions) {
    return {{"id", 7},
            {"key", key},
            {"value", defaultValue},
            {"description", nullptr},
            {"conditions", ostrel_test::AsList(std::move(valuesByConditions))}};
}

Json ValueFor(int conditionId, Json value) {
    return {{"value", value}, {"condition_id", conditionId}};
}

TestedUser UserFrom(const char* country) {
    TestedUser user;
    user.Properties = {{"device_country", country}};
    return user;
}

// The resolver is const and can be used repeatedly, but resolving changes the parameters, so each
// test takes a new list from Parameters().
class ConditionsResolverTest : public testing::Test {
protected:
    // Priorities 5 and 10 both fit "us"; 20 fits "us" too but no parameter below has a value
    // for it except "onlyTop"; 30 fits only "de".
    const ConditionsResolver resolver{
        Json{CountryCondition(1, 5, "us"), CountryCondition(2, 10, "us"),
             CountryCondition(3, 20, "us"), CountryCondition(4, 30, "de")}};

    std::vector<Parameter> Parameters() const {
        // The values belong to conditions 1, 2 and 4. Condition 3 therefore supplies nothing,
        // although it has the highest priority of those that fit "us", and resolving has to go on
        // to the next one.
        return {Parameter(ParameterData("both", 0, {ValueFor(1, 5), ValueFor(2, 10)})),
                Parameter(ParameterData("lowOnly", "default", {ValueFor(1, "low")})),
                Parameter(ParameterData("germanOnly", true, {ValueFor(4, false)})),
                Parameter(ParameterData("none", {{"a", 1}}, Json::array()))};
    }
};

TEST_F(ConditionsResolverTest, HighestFittingPriorityWithAValueWins) {
    std::vector<Parameter> parameters = Parameters();
    resolver.ResolveConditions(parameters, UserFrom("us"));
    // Conditions 1 and 2 both fit and have a value, and priority 10 beats 5.
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 10);
    // Conditions 3 and 2 fit with higher priorities but have no value for this parameter, so
    // condition 1 supplies "low".
    EXPECT_EQ(parameters[1].SelectedVariant().Value(), "low");
    EXPECT_EQ(parameters[2].SelectedVariant().Value(), true);
    EXPECT_EQ(parameters[3].SelectedVariant().Value(), (Json{{"a", 1}}));
}

TEST_F(ConditionsResolverTest, UnfitUserKeepsDefaults) {
    std::vector<Parameter> parameters = Parameters();
    resolver.ResolveConditions(parameters, UserFrom("de"));
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 0);
    EXPECT_EQ(parameters[1].SelectedVariant().Value(), "default");
    // Condition 4 does fit "de", so its false replaces the default true. The two parameters above
    // have no value for it and keep their defaults.
    EXPECT_EQ(parameters[2].SelectedVariant().Value(), false);
}

TEST_F(ConditionsResolverTest, EqualPrioritiesKeepDocumentOrder) {
    const ConditionsResolver tied{Json{CountryCondition(1, 5, "us"), CountryCondition(2, 5, "us")}};
    // The values are listed in the reverse order of the conditions, so "first" shows that a tie is
    // settled by the order of the conditions and not by that of the parameter's own values.
    std::vector<Parameter> parameters = {
        Parameter(ParameterData("p", 0, {ValueFor(2, "second"), ValueFor(1, "first")}))};
    tied.ResolveConditions(parameters, UserFrom("us"));
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), "first");
}

TEST_F(ConditionsResolverTest, ConditionsAreTestedOnlyForParametersWithAValue) {
    // A condition that cannot be evaluated fails only where it is tested.
    Json broken = CountryCondition(9, 100, "us");
    // A list holding null cannot be evaluated, so testing this condition throws, while building
    // the resolver from it still works.
    broken["segments"][0]["value"] = {nullptr};
    const ConditionsResolver withBroken{Json{broken, CountryCondition(1, 5, "us")}};
    // The broken condition has the highest priority, 100, but this parameter has no value for it.
    // It is passed over untested, and condition 1 gives 1.
    std::vector<Parameter> untouched = {Parameter(ParameterData("p", 0, {ValueFor(1, 1)}))};
    withBroken.ResolveConditions(untouched, UserFrom("us"));
    EXPECT_EQ(untouched[0].SelectedVariant().Value(), 1);

    // A value for condition 9 is enough to get the broken condition tested, and the error reaches
    // the caller.
    std::vector<Parameter> touched = {Parameter(ParameterData("p", 0, {ValueFor(9, 1)}))};
    EXPECT_THROW(withBroken.ResolveConditions(touched, UserFrom("us")), DocumentError);
}

TEST(ParameterTest, ReadsItsMembers) {
    const Parameter parameter({{"id", 3},
                               {"key", "interCooldown"},
                               {"value", 30},
                               {"description", "seconds"},
                               {"conditions", {ValueFor(4, 60)}}});
    EXPECT_EQ(parameter.Id, 3);
    EXPECT_EQ(parameter.Key, "interCooldown");
    EXPECT_EQ(parameter.DefaultValue, 30);
    EXPECT_EQ(parameter.Description, "seconds");
    // Before any resolving, the selected variant is the default.
    EXPECT_EQ(parameter.SelectedVariant().Value(), 30);
    // ASSERT stops the test here if the entry is missing, because at(4) below would then throw
    // std::out_of_range.
    ASSERT_EQ(parameter.ValuesByConditions.count(4), 1u);
    EXPECT_EQ(parameter.ValuesByConditions.at(4).Value, 60);
}

TEST(ParameterTest, UnusableDocumentsAreDocumentErrors) {
    // The default is null on purpose: a null value is accepted, while a missing `value` member is
    // not.
    const Json good = ParameterData("p", nullptr, {ValueFor(1, 1)});
    Json missingValue = good;
    missingValue.erase("value");
    Json duplicateCondition = good;
    // Two values for condition 1 are refused, so neither can silently override the other.
    duplicateCondition["conditions"].push_back(ValueFor(1, 2));
    Json idTooLarge = good;
    // This is 2^32, one more than 32 bits can hold. Cut down to 32 bits it would become 0 and pass
    // for a valid id, so the range has to be checked.
    idTooLarge["id"] = 4294967296LL;
    Json fractionalId = good;
    fractionalId["id"] = 1.5;
    Json keyNotText = good;
    keyNotText["key"] = 5;
    Json conditionsNull = good;
    conditionsNull["conditions"] = nullptr;
    for (const Json& data :
         {missingValue, duplicateCondition, idTooLarge, fractionalId, keyNotText, conditionsNull}) {
        EXPECT_THROW(Parameter{data}, DocumentError) << data.dump();
    }
    // Shows that the unchanged document is accepted, so the errors above come from the single
    // change made to each copy.
    EXPECT_NO_THROW(Parameter{good});
}

TEST(ConditionsResolverDocumentTest, UnusableConditionsAreDocumentErrors) {
    Json noPriority = CountryCondition(1, 5, "us");
    noPriority.erase("priority");
    Json badSegment = CountryCondition(1, 5, "us");
    badSegment["segments"][0].erase("type");
    for (const Json& data :
         {Json::object(), Json::array({noPriority}), Json::array({badSegment})}) {
        EXPECT_THROW(ConditionsResolver{data}, DocumentError) << data.dump();
    }
}

}  // namespace
