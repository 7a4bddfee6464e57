#include "platform/vendors/TrackingConsentPrompt.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {
namespace {

constexpr std::string_view kVendor = "tracking_consent";

}  // namespace

// Like the attribution SDK's, the object keeps itself for the whole run.
void TrackingConsentPrompt::Awake() {
    if (_instance != nullptr) return;
    _instance = this;
    GetEngine().DontDestroyOnLoad(GetGameObject());
}

void TrackingConsentPrompt::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void TrackingConsentPrompt::RequestTrackingAuthorization(Answer answer) {
    VendorRecord::Write(kVendor, "request");
    if (_status != TrackingConsentStatus::NotDetermined) {
        if (answer) answer(_status);
        return;
    }
    _answer = std::move(answer);
    if (_view || !_promptScreen) return;
    engine::GameObject& object = GetEngine().Instantiate(_promptScreen, &GetTransform());
    auto* view = object.GetComponent<ConsentPromptView>();
    if (view == nullptr) return;
    _view = view->HandleOf<ConsentPromptView>();
    const auto choose = [this](TrackingConsentStatus status) {
        return [this, status] { Choose(status); };
    };
    if (view->_allow != nullptr) {
        view->_allow->OnClick().AddListener(choose(TrackingConsentStatus::Authorized), Watch());
    }
    if (view->_deny != nullptr) {
        view->_deny->OnClick().AddListener(choose(TrackingConsentStatus::Denied), Watch());
    }
}

void TrackingConsentPrompt::Choose(TrackingConsentStatus status) {
    if (_status != TrackingConsentStatus::NotDetermined) return;
    _status = status;
    if (ConsentPromptView* view = _view.Get()) GetEngine().Destroy(view->GetGameObject());
    VendorRecord::Write(kVendor, "answer",
                        VendorRecord::Line::object({{"status", static_cast<int>(status)}}));
    if (Answer answer = std::exchange(_answer, nullptr)) answer(status);
}

}  // namespace platform::vendors
