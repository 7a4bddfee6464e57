#pragma once

namespace platform::vendors {

// Stand-in for the social network's SDK: initialised or not, and its two advertiser flags.
// The flags go to the VendorRecord.
class SocialSdk {
public:
    // The running engine's client: a new engine starts with a fresh one.
    static SocialSdk& Client();

    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetAdvertiserIDCollectionEnabled(bool enabled);
    bool AdvertiserTrackingEnabled() const { return _tracking; }
    bool AdvertiserIDCollectionEnabled() const { return _idCollection; }

    // Back to a fresh install's state.
    void Reset() { *this = SocialSdk{}; }

private:
    bool _initialized = false;
    bool _tracking = false;
    bool _idCollection = false;
};

}  // namespace platform::vendors
