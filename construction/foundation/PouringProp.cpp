#include "construction/foundation/PouringProp.h"

#include <utility>

#include "audio/AudioSourceComponent.h"
#include "audio/VibroEmiter.h"
#include "construction/foundation/PropArrival.h"
#include "construction/foundation/Trough2.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "ui/tutor/BaseTutor.h"

using MyUtilites::EventManager;

void PouringProp::FindTutor() {
    _tutor = GetGameObject().GetComponentInChildren<BaseTutor>(true);
}

bool PouringProp::OwnsTrough() const {
    return trough2 != nullptr && trough2->OwnedBy(*this);
}

bool PouringProp::TakeTrough() {
    if (trough2 == nullptr || !trough2->Take(*this)) return false;
    if (_tutor != nullptr) _tutor->DiactivateListening();
    EventManager::EmitEvent(EventNames::ON_START_COMPONENT, *this);
    return true;
}

bool PouringProp::CallIn(std::function<void()> arrived) {
    if (isFlyArrive) return false;
    isFlyArrive = true;
    PlayPropArrival(*this, rootAnim, floatingIntensity, std::move(arrived));
    return true;
}

void PouringProp::StartProgressOnce() {
    if (_didStartProgress) return;
    _didStartProgress = true;
    EventManager::EmitEvent(EventNames::ON_START_PROGRESS, *this);
}

void PouringProp::PlayPouringFeedback() {
    if (_audioSource != nullptr && !_audioSource->IsPlaying()) _audioSource->PlaySound(_typeSound);
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

void PouringProp::Complete(MyUtilites::EventName<MyUtilites::NoPayload> full) {
    isCompleate = true;
    if (_tutor != nullptr) _tutor->OnComplete();
    StopPouringAndCalm();
    EventManager::EmitEvent(full);
    EndPhase(this);
}

void PouringProp::StopPouringAndCalm() {
    StopPouring();
    trough2->Boiling(0.0f, 20.0f);
}

void PouringProp::OnPointerUp() {
    if (!OwnsTrough()) return;
    // Let go before it is full: the hint comes back if the player seems stuck.
    if (!isCompleate && _tutor != nullptr) _tutor->OnUnComplete();
    if (isCompleate) trough2->GiveBack();
    if (!isActive) return;
    OnLetGo();
    if (!isCompleate) {
        isPlay = false;
        StopPouringAndCalm();
        return;
    }
    if (!isFlyDepartue) {
        isFlyDepartue = true;
        Depart();
    }
}
