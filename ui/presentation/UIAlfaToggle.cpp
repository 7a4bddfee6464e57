/*
 * Flips the alpha of each listed group on a key press.
 */
#include "ui/presentation/UIAlfaToggle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace {

// Keys are coded by their lower-case character.
constexpr engine::KeyCode kToggleKey = 'h';

}  // namespace

void UIAlfaToggle::Update() {
    if (!GetEngine().GetInput().KeyPressed(kToggleKey)) return;
    for (engine::CanvasGroup* group : _canvasGroup) {
        // Each group flips by its own alpha, so a mixed list swaps. Partial alpha is lost: 0.3
        // becomes 0, then 1.
        if (group != nullptr) group->SetAlpha(group->Alpha() > 0.0f ? 0.0f : 1.0f);
    }
}
