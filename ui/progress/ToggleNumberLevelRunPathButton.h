#pragma once

#include "ui/progress/ToggleNumberLevelButton.h"

// The level toggle for the run-path counter, which nothing else reads.
class ToggleNumberLevelRunPathButton : public ToggleNumberLevelButton {
protected:
    MyUtilites::Saves::PrefsInt& Counter() const override;
};
