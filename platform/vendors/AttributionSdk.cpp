/*
 * The first instance to wake becomes the shared one, records its start and is kept across loads; a
 * later duplicate returns before doing any of that.
 */
#include "platform/vendors/AttributionSdk.h"

#include "platform/engine/Engine.h"
#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {

void AttributionSdk::Awake() {
    if (_instance != nullptr) return;
    _instance = this;
    _started = true;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    VendorRecord::Write("attribution", "start");
}

void AttributionSdk::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace platform::vendors
