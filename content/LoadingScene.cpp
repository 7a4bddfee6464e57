#include "content/LoadingScene.h"

#include <string>

#include "ads/ApplovionEvents.h"
#include "ads/ApplovionManager.h"
#include "ads/ChangerTimeoutInterstitial.h"
#include "ads/InterstitialShow.h"
#include "analytics/ATTApssflayerManager.h"
#include "analytics/ATTManager.h"
#include "analytics/AppTrackingTransparencyManager.h"
#include "analytics/EventsAnalytics.h"
#include "analytics/KorvexManager.h"
#include "analytics/RevenueAnalyticsManager.h"
#include "content/InterfaceKit.h"
#include "content/Sound.h"
#include "content/VendorScreens.h"
#include "core/events/EventManager.h"
#include "core/session/LoadingSceneManager.h"
#include "notifications/NotificationsController.h"
#include "platform/device/Application.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/AttributionSdk.h"
#include "platform/vendors/SocialSdk.h"
#include "platform/vendors/TrackingConsentPrompt.h"
#include "ui/progress/LoadingBar.h"

namespace content {
namespace {

// Timing of the start-up: a short settle, then one service every few frames, while the
// bar fills for long enough to read the logo.
constexpr float kDelayStartSeconds = 0.25f;
constexpr float kDelayBetweenServicesSeconds = 0.1f;
constexpr int kFramesBeforeEachService = 2;
constexpr float kLoadingBarSeconds = 1.5f;

// The stand-in ad network: loads take a second, a full-screen ad can be closed after five,
// a banner refreshes every half minute and each impression earns a tenth of a cent.
constexpr float kAdClosableAfterSeconds = 5.0f;
constexpr float kBannerRefreshSeconds = 30.0f;
// A banner whose load failed is asked for again this soon, as mediation networks do.
constexpr float kBannerRetrySeconds = 10.0f;
constexpr double kRevenuePerImpression = 0.001;
// Above the game's interface; the consent prompt is the platform's, above everything.
constexpr int kAdCanvasOrder = 100;
constexpr int kConsentCanvasOrder = 200;

// The interstitial cooldown once the install has seen this many interstitials (until remote
// configuration says otherwise): a new player sees ads at the built-in pace, a regular one
// a little less often.
constexpr int32_t kInterstitialsBeforeLongerCooldown = 10;
constexpr float kLongerCooldownSeconds = 45.0f;

// The daily reminders: a week of them, in the early evening, in the warm accent colour.
constexpr int kReminderDays = 7;
constexpr int kReminderHour = 19;
constexpr int kReminderMinute = 0;
constexpr engine::Color kReminderColor{1.0f, 0.62f, 0.16f, 1.0f};

// The reminders' own texts, title then body, exactly as they are shown.
NotificationsController::Texts ReminderTexts() {
    return {
        {"Hey! \U0001F44B \U0001F44B\U0001F44B",
         "Well, let's start with the foundation? \U0001F3D7\U0001F477"},
        {"Knock knock, did someone say 'construction'? \U0001F44A",
         "The house does not build itself, it needs you! \U0001F4AA"},
        {"Now is the time! \U0001F64C", "Lay a solid foundation for a good future \U0001F9F1"},
        {"Cool! \U0001F929", "Keep building your house! \U0001F3E1\u2600\uFE0F"},
        {"Hmm \U0001F914",
         "Why is my neighbor's lawn greener than mine?  \U0001F343\U0001F343\U0001F343"},
        {"Well done! \U0001F60D",
         "You have built a house, now it's time to plant a tree! \U0001F333"},
        {"\U0001F60D WOW \U0001F525", "You're doing great on this level! \U0001F64C\U0001F64C"},
        {"Need your help! \U0001F198", "Next up, new house! \U0001F929\U0001F3E1"},
        {"Home is not a place, it's a feeling \U0001F3E1",
         "Build a house to experience it \U0001FA93\U0001F6E0"},
        {"What could be better than a good repair? \U0001F6CB",
         "Create a unique design for your home! \U0001FA91"},
        {"This design is no longer in fashion  \U0001F440",
         "It's time for a renovation! \U0001F6CB \U0001FA91"},
    };
}

// A service object, inactive until the loading sequence brings it up.
template <class T>
T& Service(engine::Engine& engine, const char* name) {
    engine::GameObject& object = engine.CreateObject(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

// A vendor's own object, drawing on a canvas of its own (it keeps itself for the run).
template <class T>
T& Vendor(engine::Engine& engine, const char* name, int canvasOrder) {
    engine::GameObject& object = engine.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 2340.0f});
    canvas.SetSortingOrder(canvasOrder);
    return object.AddComponent<T>();
}

void AdNetwork(engine::Engine& engine, const AdSettings& settings) {
    auto& sdk = Vendor<platform::vendors::AdMediationSdk>(engine, "AdMediationSdk", kAdCanvasOrder);
    sdk._loadFailureRate = settings.loadFailureRate;
    sdk._loadLatencySeconds = settings.loadLatencySeconds;
    sdk._closableAfterSeconds = kAdClosableAfterSeconds;
    sdk._bannerRefreshSeconds = kBannerRefreshSeconds;
    sdk._bannerRetrySeconds = kBannerRetrySeconds;
    sdk._revenuePerImpression = kRevenuePerImpression;
    sdk._networkName = "Harbor Ads Network";
    sdk._reward = {"unlock", 1};
    sdk._interstitialScreen = vendor_screens::InterstitialScreen();
    sdk._rewardedScreen = vendor_screens::RewardedScreen();
    sdk._bannerStrip = vendor_screens::BannerStrip();
}

// The ad manager with what rides on it: the analytics of ads, the revenue reports and the
// interstitial pacing, all alive as long as it.
engine::GameObject& Advertising(engine::Engine& engine, const std::optional<AdSettings>& settings) {
    auto& ads = Service<ApplovionManager>(engine, "ApplovionManager");
    if (settings) {
        ads._applovionSDKKeyAndroid = settings->sdkKey;
        ads._adUnitIdRewardAndroid = settings->rewardedUnit;
        ads._adUnitIdInterAndroid = settings->interstitialUnit;
        ads._bannerAdUnitIdAndroid = settings->bannerUnit;
    }
    engine::GameObject& object = ads.GetGameObject();
    object.AddComponent<ApplovionEvents>()._applovionManager = &ads;
    object.AddComponent<RevenueAnalyticsManager>();
    object.AddComponent<InterstitialShow>();
    auto& changer = object.AddComponent<ChangerTimeoutInterstitial>();
    changer._countShowed = kInterstitialsBeforeLongerCooldown;
    changer._newTimeout = kLongerCooldownSeconds;
    return object;
}

engine::GameObject& Reminders(engine::Engine& engine) {
    auto& reminders = Service<NotificationsController>(engine, "NotificationsController");
    reminders._repeatListTimes = kReminderDays;
    reminders._hour = kReminderHour;
    reminders._minute = kReminderMinute;
    reminders._androidColor = kReminderColor;
    reminders._dic = ReminderTexts();
    reminders._dataDir = platform::Application::PersistentDataPath().string();
    engine.DontDestroyOnLoad(reminders.GetGameObject());
    return reminders.GetGameObject();
}

// The consent prompt's platform, the attribution SDK's template and the two managers that
// ask and answer.
engine::GameObject& TrackingConsent(engine::Engine& engine, const ConsentSettings& settings,
                                    LoadingSceneManager& loading) {
    auto& prompt = Vendor<platform::vendors::TrackingConsentPrompt>(engine, "TrackingConsentPrompt",
                                                                    kConsentCanvasOrder);
    prompt._osVersion = settings.osVersion;
    prompt._promptScreen = vendor_screens::ConsentPrompt();
    platform::vendors::SocialSdk::Client().Init();

    auto& attribution =
        engine.CreateObject("ATTApssflayerManager").AddComponent<ATTApssflayerManager>();
    attribution._prefAppsflayerObj = {"Attribution", [](engine::GameObject& root) {
                                          root.AddComponent<platform::vendors::AttributionSdk>();
                                      }};
    loading._attManager = &attribution;

    auto& asking =
        Service<AppTrackingTransparencyManager>(engine, "AppTrackingTransparencyManager");
    asking.GetGameObject().AddComponent<ATTManager>()._appTrackingTransparencyManager = &asking;
    engine.DontDestroyOnLoad(asking.GetGameObject());
    return asking.GetGameObject();
}

// The loading screen: the game's name over a sky, a row of little houses, and the bar
// filling under them.
LoadingBar& LoadingScreen(engine::Engine& engine) {
    using namespace ui;
    engine::GameObject& canvas = engine.CreateObject("Loading Screen");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1080.0f, 2340.0f});
    engine::GameObject& sky = Child(canvas, "Sky");
    Stretch(sky);
    Picture(sky, "", {0.55f, 0.78f, 0.98f, 1.0f});

    Label(canvas, "Title", "Domvale", 190.0f, kAccent, {0.5f, 0.66f}, {1000.0f, 240.0f});
    Label(canvas, "Tagline", "Build your street, house by house", 56.0f, kWhite, {0.5f, 0.585f},
          {1000.0f, 90.0f});
    // Three houses: a wall and a roof each, in the street's colours.
    constexpr engine::Color kWalls[] = {
        {1.0f, 0.93f, 0.8f, 1.0f}, {0.85f, 0.93f, 1.0f, 1.0f}, {1.0f, 0.86f, 0.86f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        const float x = 300.0f * static_cast<float>(i - 1);
        engine::GameObject& house = Child(canvas, "House " + std::to_string(i));
        Place(house, {0.5f, 0.43f}, {220.0f, 180.0f}, {x, 0.0f});
        Picture(house, "rounded", kWalls[i]);
        engine::GameObject& roof = Child(house, "Roof");
        Place(roof, {0.5f, 1.05f}, {260.0f, 90.0f});
        Picture(roof, "pill", {0.93f, 0.36f, 0.28f, 1.0f});
        engine::GameObject& door = Child(house, "Door");
        Place(door, {0.5f, 0.25f}, {60.0f, 90.0f});
        Picture(door, "rounded", {0.55f, 0.36f, 0.22f, 1.0f});
    }

    engine::GameObject& track = Child(canvas, "Loading Bar");
    Place(track, {0.5f, 0.3f}, {760.0f, 70.0f});
    Picture(track, "pill", kTrack);
    engine::GameObject& fill = Child(track, "Fill");
    Stretch(fill, 10.0f);
    auto& bar = track.AddComponent<LoadingBar>();
    bar._imgProgress = &Picture(fill, "pill", {0.4f, 0.82f, 0.36f, 1.0f});
    Label(canvas, "Loading", "Loading...", 52.0f, kWhite, {0.5f, 0.26f}, {600.0f, 80.0f});
    return bar;
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine, engine::Scene&, const GameSettings& settings) {
    engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
    BuildSoundServices(engine);

    LoadingBar& bar = LoadingScreen(engine);
    bar._timeLoad = kLoadingBarSeconds;

    auto& manager = engine.CreateObject("LoadingSceneManager").AddComponent<LoadingSceneManager>();
    manager._bar = &bar;
    manager._delayStartSeconds = kDelayStartSeconds;
    manager._delayEnableBetweenEachComponenSeconds = kDelayBetweenServicesSeconds;
    manager._delayFramesBetweenInitializeComponents = kFramesBeforeEachService;
    if (settings.ads) AdNetwork(engine, *settings.ads);
    auto& korvex = Service<KorvexManager>(engine, "KorvexManager");
    korvex._settings = settings.korvex;
    // Those that read the remote configuration come up before the SDK bridge announces it.
    manager._objectsForEnable = {
        &Service<EventsAnalytics>(engine, "EventsAnalytics").GetGameObject(),
        &Advertising(engine, settings.ads),
        &Reminders(engine),
        &TrackingConsent(engine, settings.consent, manager),
        &korvex.GetGameObject(),
    };
}

}  // namespace content
