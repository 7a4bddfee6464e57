/*
 * Both routines switch the active flag first and then wait a frame before ending.
 */
#include "ui/panels/BasePanel.h"

namespace Modules::UI {

engine::Routine BasePanel::Show() {
    GetGameObject().SetActive(true);
    co_await engine::WaitForFrames{1};
}

engine::Routine BasePanel::Hide() {
    GetGameObject().SetActive(false);
    co_await engine::WaitForFrames{1};
}

}  // namespace Modules::UI
