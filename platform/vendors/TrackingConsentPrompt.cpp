#include "platform/vendors/TrackingConsentPrompt.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SoleInstance.h"
#include "platform/engine/ui/Button.h"
#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"
#include "platform/vendors/ReplaceFile.h"
#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {
namespace {

constexpr std::string_view kVendor = "tracking_consent";

std::filesystem::path AnswerFile() {
    return platform::Application::PersistentDataPath() / TrackingConsentPrompt::kFileName;
}

// The answer an earlier run kept; none yet, or a file that does not hold one of the
// platform's answers, is not determined (the platform asks again).
TrackingConsentStatus StoredAnswer() {
    // A kept answer is a dozen bytes. Something else than a file in its place is refused.
    constexpr size_t kMaxAnswerBytes = 4096;
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(AnswerFile(), kMaxAnswerBytes, "the kept tracking-consent answer");
    } catch (const UnreadableFile& error) {
        Log::Warning(std::string(error.what()) + ": the prompt asks again");
        return TrackingConsentStatus::NotDetermined;
    }
    if (!text) return TrackingConsentStatus::NotDetermined;
    const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
    const auto kept = stored.is_object() ? stored.find("status") : stored.end();
    const int status = kept != stored.end() && kept->is_number_integer() ? kept->get<int>() : -1;
    if (status < static_cast<int>(TrackingConsentStatus::NotDetermined) ||
        status > static_cast<int>(TrackingConsentStatus::Authorized)) {
        Log::Warning("the kept tracking-consent answer " + AnswerFile().string() +
                     " is damaged: the prompt asks again");
        return TrackingConsentStatus::NotDetermined;
    }
    return static_cast<TrackingConsentStatus>(status);
}

void KeepAnswer(TrackingConsentStatus status) {
    try {
        ReplaceFile(AnswerFile(),
                    nlohmann::json{{"status", static_cast<int>(status)}}.dump() + '\n',
                    "tracking-consent answer");
    } catch (const std::runtime_error& error) {
        // The answer still holds for this run; a later one asks again.
        Log::Warning(error.what());
    }
}

}  // namespace

// Like the attribution SDK's, the object keeps itself for the whole run.
void TrackingConsentPrompt::Awake() {
    if (!engine::SoleInstance<TrackingConsentPrompt>::Claim(*this)) return;
    _status = StoredAnswer();
    GetEngine().DontDestroyOnLoad(GetGameObject());
}

void TrackingConsentPrompt::OnDestroy() {
    engine::SoleInstance<TrackingConsentPrompt>::Release(*this);
}

void TrackingConsentPrompt::RequestTrackingAuthorization(Answer answer) {
    VendorRecord::Write(kVendor, "request");
    if (_status != TrackingConsentStatus::NotDetermined) {
        if (answer) answer(_status);
        return;
    }
    // One callback waits at a time: a request made while the prompt shows replaces it and opens no
    // second prompt.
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
    // The first choice stands; a second click finds the status settled and changes nothing.
    if (_status != TrackingConsentStatus::NotDetermined) return;
    _status = status;
    // A failed write is logged inside KeepAnswer and not thrown, so the prompt still closes and
    // the requester still gets the answer.
    KeepAnswer(status);
    if (ConsentPromptView* view = _view.Get()) GetEngine().Destroy(view->GetGameObject());
    VendorRecord::Write(kVendor, "answer",
                        VendorRecord::Line::object({{"status", static_cast<int>(status)}}));
    // The callback is taken out of the member before it runs, so it is called once. The status is
    // already set by then, so a new request made from inside it is answered at once.
    if (Answer answer = std::exchange(_answer, nullptr)) answer(status);
}

}  // namespace platform::vendors
