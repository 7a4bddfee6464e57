#pragma once

#include <string>

#include "debug/DebugButton.h"

// Emits an event of the bus with no payload: skipping the phase ("CLICK_NEXT_PHASE"),
// clearing the store once confirmed ("DEBUG_CLEAR_STORE").
class EventButton : public DebugButton {
public:
    void OnClick() override;

    std::string _event;
};
