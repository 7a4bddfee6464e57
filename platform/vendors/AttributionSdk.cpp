#include "platform/vendors/AttributionSdk.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SoleInstance.h"
#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {

void AttributionSdk::Awake() {
    if (!engine::SoleInstance<AttributionSdk>::Claim(*this)) return;
    _started = true;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    VendorRecord::Write("attribution", "start");
}

void AttributionSdk::OnDestroy() {
    engine::SoleInstance<AttributionSdk>::Release(*this);
}

}  // namespace platform::vendors
