#pragma once

#include "ui/panels/BasePanel.h"

// The start panel: one tap anywhere starts the plot's play.
class MainMenu : public Modules::UI::BasePanel {
public:
    void OnEnable() override;
    // Bound to the panel's tap area; only the first tap of each showing counts.
    void OnClickTapToStart();

    bool _didClick = false;
};
