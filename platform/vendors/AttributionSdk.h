#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SoleInstance.h"

namespace platform::vendors {

// Stand-in for the attribution SDK: its object starts the SDK when it wakes and keeps itself
// for the whole run, as the real one's does; the start goes to the VendorRecord.
class AttributionSdk final : public engine::Component {
public:
    static AttributionSdk* Instance() { return engine::SoleInstance<AttributionSdk>::Find(); }
    bool IsStarted() const { return _started; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool _started = false;
};

}  // namespace platform::vendors
