#pragma once

#include <string_view>

#include "core/events/Payload.h"
#include "ui/tutor/BaseTutor.h"

// The rule the two pouring hints share: a press on either prop disarms the hint; its own
// ingredient in the trough settles it; the other one in while its own is still missing arms
// it (the player has poured one and not yet the other).
class TutorPourHint : public BaseTutor {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    TutorPourHint(std::string_view ownFull, std::string_view otherFull, bool& ownIsFull)
        : _ownFull(ownFull), _otherFull(otherFull), _ownIsFull(ownIsFull) {}

private:
    void OnStartComponent(const MyUtilites::Payload& payload);
    void OnOwnFull(const MyUtilites::Payload& payload);
    void OnOtherFull(const MyUtilites::Payload& payload);

    std::string_view _ownFull;
    std::string_view _otherFull;
    bool& _ownIsFull;
};

// The hint to pour the water.
class TutorWater : public TutorPourHint {
public:
    TutorWater();
    bool _waterFull = false;
};

// The hint to pour the cement.
class TutorCement : public TutorPourHint {
public:
    TutorCement();
    bool _cementFull = false;
};
