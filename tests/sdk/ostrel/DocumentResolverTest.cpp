#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "sdk/ostrel/Resolvers/DocumentResolver.h"
#include "sdk/ostrel/Utils/DocumentError.h"
#include "tests/sdk/ostrel/Documents.h"
#include "tests/sdk/ostrel/MemoryAssignments.h"

namespace {

using KorvexSdk::Ostrel::Conditions::TestedUser;
using KorvexSdk::Ostrel::Resolvers::CheckDocument;
using KorvexSdk::Ostrel::Resolvers::ResolvedDocument;
using KorvexSdk::Ostrel::Resolvers::ResolveDocument;
using KorvexSdk::Ostrel::Resolvers::Experiments::AssignmentRandom;
using KorvexSdk::Ostrel::Resolvers::Experiments::SelectedVariants;
using KorvexSdk::Ostrel::Utils::DocumentError;
using namespace ostrel_test;

// Defaults, a condition for US users, and an experiment on one of the parameters that
// everybody enters; every kind of member occurs.
Json FullDocument() {
    // At 100 percent nobody is left out, and the only variant has no percentage of its own, so it
    // takes the whole weight.
    Json experiment = ostrel_test::Experiment(
        8, "running", 100, {Variant(81, nullptr, {VariantParameter("interCooldown", 15)})});
    // The Experiment helper leaves this list empty. One entry puts the members of a performed
    // event among those the tests below replace and remove, and the fixture's user satisfies it.
    experiment["performed_events"] =
        Json::array({{{"id", 2}, {"name", "level_started"}, {"count", 1}, {"condition", ">="}}});
    return Document({Parameter("interCooldown", 30, {ValueFor(1, 45)}),
                     Parameter("bannerOn", false, {ValueFor(1, true)}), Parameter("welcome", "hi")},
                    {Condition(1, 5, {CountrySegment("us")})}, {experiment});
}

// GoogleTest builds a new fixture for each test, but calls to Resolve within one test share
// `install`, so what one call records there is seen by the next.
class DocumentResolverTest : public testing::Test {
protected:
    DocumentResolverTest() {
        user.Properties = {{"device_country", "US"}};
        user.EventCounters = {{"level_started", 1}};
    }
    ResolvedDocument Resolve(const Json& document) {
        return ResolveDocument(document, user, install, random);
    }

    TestedUser user;
    MemoryAssignments install;
    AssignmentRandom random{3};
};

TEST_F(DocumentResolverTest, DefaultsThenConditionsThenExperiments) {
    const ResolvedDocument resolved = Resolve(FullDocument());
    // The pair is the experiment's id followed by the id of the variant.
    EXPECT_EQ(resolved.SelectedVariants, (SelectedVariants{{8, 81}}));
    // Starts at 30, becomes 45 through the condition for US users and ends at 15 through the
    // experiment. bannerOn stops at the condition's value and welcome keeps its default.
    EXPECT_EQ(resolved.Config.GetValue("interCooldown").LongValue(), 15);
    EXPECT_TRUE(resolved.Config.GetValue("bannerOn").BoolValue());
    EXPECT_EQ(resolved.Config.GetValue("welcome").StringValue(), "hi");
}

// The lists are empty but present, since leaving out a member would be an error.
TEST_F(DocumentResolverTest, AnEmptyDocumentResolvesToNothing) {
    const ResolvedDocument resolved =
        Resolve(Document(Json::array(), Json::array(), Json::array()));
    EXPECT_TRUE(resolved.SelectedVariants.empty());
    EXPECT_FALSE(resolved.Config.HasValue("interCooldown"));
}

TEST_F(DocumentResolverTest, DuplicateKeysFailBeforeAnythingIsReported) {
    Json document = FullDocument();
    // The key "welcome" now occurs twice. This is an error, and neither of the two values is
    // chosen.
    document["remote_config"]["parameters"].push_back(Parameter("welcome", "again"));
    EXPECT_THROW(Resolve(document), DocumentError);
}

// Every value of the document in turn, and every member removed: the document is either
// still usable or fails with one DocumentError, never with anything else.
std::vector<std::string> Pointers(const Json& document) {
    std::vector<std::string> pointers;
    // flatten() gives one JSON pointer for each leaf, with empty lists and objects counted as
    // leaves. Filled ones do not appear themselves. The result needs a name because items() refers
    // to it, and a temporary could be gone before the loop runs.
    const Json flat = document.flatten();
    for (const auto& [pointer, value] : flat.items()) {
        pointers.push_back(pointer);
    }
    return pointers;
}

TEST_F(DocumentResolverTest, AnyMistypedValueIsADocumentErrorOrHarmless) {
    const Json good = FullDocument();
    // Covers each kind of JSON value as well as numbers that are awkward for an id or count: a
    // fraction, a negative one and 2^32, which does not fit into 32 bits.
    const std::vector<Json> replacements = {nullptr, "text",         1.5,          -1, 4294967296LL,
                                            true,    Json::object(), Json::array()};
    for (const std::string& pointer : Pointers(good)) {
        for (const Json& replacement : replacements) {
            Json document = good;
            document[Json::json_pointer(pointer)] = replacement;
            // A new install for each attempt, because a variant saved by one document would let
            // the next skip the steps for entering an experiment.
            MemoryAssignments freshInstall;
            // Success and DocumentError are both accepted. Handlers are tried in order, so the one
            // for DocumentError has to stand before the one for std::exception.
            try {
                ResolveDocument(document, user, freshInstall, random);
            } catch (const DocumentError&) {
            } catch (const std::exception& error) {
                ADD_FAILURE() << pointer << " = " << replacement.dump() << ": " << error.what();
            }
        }
    }
}

TEST_F(DocumentResolverTest, EveryMemberIsRequired) {
    const Json good = FullDocument();
    int members = 0;
    for (const std::string& pointer : Pointers(good)) {
        // From /remote_config/parameters/0/key the walk removes `key`, passes over index 0 because
        // its parent is a list, then removes `parameters` and finally `remote_config`. Without the
        // walk, members that hold filled lists or objects would not be tried.
        Json::json_pointer member(pointer);
        // Walk up to each object member along the path, removing it.
        for (; !member.empty(); member = member.parent_pointer()) {
            Json document = good;
            // A reference into the copy made just above, so erasing changes the document that is
            // resolved next and leaves `good` whole for the next round.
            Json& parent = document[member.parent_pointer()];
            if (!parent.is_object()) {
                continue;
            }
            parent.erase(member.back());
            ++members;
            EXPECT_THROW(Resolve(document), DocumentError) << member.to_string();
        }
    }
    // Guards against a loop that passes because it removed next to nothing. Removals are counted,
    // so a member that contains several leaves counts once for each of them.
    EXPECT_GT(members, 40);
}

TEST_F(DocumentResolverTest, ShapeErrorsNameWhatIsWrong) {
    Json document = FullDocument();
    document["experiments"][0]["variants"][0]["parameters"][0].erase("use_default_value");
    try {
        Resolve(document);
        FAIL() << "accepted";
    } catch (const DocumentError& error) {
        // The message has to name both the kind of object and the missing member, so its wording
        // is part of what callers can rely on.
        EXPECT_STREQ(error.what(),
                     "configuration document: variant parameter member \"use_default_value\" is "
                     "missing");
    }
    for (const Json& notAnObject : {Json::array(), Json("x"), Json(nullptr)}) {
        EXPECT_THROW(Resolve(notAnObject), DocumentError) << notAnObject.dump();
    }
}

// The check a fetched document passes before it is stored refuses exactly what activating
// it would refuse.
TEST_F(DocumentResolverTest, TheCheckBeforeStoringRefusesWhatActivationRefuses) {
    struct Case {
        std::string name;
        Json document;
        bool usable;
    };
    Json duplicateKey = FullDocument();
    duplicateKey["remote_config"]["parameters"].push_back(Parameter("welcome", "again"));
    Json variantZero = FullDocument();
    variantZero["experiments"][0]["variants"][0]["id"] = 0;
    Json missingMember = FullDocument();
    missingMember["remote_config"]["conditions"][0].erase("priority");
    Json mistyped = FullDocument();
    mistyped["experiments"][0]["percentage"] = "all";
    const std::vector<Case> cases = {
        {"usable", FullDocument(), true},
        {"empty", Document(Json::array(), Json::array(), Json::array()), true},
        {"a parameter key twice", duplicateKey, false},
        {"a variant with id 0", variantZero, false},
        {"a member missing", missingMember, false},
        {"a mistyped member", mistyped, false},
        {"not an object", Json::array(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryAssignments freshInstall;
        bool activates = true;
        try {
            ResolveDocument(c.document, user, freshInstall, random);
        } catch (const DocumentError&) {
            activates = false;
        }
        EXPECT_EQ(activates, c.usable);
        if (c.usable) {
            EXPECT_NO_THROW(CheckDocument(c.document));
        } else {
            EXPECT_THROW(CheckDocument(c.document), DocumentError);
        }
    }
}

TEST_F(DocumentResolverTest, AVariantWithId0IsRefusedAsNoSavedVariant) {
    Json document = FullDocument();
    document["experiments"][0]["variants"][0]["id"] = 0;
    try {
        Resolve(document);
        FAIL() << "accepted";
    } catch (const DocumentError& error) {
        EXPECT_STREQ(error.what(),
                     "configuration document: variant member \"id\" is 0, which stands for no "
                     "saved variant");
    }
}

}  // namespace
