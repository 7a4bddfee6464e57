/*
 * The enum value is passed on as the plain int by which panels are known; without a UI instance
 * nothing happens.
 */
#include "ui/panels/examples/OpenPanelButton.h"

#include "ui/panels/UI.h"

namespace UIExample {

void OpenPanelButton::OpenPanel() {
    if (Modules::UI::UI* ui = Modules::UI::UI::Instance()) ui->OpenPanel(static_cast<int>(_id));
}

}  // namespace UIExample
