/*
 * Tests how targeting conditions are judged, from the comparison operators up to a whole
 * condition. The static functions of BaseConditionChecker compare numbers, texts and versions;
 * SegmentChecker applies them to a user's property and PerformedEventChecker judges an event
 * counter. ConditionsChecker joins both kinds and fits when its segments and performed events all
 * fit. Throughout, a test that does not apply gives false, while a document that cannot be read or
 * evaluated throws DocumentError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ostrel/Conditions/Checkers/BaseConditionChecker.h"
#include "sdk/ostrel/Conditions/Checkers/PerformedEventChecker.h"
#include "sdk/ostrel/Conditions/Checkers/SegmentChecker.h"
#include "sdk/ostrel/Conditions/ConditionsChecker.h"
#include "sdk/ostrel/Utils/DocumentError.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Ostrel::Conditions::ConditionsChecker;
using KorvexSdk::Ostrel::Conditions::PropertyMap;
using KorvexSdk::Ostrel::Conditions::TestedUser;
using KorvexSdk::Ostrel::Conditions::Checkers::BaseConditionChecker;
using KorvexSdk::Ostrel::Conditions::Checkers::PerformedEventChecker;
using KorvexSdk::Ostrel::Conditions::Checkers::SegmentChecker;
using KorvexSdk::Ostrel::Utils::DocumentError;

// Here `option` is the key of the tested property, `condition` is the operator and `values` is the
// list to compare with. `values` may also be null, which the set and not_set cases use.
Json Segment(const std::string& type, const std::string& option, const std::string& condition,
             Json values) {
    return {
        {"id", 1}, {"type", type}, {"value", values}, {"option", option}, {"condition", condition}};
}

TestedUser UserWith(Json properties) {
    TestedUser user;
    user.Properties = std::move(properties);
    return user;
}

// One row of the table below. GoogleTest uses `name` as part of the test's name, so it must be
// unique within the table and made of letters, digits or underscores.
struct SegmentCase {
    const char* name;
    Json segment;
    Json properties;
    bool fits;
};

class SegmentCheckerTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentCheckerTest, Fits) {
    const SegmentCase& c = GetParam();
    // Reading the segment and testing it happen in one expression, so a DocumentError from either
    // fails the case instead of passing for a segment that does not fit.
    EXPECT_EQ(SegmentChecker(c.segment).IsFit(UserWith(c.properties)), c.fits);
}

// geo_city is present but null, while "vip", used in several cases, is absent. The set and not_set
// cases depend on that difference. os_version is a number held as text, so numeric segments have
// to convert it.
const Json kDevice = {{"app_version", "1.4.0"},
                      {"device_country", "us"},
                      {"geo_city", nullptr},
                      {"os_version", "14"}};

// Versions compare part by part as numbers: 1.10 is at least 1.4 because 10 > 4, although as text
// "1.10" sorts first. A null or absent property, or a null or empty list, fails even "!=", so "!="
// is not simply the reverse of "=". Non-text values are turned into text for string segments: 12
// matches "12", and a listed false is found in "False" because case is ignored. not_contains needs
// each listed text to be missing: "us" lacks "x" but holds "s", so it does not fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCheckerTest,
    testing::Values(
        SegmentCase{"VersionAtLeastFitsEqual",
                    Segment("version", "app_version", ">=", {"1.4"}),
                    {{"app_version", "1.4.0"}},
                    true},
        SegmentCase{"VersionAtLeastComparesPartsAsNumbers",
                    Segment("version", "app_version", ">=", {"1.4"}),
                    {{"app_version", "1.10"}},
                    true},
        SegmentCase{"VersionAtLeastRejectsOlder",
                    Segment("version", "app_version", ">=", {"1.4"}),
                    {{"app_version", "1.3.9"}},
                    false},
        SegmentCase{"StringEqualsIgnoresCaseLower",
                    Segment("string", "device_country", "=", {"US", "ca"}),
                    {{"device_country", "us"}},
                    true},
        SegmentCase{"StringEqualsIgnoresCaseUpper",
                    Segment("string", "device_country", "=", {"US", "ca"}),
                    {{"device_country", "CA"}},
                    true},
        SegmentCase{"StringEqualsRejectsOther",
                    Segment("string", "device_country", "=", {"US", "ca"}),
                    {{"device_country", "DE"}},
                    false},
        SegmentCase{"SetFitsNullProperty", Segment("string", "geo_city", "set", nullptr), kDevice,
                    true},
        SegmentCase{"NotSetRejectsNullProperty", Segment("string", "geo_city", "not_set", nullptr),
                    kDevice, false},
        SegmentCase{"NotSetFitsAbsentProperty", Segment("string", "vip", "not_set", nullptr),
                    kDevice, true},
        SegmentCase{"StringTestOnNullPropertyDoesNotFit",
                    Segment("string", "geo_city", "!=", {"Paris"}), kDevice, false},
        SegmentCase{"AbsentPropertyDoesNotFit", Segment("string", "vip", "!=", {"x"}), kDevice,
                    false},
        SegmentCase{"NullValuesDoNotFit", Segment("string", "device_country", "!=", nullptr),
                    kDevice, false},
        SegmentCase{"EmptyValuesDoNotFit", Segment("string", "device_country", "!=", Json::array()),
                    kDevice, false},
        SegmentCase{"EmptyOperatorDoesNotFit", Segment("string", "device_country", "", {"us"}),
                    kDevice, false},
        SegmentCase{"OperatorsAreCaseSensitive",
                    Segment("string", "device_country", "CONTAINS", {"u"}), kDevice, false},
        SegmentCase{"UnknownTypeDoesNotFit", Segment("date", "device_country", "=", {"us"}),
                    kDevice, false},
        SegmentCase{"NumericReadsDeviceText", Segment("numeric", "os_version", ">", {13}), kDevice,
                    true},
        SegmentCase{"NumericReadsListedText", Segment("numeric", "os_version", "=", {"14"}),
                    kDevice, true},
        SegmentCase{"NumericOnTextThatIsNoNumberDoesNotFit",
                    Segment("numeric", "device_country", "!=", {1}), kDevice, false},
        SegmentCase{
            "NumericOnUserNumber", Segment("numeric", "level", "<=", {2.5}), {{"level", 2}}, true},
        SegmentCase{
            "StringOfWholeNumber", Segment("string", "level", "=", {"12"}), {{"level", 12}}, true},
        SegmentCase{
            "StringOfBool", Segment("string", "payer", "=", {"true"}), {{"payer", true}}, true},
        SegmentCase{"StringOfListedBool",
                    Segment("string", "payer", "contains", {false}),
                    {{"payer", "False"}},
                    true},
        SegmentCase{"ContainsEmptyTextFitsEverything",
                    Segment("string", "device_country", "contains", {""}), kDevice, true},
        SegmentCase{"NotContains", Segment("string", "device_country", "not_contains", {"x", "s"}),
                    kDevice, false}),
    [](const testing::TestParamInfo<SegmentCase>& param) { return param.param.name; });

// This plain TEST can share the suite name with the table above because parameterised tests are
// registered under their prefix, as Cases/SegmentCheckerTest.
TEST(SegmentCheckerTest, UserPropertyReplacesDeviceProperty) {
    const Json map = PropertyMap(kDevice, {{"app_version", "2.0"}, {"vip", true}});
    const SegmentChecker segment(Segment("version", "app_version", "=", {"2.0.0"}));
    // The user's "2.0" has taken the place of the device's "1.4.0", and it equals "2.0.0" because
    // missing version parts count as 0.
    EXPECT_TRUE(segment.IsFit(UserWith(map)));
    EXPECT_FALSE(segment.IsFit(UserWith(kDevice)));
    // app_version is replaced and vip is added, so the four device keys become five.
    EXPECT_EQ(map.size(), kDevice.size() + 1);
}

TEST(SegmentCheckerTest, UnevaluableValuesAreDocumentErrors) {
    const TestedUser user = UserWith(kDevice);
    // The first value already matches the user's "us", yet the null after it still throws, so a
    // match does not hide an unusable value later in the list.
    EXPECT_THROW(
        SegmentChecker(Segment("string", "device_country", "=", {"us", nullptr})).IsFit(user),
        DocumentError);
    EXPECT_THROW(
        SegmentChecker(Segment("numeric", "os_version", "=", {Json::object()})).IsFit(user),
        DocumentError);
    // The part 99999999999 is larger than a 32-bit integer can hold. It has to be reported, since
    // a wrapped number would give a wrong comparison.
    EXPECT_THROW(
        SegmentChecker(Segment("version", "app_version", ">", {"1.99999999999"})).IsFit(user),
        DocumentError);
}

// These faults show when the checker is built, before there is a user to test. The id is checked
// too, even though the outcome of a test does not depend on it.
TEST(SegmentCheckerTest, MissingOrMistypedMembersAreDocumentErrors) {
    Json missing = Segment("string", "device_country", "=", {"us"});
    missing.erase("option");
    Json mistyped = Segment("string", "device_country", "=", {"us"});
    mistyped["value"] = "us";
    Json nullId = Segment("string", "device_country", "=", {"us"});
    nullId["id"] = nullptr;
    for (const Json& data : {missing, mistyped, nullId, Json::array()}) {
        // The braces are needed: as a statement, SegmentChecker(data); would declare a new
        // variable named data instead of building a checker from the document.
        EXPECT_THROW(SegmentChecker{data}, DocumentError) << data.dump();
    }
}

TEST(SegmentCheckerTest, NullTextsReadAsEmpty) {
    Json segment = {
        {"id", 1}, {"type", "string"}, {"value", {"x"}}, {"option", nullptr}, {"condition", "="}};
    // A null option or type is accepted, unlike the null id above. With a null type the segment
    // has no kind of comparison to apply, so it does not fit, but it does not throw either.
    const TestedUser user = UserWith({{"", "x"}});
    EXPECT_TRUE(SegmentChecker(segment).IsFit(user));
    segment["type"] = nullptr;
    EXPECT_FALSE(SegmentChecker(segment).IsFit(user));
}

// The event name is fixed to the one the parameterised test below counts. `count` is the number
// that the user's counter is compared with.
Json PerformedEvent(const std::string& condition, int count) {
    return {{"id", 3}, {"name", "level_started"}, {"count", count}, {"condition", condition}};
}

struct PerformedEventCase {
    const char* name;
    Json check;
    int timesTracked;  // 0: never tracked
    bool fits;
};

class PerformedEventCheckerTest : public testing::TestWithParam<PerformedEventCase> {};

TEST_P(PerformedEventCheckerTest, Fits) {
    const PerformedEventCase& c = GetParam();
    TestedUser user;
    // An event that was never tracked has no entry at all, so zero must leave the key out instead
    // of storing 0. The not_set case depends on this.
    if (c.timesTracked > 0) {
        user.EventCounters["level_started"] = c.timesTracked;
    }
    // A large counter for another event would make ">= 3" fit after two events if the checker
    // added counters up or read the wrong one.
    user.EventCounters["other_event"] = 100;
    EXPECT_EQ(PerformedEventChecker(c.check).IsFit(user), c.fits);
}

// Without a counter, not_set is the operator that fits. "= 0" does not, because a missing counter
// is not compared as 0. "set" is no operator for events, although segments have it, so it gives
// false even after five events.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerformedEventCheckerTest,
    testing::Values(PerformedEventCase{"AtLeastThreeAfterThree", PerformedEvent(">=", 3), 3, true},
                    PerformedEventCase{"AtLeastThreeAfterTwo", PerformedEvent(">=", 3), 2, false},
                    PerformedEventCase{"NotSetBeforeFirst", PerformedEvent("not_set", 0), 0, true},
                    PerformedEventCase{"NotSetAfterFirst", PerformedEvent("not_set", 0), 1, false},
                    PerformedEventCase{"EqualsZeroNeverFits", PerformedEvent("=", 0), 0, false},
                    PerformedEventCase{"SetIsNotAnOperator", PerformedEvent("set", 0), 5, false},
                    PerformedEventCase{"LessThan", PerformedEvent("<", 3), 2, true},
                    PerformedEventCase{"NotEquals", PerformedEvent("!=", 3), 3, false},
                    PerformedEventCase{"EmptyOperator", PerformedEvent("", 3), 3, false}),
    [](const testing::TestParamInfo<PerformedEventCase>& param) { return param.param.name; });

// The first listed value equals the tested one in each kind, ignoring case for text and after
// padding for versions. This separates "<" from "<=" and shows what "=" and "!=" make of a partly
// matching list.
struct ComparisonCase {
    const char* condition;
    bool numeric;  // 1 against {1, 2}
    bool text;     // "Abc" against {"ABC", "b"}
    bool version;  // "1.2" against {"1.2.0", "1.10"}
};

class OperatorTest : public testing::TestWithParam<ComparisonCase> {};

// "=" and "contains" need one listed value to match, while "!=" and "not_contains" need every one
// to differ. So 1 against {1, 2} passes "=" and fails "!=". Text has no ordering, so "<=" is false
// for it even though "Abc" equals "ABC". An operator the functions do not know, such as "==",
// gives false and does not throw.
TEST_P(OperatorTest, ComparesEachKind) {
    const ComparisonCase& c = GetParam();
    EXPECT_EQ(BaseConditionChecker::TestNumeric(1.0f, c.condition, {1.0f, 2.0f}), c.numeric);
    EXPECT_EQ(BaseConditionChecker::TestString("Abc", c.condition, {"ABC", "b"}), c.text);
    EXPECT_EQ(BaseConditionChecker::TestVersion("1.2", c.condition, {"1.2.0", "1.10"}), c.version);
}

INSTANTIATE_TEST_SUITE_P(Cases, OperatorTest,
                         testing::Values(ComparisonCase{"<", false, false, false},
                                         ComparisonCase{"<=", true, false, true},
                                         ComparisonCase{">", false, false, false},
                                         ComparisonCase{">=", true, false, true},
                                         ComparisonCase{"=", true, true, true},
                                         ComparisonCase{"!=", false, false, false},
                                         ComparisonCase{"contains", false, true, false},
                                         ComparisonCase{"not_contains", false, false, false},
                                         ComparisonCase{"==", false, false, false},
                                         ComparisonCase{"set", false, false, false}));

// 5 < 6 decides the first check although 5 < 1 is false, and swapping the list turns the answer
// round. In the version check 1.9 is below 1.10 because 9 < 10, and 0.1 is not looked at.
TEST(OperatorTest, OrderingUsesOnlyTheFirstValue) {
    EXPECT_TRUE(BaseConditionChecker::TestNumeric(5.0f, "<", {6.0f, 1.0f}));
    EXPECT_FALSE(BaseConditionChecker::TestNumeric(5.0f, "<", {1.0f, 6.0f}));
    EXPECT_TRUE(BaseConditionChecker::TestVersion("1.9", "<", {"1.10", "0.1"}));
    // With an empty list even "!=" is false, although no listed value equals 5.
    EXPECT_FALSE(BaseConditionChecker::TestNumeric(5.0f, "!=", {}));
}

// Text before the first digit is skipped, at most three parts are kept and missing ones become 0.
// An empty part ends the version, so "v1..2" gives 1.0.0 and the 2 is lost. Text without digits
// gives 0.0.0 and is not an error.
TEST(VersionTest, NormalisesToThreeParts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.2", "1.2.0"},       {"release 2.10.3-beta", "2.10.3"},
        {"1.2.3.4", "1.2.3"},   {"build 7", "7.0.0"},
        {"no digits", "0.0.0"}, {"", "0.0.0"},
        {"v1..2", "1.0.0"},     {"3.", "3.0.0"}};
    for (const auto& [text, version] : cases) {
        EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString(text), version) << text;
    }
}

// A matcher that recurses for each character, as some std::regex implementations do, can run out
// of stack on a million characters. The version here follows all the letters, so the scan has to
// pass over the whole text to find it.
TEST(VersionTest, LongTextsAreScannedNotRecursed) {
    const std::string letters(1'000'000, 'x');
    EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString(letters + "1.2"), "1.2.0");
    EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString(letters), "0.0.0");
    const std::string digits(1'000'000, '1');
    // The digits form one huge version part that fits no integer type, so the comparison has to
    // end in DocumentError.
    EXPECT_THROW(BaseConditionChecker::TestVersion(digits, "=", {"1"}), DocumentError);
}

TEST(ConditionsCheckerTest, NeedsEverySegmentAndEveryPerformedEvent) {
    const Json data = {{"segments",
                        {Segment("string", "device_country", "=", {"us"}),
                         Segment("version", "app_version", ">", {"1.0"})}},
                       {"performed_events", {PerformedEvent(">=", 2)}}};
    const ConditionsChecker checker = ConditionsChecker::Read(data, "condition");
    TestedUser user = UserWith(kDevice);
    // Both segments already fit, since the country is "us" and 1.4.0 is above 1.0. The missing
    // level_started counter alone makes the answer false.
    EXPECT_FALSE(checker.IsFit(user));
    user.EventCounters["level_started"] = 2;
    EXPECT_TRUE(checker.IsFit(user));
    // The counter still satisfies ">= 2", so now a single failing segment is what turns the answer
    // to false.
    user.Properties["device_country"] = "fr";
    EXPECT_FALSE(checker.IsFit(user));
    // A checker without segments or events has nothing that could fail, so it fits even a user
    // without properties.
    EXPECT_TRUE(ConditionsChecker().IsFit(user));
}

TEST(ConditionsCheckerTest, TestsPerformedEventsWhateverTheSegmentsGave) {
    // Both halves fail here: the device country is "us", not "fr", and level_started was never
    // tracked.
    const Json data = {{"segments", {Segment("string", "device_country", "=", {"fr"})}},
                       {"performed_events", {PerformedEvent(">=", 2)}}};
    EXPECT_FALSE(ConditionsChecker::Read(data, "condition").IsFit(UserWith(kDevice)));

    // The second segment lists a null and would throw if it were tested. A plain false shows that
    // testing stops at the first segment that does not fit, so the order of these two matters.
    const Json stopsAtFirstMiss = {{"segments",
                                    {Segment("string", "device_country", "=", {"fr"}),
                                     Segment("string", "device_country", "=", {nullptr})}},
                                   {"performed_events", Json::array()}};
    EXPECT_FALSE(ConditionsChecker::Read(stopsAtFirstMiss, "condition").IsFit(UserWith(kDevice)));
}

TEST(ConditionsCheckerTest, ListsMustBeArrays) {
    // A missing performed_events list is an error and is not read as an empty one. Below, an
    // object in place of the segments array is refused as well.
    EXPECT_THROW(ConditionsChecker::Read({{"segments", Json::array()}}, "condition"),
                 DocumentError);
    EXPECT_THROW(
        ConditionsChecker::Read({{"segments", Json::object()}, {"performed_events", Json::array()}},
                                "condition"),
        DocumentError);
}

}  // namespace
