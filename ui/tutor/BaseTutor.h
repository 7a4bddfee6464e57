#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A hint placed beside the objects of a step (a hand that shows what to do): armed when its
// step becomes relevant, it shows after _timeToShow seconds without being armed again,
// hides when the player touches the screen or starts the step, and may come back when the
// finger lifts. Its picture is the object of its first child. Every hint obeys the game's
// master switch (GameConfig.EnableTutor): with it off, a hint puts its own object away for
// good when it starts.
class BaseTutor : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // Arms the hint: it shows after the delay, which a second arm starts again.
    virtual void ActivateListening();
    // Disarms it: hidden, nothing pending.
    virtual void DiactivateListening();
    virtual engine::Routine DelayShow();
    virtual void Show();
    virtual void Hide();
    virtual void ClearCoroutine();
    // The step is done: disarmed.
    virtual void OnComplete();
    // The step is to be done again: armed again, unless the hint shows once only.
    virtual void OnUnComplete();

    // The game's master switch for hints (on when no configuration says otherwise).
    static bool EnableTutor();
    bool Shown() const { return _container != nullptr && _container->ActiveInHierarchy(); }
    bool Armed() const { return _cor.has_value(); }

    bool _disableOnTouch = false;
    float _timeToShow = 2.0f;
    bool _showOnce = true;
    bool _activateOnStart = false;
    engine::GameObject* _container = nullptr;
    std::optional<engine::RoutineHandle> _cor;
};
