/*
 * Tests which experiments a user enters and what they do to the parameters. ResolveExperiments
 * looks up what the install has saved: a saved variant is applied again, and a user marked as
 * skipped stays out. Otherwise the status, the new-user rule, the entry conditions and keys
 * already claimed decide whether there is a draw, and the draw ends in a variant or a skipped
 * mark. The returned list holds new entries only, while the install carries the state from one
 * call to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "sdk/ostrel/Resolvers/Experiments/ExperimentsResolver.h"
#include "sdk/ostrel/Utils/DocumentError.h"
#include "tests/sdk/ostrel/Documents.h"
#include "tests/sdk/ostrel/MemoryAssignments.h"

namespace {

using KorvexSdk::Ostrel::Conditions::TestedUser;
using KorvexSdk::Ostrel::Parameters::Parameter;
using KorvexSdk::Ostrel::Resolvers::Experiments::AssignmentRandom;
using KorvexSdk::Ostrel::Resolvers::Experiments::Experiment;
using KorvexSdk::Ostrel::Resolvers::Experiments::ExperimentEntry;
using KorvexSdk::Ostrel::Resolvers::Experiments::ExperimentsResolver;
using KorvexSdk::Ostrel::Resolvers::Experiments::SelectedVariants;
using KorvexSdk::Ostrel::Utils::DocumentError;
using ostrel_test::Json;
using ostrel_test::MemoryAssignments;
using ostrel_test::Variant;
using ostrel_test::VariantParameter;

// One experiment on "interCooldown" whose variants set it to their own id.
Json CooldownExperiment(int id, const char* status, double percentage) {
    // The value encodes its source: experiment 1 sets 11 and experiment 2 sets 21, so the final
    // value tells which experiment won.
    return ostrel_test::Experiment(
        id, status, percentage,
        {Variant(id * 10 + 1, 100, {VariantParameter("interCooldown", id * 10 + 1)})});
}

// The order matters, as the tests read interCooldown at index 0 and bannerOn at index 1.
std::vector<Parameter> CooldownParameters() {
    return {Parameter(ostrel_test::Parameter("interCooldown", 30)),
            Parameter(ostrel_test::Parameter("bannerOn", true))};
}

class ExperimentsResolverTest : public testing::Test {
protected:
    // Changes the caller's parameters and the shared `install`, so a second call in the same test
    // acts like a later launch of the same user.
    SelectedVariants Resolve(const std::vector<Json>& experiments,
                             std::vector<Parameter>& parameters) {
        return ExperimentsResolver(Json(experiments))
            .ResolveExperiments(parameters, user, install, random);
    }
    // Takes the parameters by value, so a test can pass the same prepared list repeatedly and
    // start from the same values.
    Json Cooldown(std::vector<Parameter> parameters, const std::vector<Json>& experiments) {
        Resolve(experiments, parameters);
        return parameters[0].SelectedVariant().Value();
    }

    TestedUser user;
    MemoryAssignments install;
    AssignmentRandom random{7};
};

TEST_F(ExperimentsResolverTest, ThirtyPercentOfFreshInstallsEnterSplitByWeight) {
    // Variants 1 and 3 take 50 + 20 = 70, and the two without a percentage share the remaining 30
    // at 15 each.
    const Json experiments = Json::array({ostrel_test::Experiment(
        4, "running", 30,
        {Variant(1, 50, Json::array()), Variant(2, nullptr, Json::array()),
         Variant(3, 20, Json::array()), Variant(4, nullptr, Json::array())})});
    const ExperimentsResolver resolver(experiments);
    constexpr int kInstalls = 100'000;
    std::map<int32_t, int> entered;
    int skipped = 0;
    for (int i = 0; i < kInstalls; ++i) {
        // Each round needs a new install, or the first result would be kept for the rest. The
        // random source is shared, so the draws go on from round to round.
        MemoryAssignments freshInstall;
        std::vector<Parameter> parameters;
        const SelectedVariants selected =
            resolver.ResolveExperiments(parameters, user, freshInstall, random);
        ASSERT_LE(selected.size(), 1u);
        // Exactly one of the two must be empty: an install either enters or is marked as skipped.
        ASSERT_NE(selected.empty(), freshInstall.skipped.empty());
        skipped += static_cast<int>(freshInstall.skipped.size());
        if (!selected.empty()) {
            ++entered[selected[0].VariantId];
        }
    }
    const int inExperiment = kInstalls - skipped;
    EXPECT_NEAR(inExperiment / double(kInstalls), 0.30, 0.005);
    // The weights are shares of the installs that entered, not of all of them. Of about 30,000
    // that enter, about 15,000 get variant 1 and about 4,500 each get variants 2 and 4.
    const std::map<int32_t, double> weights = {{1, 0.50}, {2, 0.15}, {3, 0.20}, {4, 0.15}};
    for (const auto& [variantId, weight] : weights) {
        EXPECT_NEAR(entered[variantId] / double(inExperiment), weight, 0.005) << variantId;
    }
}

TEST_F(ExperimentsResolverTest, RolledOutUsersNeverEnterEvenAtAHigherPercentage) {
    std::vector<Parameter> parameters = CooldownParameters();
    EXPECT_TRUE(Resolve({CooldownExperiment(1, "running", 0)}, parameters).empty());
    // Losing the draw is recorded, and this mark keeps the user out below when the percentage
    // rises to 100.
    EXPECT_EQ(install.skipped, std::set<int32_t>{1});
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 30);

    EXPECT_TRUE(Resolve({CooldownExperiment(1, "running", 100)}, parameters).empty());
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 30);
}

TEST_F(ExperimentsResolverTest, EnteredUsersKeepTheirVariantWhileRunningOrCollecting) {
    install.firstLaunch = false;
    // The user is already in variant 11. The percentage of 0 used below would keep a new user out,
    // so getting the value 5 shows that there is no second draw.
    install.savedVariants[1] = 11;
    const Json variants = {Variant(11, 50, {VariantParameter("interCooldown", 5)}),
                           Variant(12, 50, {VariantParameter("interCooldown", 6)})};
    for (const char* status : {"running", "collecting", "1"}) {
        std::vector<Parameter> parameters = CooldownParameters();
        // The result is empty although the variant is applied, because the user did not enter in
        // this call.
        EXPECT_TRUE(Resolve({ostrel_test::Experiment(1, status, 0, variants)}, parameters).empty());
        EXPECT_EQ(parameters[0].SelectedVariant().Value(), 5) << status;
    }
    EXPECT_TRUE(install.skipped.empty());
}

TEST_F(ExperimentsResolverTest, CollectingEntersNobodyNew) {
    EXPECT_EQ(Cooldown(CooldownParameters(), {CooldownExperiment(1, "collecting", 100)}), 30);
    // Not entering for this reason leaves no skipped mark, unlike a lost draw.
    EXPECT_TRUE(install.skipped.empty());
}

TEST_F(ExperimentsResolverTest, SkippedStatusFallsBackWithoutForgettingTheVariant) {
    install.savedVariants[1] = 11;
    std::vector<Parameter> parameters = CooldownParameters();
    parameters[0].SelectValueVariant(45);  // a condition's value
    // The parameter falls back to the condition's 45 and not to the default 30. The unlisted
    // status "9" acts like "skipped".
    for (const char* status : {"skipped", "2", "9"}) {
        EXPECT_EQ(Cooldown(parameters, {CooldownExperiment(1, status, 100)}), 45) << status;
    }
    // The saved variant outlives these statuses, so it is still there should the experiment run
    // again.
    EXPECT_EQ(install.GetSavedVariantId(1), 11);
}

TEST_F(ExperimentsResolverTest, SavedVariantThatNoLongerExistsHasNoEffect) {
    // No variant has the id 99. The saved entry still counts as being in the experiment, so
    // despite the 100 percent there is no new draw and the value stays 30 instead of becoming 11.
    install.savedVariants[1] = 99;
    EXPECT_EQ(Cooldown(CooldownParameters(), {CooldownExperiment(1, "running", 100)}), 30);
}

// Experiment 1 enters first and claims interCooldown, so experiment 2 is refused without a draw.
// It gets no skipped mark either, so nothing recorded bars it from a later call.
TEST_F(ExperimentsResolverTest, AClaimedKeyRefusesALaterEntryWithoutMarkingIt) {
    std::vector<Parameter> parameters = CooldownParameters();
    const SelectedVariants selected = Resolve(
        {CooldownExperiment(1, "running", 100), CooldownExperiment(2, "running", 100)}, parameters);
    EXPECT_EQ(selected, (SelectedVariants{{1, 11}}));
    EXPECT_TRUE(install.skipped.empty());
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 11);
}

// Experiment 1 loses its draw at 0 percent and so claims nothing. Experiment 2 can then take the
// same key.
TEST_F(ExperimentsResolverTest, RollingOutOfTheFirstLeavesTheKeyFree) {
    std::vector<Parameter> parameters = CooldownParameters();
    const SelectedVariants selected = Resolve(
        {CooldownExperiment(1, "running", 0), CooldownExperiment(2, "running", 100)}, parameters);
    EXPECT_EQ(selected, (SelectedVariants{{2, 21}}));
    EXPECT_EQ(install.skipped, std::set<int32_t>{1});
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 21);
}

TEST_F(ExperimentsResolverTest, ExperimentsTheUserIsInApplyInOrderAndTheLaterWins) {
    // Claims hold back new entries only. With both variants saved, 11 is applied first and 21 then
    // replaces it, and the 0 percent has no say.
    install.savedVariants = {{1, 11}, {2, 21}};
    EXPECT_EQ(Cooldown(CooldownParameters(),
                       {CooldownExperiment(1, "running", 0), CooldownExperiment(2, "running", 0)}),
              21);
}

TEST_F(ExperimentsResolverTest, UseDefaultValueUndoesAConditionValue) {
    std::vector<Parameter> parameters = CooldownParameters();
    parameters[0].SelectValueVariant(45);
    parameters[1].SelectValueVariant(false);
    // With use_default_value set, the variant's own value is not used: interCooldown becomes 30
    // rather than 90 or the condition's 45, and a text given for the boolean bannerOn does no
    // harm. A key that matches no parameter has no effect.
    Resolve({ostrel_test::Experiment(1, "running", 100,
                                     {Variant(5, nullptr,
                                              {VariantParameter("interCooldown", 90, true),
                                               VariantParameter("bannerOn", "ignored", true),
                                               VariantParameter("unknownKey", 1)})})},
            parameters);
    EXPECT_EQ(parameters[0].SelectedVariant().Value(), 30);
    EXPECT_EQ(parameters[1].SelectedVariant().Value(), true);
}

TEST_F(ExperimentsResolverTest, NewUsersOnlyAndEntryConditionsGateNewEntries) {
    Json newUsersOnly = CooldownExperiment(1, "running", 100);
    newUsersOnly["new_users_only"] = true;
    Json germansOnly = CooldownExperiment(2, "running", 100);
    germansOnly["segments"] = Json::array({ostrel_test::CountrySegment("de")});
    user.Properties = {{"device_country", "fr"}};
    // Neither experiment can be entered now: the first needs a first launch and the second needs a
    // user from "de".
    install.firstLaunch = false;

    std::vector<Parameter> parameters = CooldownParameters();
    EXPECT_TRUE(Resolve({newUsersOnly, germansOnly}, parameters).empty());
    // Failing these checks leaves no mark, and that is why the same install can enter both further
    // down.
    EXPECT_TRUE(install.skipped.empty());

    install.firstLaunch = true;
    user.Properties["device_country"] = "DE";
    // Resolved in separate calls because both experiments set interCooldown. In one call, entering
    // the first would claim the key and refuse the second.
    EXPECT_EQ(Resolve({newUsersOnly}, parameters), (SelectedVariants{{1, 11}}));
    EXPECT_EQ(Resolve({germansOnly}, parameters), (SelectedVariants{{2, 21}}));
}

TEST_F(ExperimentsResolverTest, AnExperimentEnteredTwiceIsADocumentError) {
    // The variants have no parameters, so no claimed key can hold back the second entry, and the
    // repeated id itself has to raise the error.
    const std::vector<Json> twice = {
        ostrel_test::Experiment(1, "running", 100, {Variant(1, 100, Json::array())}),
        ostrel_test::Experiment(1, "running", 100, {Variant(2, 100, Json::array())})};
    std::vector<Parameter> parameters;
    EXPECT_THROW(Resolve(twice, parameters), DocumentError);
}

TEST(ExperimentTest, VariantsWithoutPercentageShareTheRest) {
    const Experiment experiment(
        ostrel_test::Experiment(1, "running", 100,
                                {Variant(1, 50, Json::array()), Variant(2, nullptr, Json::array()),
                                 Variant(3, nullptr, Json::array())}));
    // The upper bound belongs to the variant. Variant 1 covers rolls up to and including 50, and
    // the other two share the remaining 50, so variant 2 ends at 75 and variant 3 at 100.
    EXPECT_EQ(experiment.VariantAt(0.0f).Id, 1);
    EXPECT_EQ(experiment.VariantAt(50.0f).Id, 1);
    EXPECT_EQ(experiment.VariantAt(50.01f).Id, 2);
    EXPECT_EQ(experiment.VariantAt(75.0f).Id, 2);
    EXPECT_EQ(experiment.VariantAt(75.01f).Id, 3);
    EXPECT_EQ(experiment.VariantAt(100.0f).Id, 3);
}

TEST(ExperimentTest, ARollBeyondTheWeightsLandsOnTheLast) {
    const Experiment experiment(ostrel_test::Experiment(
        1, "running", 100, {Variant(1, 20, Json::array()), Variant(2, 30, Json::array())}));
    // The weights add up to 20 + 30 = 50. Rolls above that still need a variant and get the last
    // one.
    EXPECT_EQ(experiment.VariantAt(50.5f).Id, 2);
    EXPECT_EQ(experiment.VariantAt(100.0f).Id, 2);
}

TEST(ExperimentTest, AnExperimentWithoutVariantsCannotChooseOne) {
    // An experiment without variants can be read. The error comes only when one has to be chosen.
    const Experiment experiment(ostrel_test::Experiment(1, "running", 100, Json::array()));
    EXPECT_THROW(experiment.VariantAt(10.0f), DocumentError);
}

TEST(ExperimentTest, UnusableExperimentsAreDocumentErrors) {
    const Json good = CooldownExperiment(1, "running", 50);
    // Each pair is a JSON pointer and the value put there. "Running" fails because a status is
    // case-sensitive, and the number 1 fails although the text "1" is accepted above.
    const std::vector<std::pair<std::string, Json>> changes = {
        {"/status", "Running"},
        {"/status", nullptr},
        {"/status", ""},
        {"/status", 1},
        {"/percentage", "50"},
        {"/percentage", nullptr},
        {"/new_users_only", 1},
        {"/variants", nullptr},
        {"/variants/0/id", "11"},
        {"/variants/0/percentage", "100"},
        {"/variants/0/parameters", Json::object()},
        {"/variants/0/parameters/0/use_default_value", nullptr},
        {"/variants/0/parameters/0/key", 3},
        {"/segments", nullptr},
        {"/performed_events/0", Json::object()}};
    for (const auto& [pointer, value] : changes) {
        Json broken = good;
        // Added before the change because the helper leaves this list empty, and
        // /performed_events/0 is meant to replace an existing valid entry.
        broken["performed_events"] =
            Json::array({{{"id", 1}, {"name", "e"}, {"count", 1}, {"condition", ">"}}});
        broken[Json::json_pointer(pointer)] = value;
        EXPECT_THROW(Experiment{broken}, DocumentError) << pointer << " = " << value.dump();
    }
    // The helper sets `description` to null and that is accepted, but leaving the member out is
    // not.
    for (const char* member : {"description", "variants", "segments", "performed_events"}) {
        Json missing = good;
        missing.erase(member);
        EXPECT_THROW(Experiment{missing}, DocumentError) << member;
    }
    // A null name or percentage is allowed. For a percentage it means that the variant shares what
    // the others leave over.
    Json nullable = good;
    nullable["name"] = nullptr;
    nullable["variants"][0]["percentage"] = nullptr;
    EXPECT_NO_THROW(Experiment{nullable});
}

}  // namespace
