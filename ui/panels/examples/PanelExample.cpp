/*
 * Both routines finish without waiting for a frame, unlike those of BasePanel.
 */
#include "ui/panels/examples/PanelExample.h"

#include "platform/engine/GameObject.h"

namespace UIExample {

engine::Routine PanelExample::Show() {
    GetGameObject().SetActive(true);
    co_return;
}

engine::Routine PanelExample::Hide() {
    GetGameObject().SetActive(false);
    co_return;
}

}  // namespace UIExample
