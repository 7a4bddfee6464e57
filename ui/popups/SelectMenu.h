#pragma once

#include <vector>

#include "core/events/EventNames.h"
#include "ui/popups/ButtonSelect.h"
#include "ui/popups/SelectOverlay.h"

// A row of option buttons answering "SHOW_SELECT_MENU": option i goes on button i; the
// buttons beyond the request's options are hidden.
class SelectMenu : public SelectOverlay {
public:
    SelectMenu() : SelectOverlay(EventNames::SHOW_SELECT_MENU) {}

    const std::vector<ButtonSelect*>& Buttons() const { return _buttons; }

protected:
    bool Fill(const DataSelect& request) override;
    void LockOptions() override;

private:
    std::vector<ButtonSelect*> _buttons;
};
