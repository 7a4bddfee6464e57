#pragma once

#include "platform/engine/Component.h"

namespace platform::vendors {

// Stand-in for the attribution SDK: its object starts the SDK when it wakes and keeps itself
// for the whole run, as the real one's does; the start goes to the VendorRecord.
class AttributionSdk final : public engine::Component {
public:
    static AttributionSdk* Instance() { return _instance; }
    bool IsStarted() const { return _started; }

    void Awake() override;
    void OnDestroy() override;

private:
    inline static AttributionSdk* _instance = nullptr;
    bool _started = false;
};

}  // namespace platform::vendors
