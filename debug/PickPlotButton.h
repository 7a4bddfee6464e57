#pragma once

#include "debug/DebugButton.h"

// Makes a plot the one being built: the saved level number becomes it and the game
// restarts, which shows the plots up to it.
class PickPlotButton : public DebugButton {
public:
    void OnClick() override;

    int _plot = 0;
};
