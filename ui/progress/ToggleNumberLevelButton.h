#pragma once

#include "core/saves/PrefsScalar.h"
#include "ui/buttons/BaseButton.h"

// A test button: moves a saved level counter by a step (no bounds) and restarts, so the
// plots up to the saved level show.
class ToggleNumberLevelButton : public BaseButton {
public:
    void OnClick() override;

    int _countAddNumLevel = 1;

protected:
    // The counter it moves: the saved level.
    virtual MyUtilites::Saves::PrefsInt& Counter() const;
};
