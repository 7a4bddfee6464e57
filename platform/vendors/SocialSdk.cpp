#include "platform/vendors/SocialSdk.h"

#include "platform/engine/Engine.h"

#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {

SocialSdk& SocialSdk::Client() {
    return engine::Engine::CurrentService<SocialSdk>();
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    // A call that repeats the current value is recorded as well.
    _tracking = enabled;
    VendorRecord::Write("social", "set_advertiser_tracking_enabled",
                        VendorRecord::Line::object({{"enabled", enabled}}));
}

void SocialSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
    _idCollection = enabled;
    VendorRecord::Write("social", "set_advertiser_id_collection_enabled",
                        VendorRecord::Line::object({{"enabled", enabled}}));
}

}  // namespace platform::vendors
