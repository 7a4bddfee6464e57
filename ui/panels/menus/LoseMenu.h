#pragma once

#include "ui/panels/BasePanel.h"

// The panel for a lost plot, with a try-again button; no flow of the game opens it yet.
class LoseMenu : public Modules::UI::BasePanel {
public:
    // Bound to the panel's try-again button.
    void OnClickTryAgaine();
};
