#pragma once

#include "debug/DebugButton.h"

// Ends the process as a crash would (abort), after one log line saying it was asked for:
// what the store had written by then is all the next launch finds.
class CrashButton : public DebugButton {
public:
    void OnClick() override;
};
