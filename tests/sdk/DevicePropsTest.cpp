#include "sdk/core/DeviceProperties/DeviceProps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "platform/device/Application.h"
#include "platform/device/DesktopDeviceFacts.h"
#include "platform/device/InstalledDeviceFacts.h"
#include "platform/log/Log.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Utils/Storage.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Core::Korvex;
using KorvexSdk::Core::DeviceProperties::Providers::EnvironmentPropsProvider;
using platform::LogLevel;

TEST(DeviceProps, TheDictionaryHoldsTheThirteenPropertiesInOrder) {
    sdk_test::SdkEnvironment env;
    env.device.manufacturer = "Acme";
    env.device.osRelease = "13";
    env.device.deviceUniqueIdentifier = "device-1";
    // The language is given in capitals and expected as "en" below, so it is turned to lower case
    // on the way, while the country stays "GB".
    env.device.locale = {"EN", "GB"};
    env.Server().SetGeoReply(200, R"({"countryCode":"FR","city":"Lyon","extra":1})");
    env.InitializeKorvex();

    const Json props = Korvex::DeviceProps().GetPropsDictionary();

    std::vector<std::string> keys;
    for (const auto& [key, value] : props.items()) {
        keys.push_back(key);
    }
    // The keys are collected in the order the dictionary holds them, so this fixes their order as
    // well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"app_version", "device_type", "device_vendor", "os",
                                              "os_version", "idfa", "idfv", "idfm",
                                              "attribution_id", "device_country", "device_locale",
                                              "geo_city", "geo_country"}));
    EXPECT_EQ(props["app_version"], std::string(platform::Application::Version()));
    EXPECT_EQ(props["device_type"], "phone");
    EXPECT_EQ(props["device_vendor"], "Acme");
    EXPECT_EQ(props["os"], "android");
    EXPECT_EQ(props["os_version"], "13");
    EXPECT_EQ(props["idfa"], nullptr) << "no advertising id on this device";
    EXPECT_EQ(props["idfv"], "device-1");
    EXPECT_EQ(props["attribution_id"], "");
    EXPECT_EQ(props["device_country"], "GB");
    EXPECT_EQ(props["device_locale"], "en");
    EXPECT_EQ(props["geo_city"], "Lyon");
    EXPECT_EQ(props["geo_country"], "FR");
}

TEST(DeviceProps, BeforeInitialisationEveryValueIsNone) {
    sdk_test::SdkEnvironment env;
    const Json props = Korvex::DeviceProps().GetPropsDictionary();
    EXPECT_EQ(props.size(), 13u);
    for (const auto& [key, value] : props.items()) {
        // Without a getter the attribution id is an empty string; the other twelve values are
        // null.
        EXPECT_EQ(value, key == "attribution_id" ? Json("") : Json()) << key;
    }
}

TEST(DeviceProps, TheAttributionIdComesFromTheInstalledGetter) {
    sdk_test::SdkEnvironment env;
    std::optional<std::string> id;
    Korvex::SetAttributionIdGetter([&] { return id; });
    // The getter returns an empty optional here, which is read as an empty string. It captures id
    // by reference and is asked again on a later read, so the value set below shows up without a
    // new installation.
    EXPECT_EQ(Korvex::DeviceProps().GetAttributionId(), "");
    id = "attr-9";
    EXPECT_EQ(Korvex::DeviceProps().GetPropsDictionary()["attribution_id"], "attr-9");
}

TEST(DeviceProps, DeviceTypeFollowsTheScreen) {
    struct Case {
        platform::ScreenMetrics screen;
        std::string_view type;
    };
    // The diagonal alone does not decide: 799x700 at 100 dpi measures about 10.6 inches and is a
    // phone, while 800x600 with 10 inches is a tablet. Pixels alone do not either: 1200x1920 has a
    // diagonal of about 2264 pixels, which at 400 dpi is 5.7 inches. With a dpi of 0 the result is
    // a phone, even with a tablet's pixel counts.
    for (const Case& c : std::vector<Case>{{{1080, 2400, 420.0f}, "phone"},
                                           {{1600, 2560, 320.0f}, "tablet"},
                                           {{2560, 1600, 320.0f}, "tablet"},
                                           {{799, 700, 100.0f}, "phone"},  // big, but short side
                                           {{800, 600, 100.0f}, "tablet"},
                                           {{1200, 1920, 400.0f}, "phone"},  // 5.7 inches
                                           {{1600, 2560, 0.0f}, "phone"}}) {
        EXPECT_EQ(EnvironmentPropsProvider::DeviceTypeFor(c.screen), c.type)
            << c.screen.widthPixels << "x" << c.screen.heightPixels << "@" << c.screen.dpi;
    }
}

TEST(DeviceProps, TheInstallIdIsMadeOnceAndKeptAcrossRuns) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    const std::string first = Korvex::DeviceProps().GetIDFM().value_or("");
    // The id is generated, so only its form can be checked: groups of 8, 4, 4, 4 and 12 lower-case
    // hex digits.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                                   "[0-9a-f]{4}-[0-9a-f]{12}")))
        << first;
    EXPECT_EQ(env.Store().GetString("@KORVEX_SDK/DP_IDS/IDFM"), first);

    // The store outlives the restart, so the second initialization finds the id and makes no new
    // one.
    env.Restart();
    env.InitializeKorvex();
    EXPECT_EQ(Korvex::DeviceProps().GetIDFM(), first);
}

TEST(DeviceProps, TheAdvertisingIdIsLookedUpAgainWhileItIsEmpty) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    EXPECT_EQ(Korvex::DeviceProps().GetIDFA(), std::nullopt);

    // Initialization found nothing, so the next read asks the platform again. Once a value is
    // found, later changes on the platform are no longer seen.
    env.device.advertisingId = "ad-1";
    EXPECT_EQ(Korvex::DeviceProps().GetIDFA(), "ad-1");
    env.device.advertisingId = "ad-2";
    EXPECT_EQ(Korvex::DeviceProps().GetIDFA(), "ad-1") << "found once, kept";
}

TEST(DeviceProps, AStoredAdvertisingIdWinsOverThePlatform) {
    sdk_test::SdkEnvironment env;
    env.device.advertisingId = "from-platform";
    // Written before initialization, so the id is already in the store when the SDK looks for one.
    KorvexSdk::Core::Utils::Storage::SetString("DP_IDS/IDFA", "from-store");
    env.InitializeKorvex();
    EXPECT_EQ(Korvex::DeviceProps().GetIDFA(), "from-store");
}

// Device facts that differ from FilledDeviceFacts only in that asking for the advertising id
// throws.
class ThrowingAdvertisingId : public platform::FilledDeviceFacts {
public:
    std::optional<std::string> AdvertisingId() const override {
        throw std::runtime_error("advertising id service unavailable");
    }
};

TEST(DeviceProps, AnAdvertisingIdFailureIsLoggedAndInitialisationGoesOn) {
    sdk_test::SdkEnvironment env;
    ThrowingAdvertisingId facts;
    // Puts these facts in place of the environment's own device for the rest of the test. They are
    // declared first, so they outlive the scope.
    platform::ScopedDeviceFacts scope(facts);
    platform::LogCapture log;
    env.InitializeKorvex();
    EXPECT_EQ(log.Count(LogLevel::Info, "advertising id service unavailable"), 1);
    // After a failed lookup the id is an empty string, unlike on a device that simply has none,
    // where it is an empty optional.
    EXPECT_EQ(Korvex::DeviceProps().GetIDFA(), "");
}

TEST(DeviceProps, GeolocationFailuresAreLoggedAndLeaveItsValuesNone) {
    struct Case {
        int status;
        std::string body;
        std::optional<std::string> country;
        std::optional<std::string> city;
        std::string logged;
    };
    // A JSON reply with status 200 gives whatever it holds: a city that is absent, null or an
    // object leaves the country usable, and only the object is logged. Text that is no JSON gives
    // neither value, and nor does a 503, although its body names a country.
    const std::vector<Case> cases = {
        {200, R"({"countryCode":"DE"})", "DE", std::nullopt, ""},
        {200, R"({"countryCode":"DE","city":null})", "DE", std::nullopt, ""},
        {200, R"({"countryCode":"DE","city":{"name":"x"}})", "DE", std::nullopt,
         "not a plain value"},
        {200, "not json", std::nullopt, std::nullopt, "Reply is not JSON"},
        {503, R"({"countryCode":"DE"})", std::nullopt, std::nullopt, "HTTP 503"},
    };
    for (const Case& c : cases) {
        // A new environment for each case keeps the values of one reply from showing up in the
        // next.
        sdk_test::SdkEnvironment env;
        env.Server().SetGeoReply(c.status, c.body);
        platform::LogCapture log;
        env.InitializeKorvex();
        EXPECT_EQ(Korvex::DeviceProps().GetCountry(), c.country) << c.body;
        EXPECT_EQ(Korvex::DeviceProps().GetCity(), c.city) << c.body;
        if (!c.logged.empty()) {
            EXPECT_EQ(log.Count(LogLevel::Info, c.logged), 1) << c.body;
        }
    }
}

TEST(DeviceProps, WithoutNetworkTheGeolocationErrorIsLoggedAndInitialisationCompletes) {
    sdk_test::SdkEnvironment env;
    auto settings = env.Settings();
    settings.GeoUrl = "http://127.0.0.1:9/geo";  // nothing listens on the discard port
    platform::LogCapture log;
    auto initialize = Korvex::Initialize(settings);
    env.Await(initialize);
    EXPECT_TRUE(Korvex::IsInitialized());
    // The failed request is logged once, in a line that contains the address.
    EXPECT_EQ(log.Count(LogLevel::Info, "127.0.0.1"), 1);
    EXPECT_EQ(Korvex::DeviceProps().GetCity(), std::nullopt);
    EXPECT_EQ(Korvex::DeviceProps().GetCountry(), std::nullopt);
}

TEST(DesktopDeviceFacts, LocaleNamesFromTheEnvironment) {
    struct Case {
        std::string name;
        std::optional<std::string> language;
        std::optional<std::string> country;
    };
    // The language stands before the underscore and the country after it, up to a dot or an at
    // sign: "sr_RS@latin" gives sr and RS. "fr" has no country, and the names C and POSIX give
    // neither part.
    for (const Case& c : std::vector<Case>{{"de_AT.UTF-8", "de", "AT"},
                                           {"pt_BR", "pt", "BR"},
                                           {"fr", "fr", std::nullopt},
                                           {"sr_RS@latin", "sr", "RS"},
                                           {"C.UTF-8", std::nullopt, std::nullopt},
                                           {"POSIX", std::nullopt, std::nullopt}}) {
        const auto facts = platform::DesktopDeviceFacts::ParseLocaleName(c.name);
        EXPECT_EQ(facts.language, c.language) << c.name;
        EXPECT_EQ(facts.country, c.country) << c.name;
    }
}

TEST(DesktopDeviceFacts, TheDeviceIdentifierIsStableAndHidesTheMachineId) {
    const std::string machineId = "3d1217c0a8f54b0c9e2d6b1f0a7c5e44";
    const std::string id = platform::DesktopDeviceFacts::IdentifierFromMachineId(machineId);
    EXPECT_EQ(id, platform::DesktopDeviceFacts::IdentifierFromMachineId(machineId));
    // One more character in the machine id is enough to give another identifier.
    EXPECT_NE(id, platform::DesktopDeviceFacts::IdentifierFromMachineId(machineId + "0"));
    EXPECT_EQ(id.size(), 32u);
    // The machine id is itself 32 characters long, so the length above would not show it being
    // handed through unchanged. Looking for its first eight characters does.
    EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos);
    // These facts are read from the machine that runs the test, so nothing more than their
    // presence can be expected.
    platform::DesktopDeviceFacts desktop;
    EXPECT_FALSE(desktop.OsRelease().empty());
    EXPECT_FALSE(desktop.Manufacturer().empty());
}

}  // namespace
