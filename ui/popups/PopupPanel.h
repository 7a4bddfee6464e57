#pragma once

#include "core/events/EventNames.h"
#include "platform/engine/lifetime/Handle.h"
#include "ui/popups/ButtonSelect.h"
#include "ui/popups/SelectOverlay.h"

// A single offer answering "SHOW_SELECT_POPUP": the request's second option is offered, and
// closing the popup takes its first.
class PopupPanel : public SelectOverlay {
public:
    PopupPanel() : SelectOverlay(EventNames::SHOW_SELECT_POPUP) {}

    // Bound to the close button.
    void ClosePanel();

    ButtonSelect* _buttonSelect = nullptr;

protected:
    bool Fill(const DataSelect& request) override;
    void LockOptions() override;

private:
    engine::Routine CloseNextFrame();

    engine::Handle<ItemSelect> _itemReject;
};
