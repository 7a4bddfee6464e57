// The tracking-consent flow against the platform prompt's and the social SDK's stand-ins.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analytics/ATTApssflayerManager.h"
#include "analytics/ATTManager.h"
#include "analytics/AppTrackingTransparencyManager.h"
#include "analytics/EventsAnalytics.h"
#include "core/saves/Saves.h"
#include "platform/device/Application.h"
#include "platform/vendors/AttributionSdk.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "platform/vendors/SocialSdk.h"
#include "platform/vendors/TrackingConsentPrompt.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::Saves::Saves;
using platform::vendors::EventAnalyticsSdk;
using platform::vendors::SocialSdk;
using platform::vendors::TrackingConsentPrompt;
using platform::vendors::TrackingConsentStatus;

class TrackingConsentTest : public testing_support::GameFixture {
protected:
    TrackingConsentTest() {
        engine->CreateObject("EventsAnalytics").AddComponent<EventsAnalytics>();
    }

    // The prompt of a platform at `osVersion`, and the two managers.
    void Start(float osVersion) {
        prompt = &engine->CreateObject("Prompt").AddComponent<TrackingConsentPrompt>();
        prompt->_osVersion = osVersion;
        prompt->_promptScreen = {"PromptScreen", [](engine::GameObject& root) {
                                     root.AddComponent<platform::vendors::ConsentPromptView>();
                                 }};
        // Brought up as the loading scene does: set up inactive, then activated.
        engine::GameObject& object = engine->CreateObject("Consent");
        object.SetActive(false);
        asking = &object.AddComponent<AppTrackingTransparencyManager>();
        object.AddComponent<ATTManager>()._appTrackingTransparencyManager = asking;
        object.SetActive(true);
        Frames(1);
    }

    // The "show_att" reports: the direct one and the facade's, each with its permission.
    std::vector<std::string> ShowAttPermissions() const {
        // Relies on the order of the parameters: the permission comes first and the place second,
        // both as strings. A report with fewer parameters or another type throws instead of being
        // skipped.
        std::vector<std::string> permissions;
        for (const auto& report : EventAnalyticsSdk::Client().Reports()) {
            if (report.name != "show_att") continue;
            EXPECT_EQ(report.params.at(1).first, "place");
            EXPECT_EQ(std::get<std::string>(report.params.at(1).second), "app_start");
            permissions.push_back(std::get<std::string>(report.params.at(0).second));
        }
        return permissions;
    }

    // Both pointers refer to the latest Start. They dangle once a test destroys the objects, until
    // Start is called again.
    TrackingConsentPrompt* prompt = nullptr;
    AppTrackingTransparencyManager* asking = nullptr;
};

TEST_F(TrackingConsentTest, BelowTheFirstVersionWithAPromptNothingIsAsked) {
    // 14.4 lies on the side without a prompt; the other tests use 16.0 and 17.0, where it shows.
    Start(14.4f);
    EXPECT_FALSE(prompt->IsShowing());
    EXPECT_TRUE(ShowAttPermissions().empty());
}

TEST_F(TrackingConsentTest, TheAnswerIsReportedAndHandedToTheSocialSdkAndTheStore) {
    struct Case {
        TrackingConsentStatus answer;
        bool socialInitialised;
        std::vector<std::string> reported;
        bool flagsSet;
        int stored;
    };
    // A definite answer is reported twice, once by each route, while Restricted and NotDetermined
    // produce no report at all. The third row separates the two effects: the answer is still
    // reported as true, but neither the flags nor the stored value change.
    const Case cases[] = {
        {TrackingConsentStatus::Authorized, true, {"true", "true"}, true, 1},
        {TrackingConsentStatus::Denied, true, {"false", "false"}, false, 0},
        // Not initialised: on a platform with a prompt the flags are left as they are.
        {TrackingConsentStatus::Authorized, false, {"true", "true"}, false, 0},
        {TrackingConsentStatus::Restricted, true, {}, false, 0},
        {TrackingConsentStatus::NotDetermined, true, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        EventAnalyticsSdk::Client().Clear();
        SocialSdk::Client().Reset();
        if (c.socialInitialised) SocialSdk::Client().Init();
        // The first row leaves 1 in the store, and without this reset a later row that expects 0
        // could be judged on that leftover.
        Saves::SetAdvertiserTrackingEnabled().SetValue(0);
        Start(16.0f);
        ASSERT_TRUE(prompt->IsShowing());
        // The event is raised directly instead of through the prompt, so the prompt itself is
        // never answered. That is why it shows again in the next round, and how a status such as
        // NotDetermined can be delivered.
        asking->OnAppTrackingChanged.Invoke(static_cast<int>(c.answer), "app_start");
        EXPECT_EQ(ShowAttPermissions(), c.reported);
        EXPECT_EQ(SocialSdk::Client().AdvertiserTrackingEnabled(), c.flagsSet);
        EXPECT_EQ(SocialSdk::Client().AdvertiserIDCollectionEnabled(), c.flagsSet);
        EXPECT_EQ(Saves::SetAdvertiserTrackingEnabled().Value(), c.stored);
        // The next round builds its own prompt and managers, so the old ones must go first or they
        // would still be there to react.
        engine->DestroyImmediate(prompt->GetGameObject());
        engine->DestroyImmediate(asking->GetGameObject());
    }
}

TEST_F(TrackingConsentTest, ThePromptsAnswerReachesTheManagersOnceAndIsRemembered) {
    SocialSdk::Client().Init();
    Start(17.0f);
    ASSERT_TRUE(prompt->IsShowing());
    prompt->Choose(TrackingConsentStatus::Authorized);
    // The choice is given one frame to reach the managers before the results are read.
    Frames(1);
    EXPECT_FALSE(prompt->IsShowing());
    EXPECT_EQ(ShowAttPermissions(), (std::vector<std::string>{"true", "true"}));
    EXPECT_EQ(Saves::SetAdvertiserIDCollectionEnabled().Value(), 1);
    asking->RequestTracking("app_start");  // the platform asks once
    EXPECT_FALSE(prompt->IsShowing());
    // Two reports came from the choice and two more from the repeated request: the remembered
    // answer is passed on again although no prompt appears.
    EXPECT_EQ(ShowAttPermissions().size(), 4u);
}

// The platform asks once per install: a later launch gets the kept answer without a prompt,
// unless what was kept is not an answer.
TEST_F(TrackingConsentTest, TheAnswerIsKeptForLaterLaunches) {
    // The path of the file that holds the answer, used below to overwrite it between launches.
    const std::filesystem::path kept =
        platform::Application::PersistentDataPath() / TrackingConsentPrompt::kFileName;
    Start(17.0f);
    prompt->Choose(TrackingConsentStatus::Denied);
    // Destroying both objects ends the first launch; only what was written to disk is left for the
    // next one.
    engine->DestroyImmediate(prompt->GetGameObject());
    engine->DestroyImmediate(asking->GetGameObject());

    struct Case {
        const char* stored;  // the file as the next launch finds it; null: as the answer left it
        bool asks;
    };
    // The null case has to come first, because the others overwrite the file that the answer left.
    // They cover a number that is not a status, a status given as text and a file that is not
    // JSON; each must lead to a new prompt.
    for (const Case& c : {Case{nullptr, false}, Case{"{\"status\": 9}", true},
                          Case{"{\"status\": \"2\"}", true}, Case{"not json", true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "as answered");
        // The temporary stream is closed at the end of this statement, so the new content is in
        // the file before Start reads it.
        if (c.stored) std::ofstream(kept, std::ios::trunc) << c.stored;
        Start(17.0f);
        EXPECT_EQ(prompt->IsShowing(), c.asks);
        // An unusable file must not leave a half-read status behind: while the prompt is asking,
        // the status is NotDetermined, and otherwise it is the Denied that was kept.
        EXPECT_EQ(prompt->Status(),
                  c.asks ? TrackingConsentStatus::NotDetermined : TrackingConsentStatus::Denied);
        engine->DestroyImmediate(prompt->GetGameObject());
        engine->DestroyImmediate(asking->GetGameObject());
    }
}

// A later launch hears the kept answer, given inside the request as the managers start,
// as the first launch heard the prompt's: reported, and handed to the social SDK.
TEST_F(TrackingConsentTest, ALaterLaunchHearsTheKeptAnswer) {
    for (const auto answer : {TrackingConsentStatus::Authorized, TrackingConsentStatus::Denied}) {
        const bool allowed = answer == TrackingConsentStatus::Authorized;
        SCOPED_TRACE(allowed ? "allowed" : "denied");
        std::filesystem::remove(platform::Application::PersistentDataPath() /
                                TrackingConsentPrompt::kFileName);
        SocialSdk::Client().Init();
        Start(17.0f);
        prompt->Choose(answer);
        engine->DestroyImmediate(prompt->GetGameObject());
        engine->DestroyImmediate(asking->GetGameObject());

        EventAnalyticsSdk::Client().Clear();
        SocialSdk::Client().Reset();
        SocialSdk::Client().Init();
        Saves::SetAdvertiserTrackingEnabled().SetValue(allowed ? 0 : 1);
        Start(17.0f);
        EXPECT_FALSE(prompt->IsShowing());
        const std::string permission = allowed ? "true" : "false";
        EXPECT_EQ(ShowAttPermissions(), (std::vector<std::string>{permission, permission}));
        EXPECT_EQ(SocialSdk::Client().AdvertiserTrackingEnabled(), allowed);
        EXPECT_EQ(SocialSdk::Client().AdvertiserIDCollectionEnabled(), allowed);
        EXPECT_EQ(Saves::SetAdvertiserTrackingEnabled().Value(), allowed ? 1 : 0);
        engine->DestroyImmediate(prompt->GetGameObject());
        engine->DestroyImmediate(asking->GetGameObject());
    }
}

TEST_F(TrackingConsentTest, TheLoadingSceneCreatesTheAttributionObject) {
    auto& manager = engine->CreateObject("ATT").AddComponent<ATTApssflayerManager>();
    // The prefab is a name with a function that fills the new object, so the attribution component
    // comes into being only when the manager creates the object.
    manager._prefAppsflayerObj = {"Attribution", [](engine::GameObject& root) {
                                      root.AddComponent<platform::vendors::AttributionSdk>();
                                  }};
    // No frame is run after this call, so the object has to exist and the component has to be
    // started by the time it returns.
    manager.ForceCreateAppsflayerObj();
    ASSERT_NE(manager._appsflayer, nullptr);
    EXPECT_EQ(manager._appsflayer->GetTransform().Position(), glm::vec3(0.0f));
    ASSERT_NE(platform::vendors::AttributionSdk::Instance(), nullptr);
    EXPECT_TRUE(platform::vendors::AttributionSdk::Instance()->IsStarted());
}

}  // namespace
