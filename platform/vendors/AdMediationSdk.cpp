#include "platform/vendors/AdMediationSdk.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SoleInstance.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {
namespace {

constexpr std::string_view kVendor = "ad_mediation";

// The SDK's errors, numbered as its documentation numbers them.
ErrorInfo NotInitialized() {
    return {-5, "the SDK is not initialised"};
}
ErrorInfo NoFill() {
    return {204, "no ad to show right now"};
}
ErrorInfo NotLoaded() {
    return {-24, "no ad is loaded on this unit"};
}
ErrorInfo AlreadyShowing() {
    return {-23, "another full-screen ad is showing"};
}

std::string_view FormatName(bool rewarded) {
    return rewarded ? "rewarded" : "interstitial";
}

VendorRecord::Line UnitArgs(const std::string& adUnitId) {
    return VendorRecord::Line::object({{"unit", adUnitId}});
}

}  // namespace

// Like the attribution SDK's, the object keeps itself for the whole run.
void AdMediationSdk::Awake() {
    if (!engine::SoleInstance<AdMediationSdk>::Claim(*this)) return;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    // Another seed, other fills: a run's seed decides which loads fail, as it decides the rest.
    _fills.Seed(GetEngine().RandomSeed());
}

void AdMediationSdk::OnDestroy() {
    engine::SoleInstance<AdMediationSdk>::Release(*this);
}

void AdMediationSdk::SetSdkKey(std::string sdkKey) {
    _sdkKey = std::move(sdkKey);
    // The key is a credential: the record says that one was given, never which.
    VendorRecord::Write(kVendor, "set_sdk_key",
                        VendorRecord::Line::object({{"given", !_sdkKey.empty()}}));
}

void AdMediationSdk::InitializeSdk() {
    VendorRecord::Write(kVendor, "initialize");
    // The key is looked at in the next Update, so one set after this call but before that frame
    // still counts.
    _initializing = true;
}

AdMediationSdk::AdEvents& AdMediationSdk::EventsOf(Format format) {
    switch (format) {
        case Format::Rewarded:
            return Rewarded;
        case Format::Banner:
            return Banner;
        case Format::Interstitial:
            break;
    }
    return Interstitial;
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(adUnitId, Format::Rewarded);
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(adUnitId, Format::Interstitial);
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    const auto unit = _units.find(adUnitId);
    return unit != _units.end() && unit->second.format == Format::Rewarded && unit->second.loaded;
}

bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    const auto unit = _units.find(adUnitId);
    return unit != _units.end() && unit->second.format == Format::Interstitial &&
           unit->second.loaded;
}

void AdMediationSdk::Load(const std::string& adUnitId, Format format) {
    VendorRecord::Line args = UnitArgs(adUnitId);
    args["format"] = format == Format::Banner ? "banner" : FormatName(format == Format::Rewarded);
    VendorRecord::Write(kVendor, "load", std::move(args));
    // This failure reaches subscribers before Load returns, and the unit gets no entry in _units,
    // so later banner calls on it find nothing to act on.
    if (!_initialized) {
        EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, NotInitialized());
        return;
    }
    Unit& unit = _units[adUnitId];
    unit.format = format;
    // A load already under way, or an ad waiting to be shown, answers this request too.
    if (unit.loadingLeft || (unit.loaded && format != Format::Banner)) return;
    // Only Update counts this down, so even a zero latency ends in a later walk of the units. With
    // 1.0 s and frames of 0.4 s it goes 0.6, 0.2, -0.2 and ends on the third. A loaded banner gets
    // here too and keeps its present ad meanwhile.
    unit.loadingLeft = _loadLatencySeconds;
}

void AdMediationSdk::FinishLoad(const std::string& adUnitId, Unit& unit) {
    unit.loadingLeft.reset();
    AdEvents& events = EventsOf(unit.format);
    if (static_cast<double>(_fills.Value()) < _loadFailureRate) {
        unit.sinceLoaded = 0.0f;
        VendorRecord::Write(kVendor, "load_failed", UnitArgs(adUnitId));
        events.OnAdLoadFailedEvent.Invoke(adUnitId, NoFill());
        return;
    }
    unit.loaded = true;
    unit.sinceLoaded = 0.0f;
    unit.info = AdInfo{adUnitId, _networkName, {}, _revenuePerImpression};
    VendorRecord::Write(kVendor, "loaded", UnitArgs(adUnitId));
    events.OnAdLoadedEvent.Invoke(adUnitId, *unit.info);
    if (unit.format == Format::Banner && unit.visible) {
        PresentBanner(unit);
        events.OnAdRevenuePaidEvent.Invoke(adUnitId, *unit.info);
    }
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                    const std::string&) {
    Show(adUnitId, Format::Rewarded, placement);
}

void AdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                      const std::string&) {
    Show(adUnitId, Format::Interstitial, placement);
}

// Every outcome is told through events. A refused request changes neither the unit nor the ad on
// screen, and its info carries zero revenue.
void AdMediationSdk::Show(const std::string& adUnitId, Format format,
                          const std::string& placement) {
    VendorRecord::Write(kVendor, "show", UnitArgs(adUnitId));
    AdEvents& events = EventsOf(format);
    const auto found = _units.find(adUnitId);
    const AdInfo failedInfo{adUnitId, _networkName, placement, 0.0};
    if (!_showing.unit.empty()) {
        events.OnAdDisplayFailedEvent.Invoke(adUnitId, AlreadyShowing(), failedInfo);
        return;
    }
    if (found == _units.end() || found->second.format != format || !found->second.loaded) {
        events.OnAdDisplayFailedEvent.Invoke(adUnitId, NotLoaded(), failedInfo);
        return;
    }
    Unit& unit = found->second;
    // The ad is used up here, so the unit needs another load before it can show again. Its info
    // stays for GetAdInfo.
    unit.loaded = false;
    // A loaded unit has info, because FinishLoad sets both before it tells anyone.
    unit.info->Placement = placement;
    _showing = Showing{};
    _showing.unit = adUnitId;
    _showing.format = format;
    // A copy, so that loading the same unit again while this ad plays does not alter what its
    // later events report.
    _showing.info = *unit.info;
    const engine::Prefab& screen =
        format == Format::Rewarded ? _rewardedScreen : _interstitialScreen;
    // Without a template or a view the ad still runs: the timer, the events and CloseAd do not
    // depend on one.
    if (screen) {
        engine::GameObject& object = GetEngine().Instantiate(screen, &GetTransform());
        if (auto* view = object.GetComponent<AdScreenView>()) {
            _showing.view = view->HandleOf<AdScreenView>();
            if (view->_close != nullptr) {
                view->_close->GetGameObject().SetActive(false);
                view->_close->OnClick().AddListener([this] { CloseAd(); }, Watch());
            }
        }
    }
    // Sets the starting number and hides the button before the first timed step.
    UpdateCountdown();
    ++_impressions;
    VendorRecord::Write(kVendor, "displayed",
                        {{"unit", adUnitId},
                         {"format", FormatName(format == Format::Rewarded)},
                         {"impression", _impressions}});
    events.OnAdDisplayedEvent.Invoke(adUnitId, _showing.info);
    events.OnAdRevenuePaidEvent.Invoke(adUnitId, _showing.info);
}

void AdMediationSdk::CloseAd() {
    if (_showing.unit.empty() || !_showing.closable) return;
    // The ad is taken out of _showing before the hidden event, so a subscriber can show the next
    // one from there. Clearing it afterwards would refuse or wipe out that new ad.
    Showing closed = std::move(_showing);
    _showing = Showing{};
    if (AdScreenView* view = closed.view.Get()) GetEngine().Destroy(view->GetGameObject());
    VendorRecord::Write(kVendor, "hidden", UnitArgs(closed.unit));
    EventsOf(closed.format).OnAdHiddenEvent.Invoke(closed.unit, closed.info);
}

void AdMediationSdk::AdvanceShowing(float deltaSeconds) {
    // Once closable, the ad stops ageing, which also keeps the reward to one per showing.
    if (_showing.unit.empty() || _showing.closable) return;
    _showing.elapsed += deltaSeconds;
    if (_showing.elapsed >= _closableAfterSeconds) {
        // Set before the reward event, so a subscriber may close the ad from it. With 5 s to wait
        // and frames of 2 s, elapsed goes 2, 4, 6 and the reward comes on the third.
        _showing.closable = true;
        if (_showing.format == Format::Rewarded) {
            VendorRecord::Write(kVendor, "reward", UnitArgs(_showing.unit));
            // A copy: a subscriber may show another ad from here.
            const Showing rewarded = _showing;
            Rewarded.OnAdReceivedRewardEvent.Invoke(rewarded.unit, _reward, rewarded.info);
        }
    }
    // If a reward subscriber has put up another ad, _showing is already that one and its own
    // countdown is drawn.
    UpdateCountdown();
}

void AdMediationSdk::UpdateCountdown() {
    AdScreenView* view = _showing.view.Get();
    if (view == nullptr) return;
    if (view->_countdown != nullptr) {
        // Rounded up, so 4.7 s left reads 5 and 0.4 s reads 1; the text goes blank once the ad is
        // closable.
        const int left = static_cast<int>(std::ceil(_closableAfterSeconds - _showing.elapsed));
        view->_countdown->SetText(_showing.closable ? "" : std::to_string(left));
    }
    if (view->_close != nullptr) view->_close->GetGameObject().SetActive(_showing.closable);
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition) {
    VendorRecord::Write(kVendor, "create_banner", UnitArgs(adUnitId));
    Load(adUnitId, Format::Banner);
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId,
                                              const engine::Color& color) {
    const auto unit = _units.find(adUnitId);
    // Only stored: a banner already on screen takes the colour at its next presentation.
    if (unit != _units.end()) unit->second.background = color;
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    VendorRecord::Write(kVendor, "show_banner", UnitArgs(adUnitId));
    const auto found = _units.find(adUnitId);
    if (found == _units.end() || found->second.format != Format::Banner) return;
    Unit& unit = found->second;
    // A repeated call stops here, so it does not report revenue twice for one ad.
    if (unit.visible) return;
    unit.visible = true;
    if (!unit.loaded) return;
    PresentBanner(unit);
    Banner.OnAdRevenuePaidEvent.Invoke(adUnitId, *unit.info);
}

void AdMediationSdk::StartBannerAutoRefresh(const std::string& adUnitId) {
    VendorRecord::Write(kVendor, "start_banner_refresh", UnitArgs(adUnitId));
    const auto unit = _units.find(adUnitId);
    if (unit != _units.end()) unit->second.autoRefresh = true;
}

void AdMediationSdk::PresentBanner(const Unit& unit) {
    // The strip is made on first use and shared by all banner units, so the one presented last is
    // what it displays.
    if (!_banner && _bannerStrip) {
        engine::GameObject& strip = GetEngine().Instantiate(_bannerStrip, &GetTransform());
        if (auto* view = strip.GetComponent<AdBannerView>())
            _banner = view->HandleOf<AdBannerView>();
    }
    AdBannerView* view = _banner.Get();
    if (view == nullptr) return;
    if (view->_background != nullptr) view->_background->SetColor(unit.background);
    if (view->_label != nullptr) view->_label->SetText(unit.info->NetworkName);
}

// A shown banner refreshes; one whose load failed is retried, shown or not, as the
// networks keep their banner views filled themselves.
void AdMediationSdk::AdvanceBanner(const std::string& adUnitId, Unit& unit, float deltaSeconds) {
    if (unit.loadingLeft) return;
    const bool refresh = unit.loaded && unit.visible && unit.autoRefresh;
    if (!refresh && unit.loaded) return;
    unit.sinceLoaded += deltaSeconds;
    if (unit.sinceLoaded < (refresh ? _bannerRefreshSeconds : _bannerRetrySeconds)) return;
    VendorRecord::Write(kVendor, refresh ? "refresh_banner" : "retry_banner", UnitArgs(adUnitId));
    unit.loadingLeft = _loadLatencySeconds;
}

std::optional<AdInfo> AdMediationSdk::GetAdInfo(const std::string& adUnitId) const {
    const auto unit = _units.find(adUnitId);
    return unit != _units.end() ? unit->second.info : std::nullopt;
}

void AdMediationSdk::Update() {
    const float deltaSeconds = GetEngine().GetTime().UnscaledDeltaTime();
    if (_initializing) {
        _initializing = false;
        // Settled before the event, so a subscriber can load at once; such a load already loses
        // this frame's time in the walk below.
        _initialized = !_sdkKey.empty();
        VendorRecord::Write(kVendor, "initialized",
                            VendorRecord::Line::object({{"success", _initialized}}));
        OnSdkInitializedEvent.Invoke(SdkConfiguration{_initialized});
    }
    // The loads that end now are told after the walk: their subscribers may ask for new
    // units, which would change the map under it.
    std::vector<std::string> due;
    for (auto& [id, unit] : _units) {
        if (unit.loadingLeft) {
            *unit.loadingLeft -= deltaSeconds;
            if (*unit.loadingLeft <= 0.0f) due.push_back(id);
        } else if (unit.format == Format::Banner) {
            AdvanceBanner(id, unit, deltaSeconds);
        }
    }
    for (const std::string& id : due) {
        Unit& unit = _units[id];
        if (unit.loadingLeft && *unit.loadingLeft <= 0.0f) FinishLoad(id, unit);
    }
    // Runs last, so an ad shown from a load event above ages by this frame too: 5 s becomes 4.9 s
    // at a 0.1 s frame.
    AdvanceShowing(deltaSeconds);
}

}  // namespace platform::vendors
