#pragma once

#include "ui/panels/BasePanel.h"

// The panel shown when a plot is finished.
class WinMenu : public Modules::UI::BasePanel {
public:
    // Bound to the panel's next-level button.
    void OnClickNextLevel();
};
