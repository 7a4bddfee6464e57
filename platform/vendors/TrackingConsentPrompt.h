#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SoleInstance.h"
#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/ui/ScreenInFront.h"

namespace engine {
class Button;
}

namespace platform::vendors {

// The platform's answers to a tracking-consent request, numbered as the platform does.
enum class TrackingConsentStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The two answers of the prompt's template.
struct ConsentPromptView : engine::ScreenInFront {
    engine::Button* _allow = nullptr;
    engine::Button* _deny = nullptr;
};

// Stand-in for the platform's tracking-consent prompt: a request shows the prompt over
// everything, and the player's answer reaches the requester. The platform asks once per
// install: the answer is kept in a file of the data directory, and later requests, in this
// run or a later one, get it at once. Request and answer go to the VendorRecord.
class TrackingConsentPrompt final : public engine::Component {
public:
    static constexpr const char* kFileName = "tracking_consent.json";

    using Answer = std::function<void(TrackingConsentStatus)>;

    static TrackingConsentPrompt* Instance() {
        return engine::SoleInstance<TrackingConsentPrompt>::Find();
    }

    void RequestTrackingAuthorization(Answer answer);
    TrackingConsentStatus Status() const { return _status; }
    bool IsShowing() const { return static_cast<bool>(_view); }
    // What the prompt's buttons do.
    void Choose(TrackingConsentStatus status);

    void Awake() override;
    void OnDestroy() override;

    // Scene data: the operating system's version (the prompt exists from 14.5 on) and the
    // prompt's look.
    float _osVersion = 0.0f;
    engine::Prefab _promptScreen;

private:
    TrackingConsentStatus _status = TrackingConsentStatus::NotDetermined;
    Answer _answer;
    engine::Handle<ConsentPromptView> _view;
};

}  // namespace platform::vendors
