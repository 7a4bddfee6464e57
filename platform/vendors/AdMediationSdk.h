#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/SoleInstance.h"
#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/ui/ScreenInFront.h"
#include "platform/vendors/AdInfo.h"
#include "platform/vendors/Multicast.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform::vendors {

// The parts of a full-screen ad's template that the SDK fills in while the ad plays.
struct AdScreenView : engine::ScreenInFront {
    engine::Text* _title = nullptr;
    engine::Text* _countdown = nullptr;
    // Hidden until the ad may be closed.
    engine::Button* _close = nullptr;
};

struct AdBannerView : engine::Component {
    engine::Image* _background = nullptr;
    engine::Text* _label = nullptr;
};

// Stand-in for the ad-mediation SDK: banner, interstitial and rewarded ads on ad units. Loads
// take a while and some fail (both settable, so that retries show); a full-screen ad covers
// the screen with a countdown and can be closed once it ends; a rewarded ad grants its
// reward when its countdown ends. It lives on an object of the persistent scene that holds
// its canvas, and runs on the game clock; what it is given goes to the VendorRecord.
class AdMediationSdk final : public engine::Component {
public:
    enum class BannerPosition { BottomCenter };

    // The notifications of one ad format. Banners neither reward nor fail to display;
    // only banners expand and collapse.
    struct AdEvents {
        Multicast<std::string, AdInfo> OnAdLoadedEvent;
        Multicast<std::string, ErrorInfo> OnAdLoadFailedEvent;
        Multicast<std::string, AdInfo> OnAdDisplayedEvent;
        Multicast<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
        Multicast<std::string, AdInfo> OnAdClickedEvent;
        Multicast<std::string, AdInfo> OnAdHiddenEvent;
        Multicast<std::string, AdInfo> OnAdRevenuePaidEvent;
        Multicast<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
        Multicast<std::string, AdInfo> OnAdExpandedEvent;
        Multicast<std::string, AdInfo> OnAdCollapsedEvent;
    };

    static AdMediationSdk* Instance() { return engine::SoleInstance<AdMediationSdk>::Find(); }

    AdEvents Rewarded;
    AdEvents Interstitial;
    AdEvents Banner;
    AdEvents MRec;
    Multicast<SdkConfiguration> OnSdkInitializedEvent;

    void SetSdkKey(std::string sdkKey);
    // Reports OnSdkInitializedEvent on the next frame; it fails without an SDK key.
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }

    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                        const std::string& customData = {});
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                          const std::string& customData = {});

    // A banner loads when it is created and shows once asked to.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color);
    void ShowBanner(const std::string& adUnitId);
    void StartBannerAutoRefresh(const std::string& adUnitId);

    // The ad last loaded or shown on the unit, or none.
    std::optional<AdInfo> GetAdInfo(const std::string& adUnitId) const;

    // The full-screen ad on screen: its unit, or empty.
    const std::string& ShowingAdUnit() const { return _showing.unit; }
    // What the close button does.
    void CloseAd();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data: how the stand-in's ads look and behave.
    // Share of loads that fail, from 0 to 1, and how long a load takes, in seconds.
    double _loadFailureRate = 0.0;
    float _loadLatencySeconds = 1.0f;
    // A full-screen ad can be closed (and a rewarded one rewards) after this long.
    float _closableAfterSeconds = 5.0f;
    float _bannerRefreshSeconds = 30.0f;
    // A banner whose load failed loads again after this long, by itself.
    float _bannerRetrySeconds = 10.0f;
    double _revenuePerImpression = 0.0;
    std::string _networkName;
    Reward _reward;
    engine::Prefab _interstitialScreen;
    engine::Prefab _rewardedScreen;
    engine::Prefab _bannerStrip;

private:
    enum class Format { Rewarded, Interstitial, Banner };
    struct Unit {
        Format format = Format::Interstitial;
        bool loaded = false;
        std::optional<float> loadingLeft;
        std::optional<AdInfo> info;
        // Banners only.
        bool visible = false;
        bool autoRefresh = false;
        // Since the banner's last load ended, loaded or failed.
        float sinceLoaded = 0.0f;
        engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
    };
    struct Showing {
        std::string unit;
        Format format = Format::Interstitial;
        AdInfo info;
        float elapsed = 0.0f;
        bool closable = false;
        engine::Handle<AdScreenView> view;
    };

    AdEvents& EventsOf(Format format);
    void Load(const std::string& adUnitId, Format format);
    void FinishLoad(const std::string& adUnitId, Unit& unit);
    void Show(const std::string& adUnitId, Format format, const std::string& placement);
    void AdvanceShowing(float deltaSeconds);
    void AdvanceBanner(const std::string& adUnitId, Unit& unit, float deltaSeconds);
    void PresentBanner(const Unit& unit);
    void UpdateCountdown();

    std::string _sdkKey;
    bool _initializing = false;
    bool _initialized = false;
    std::map<std::string, Unit, std::less<>> _units;
    Showing _showing;
    engine::Handle<AdBannerView> _banner;
    int _impressions = 0;
    // The network's own luck, seeded as the run is but apart from the game's random numbers,
    // which it leaves as they would be without ads.
    engine::Random _fills;
};

}  // namespace platform::vendors
