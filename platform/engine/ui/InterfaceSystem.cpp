#include "platform/engine/ui/InterfaceSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/assert/Assert.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

namespace {

bool IsPointerTarget(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsAlive() || !component->Enabled()) continue;
        // Interactable is not asked here, so a button that cannot be clicked still blocks what
        // lies beneath it.
        if (GameObject::As<Button>(component.get()) != nullptr) return true;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->RaycastTarget()) return true;
    }
    return false;
}

// The button that handles a press on this object: the nearest enabled one, up to the canvas.
Button* HandlingButton(GameObject& target) {
    for (Transform* at = &target.GetTransform(); at != nullptr; at = at->Parent()) {
        GameObject& object = at->GetGameObject();
        for (const auto& component : object.Components()) {
            auto* button = GameObject::As<Button>(component.get());
            if (button != nullptr && button->IsAlive() && button->IsActiveAndEnabled())
                return button;
        }
        // Checked after the object's own components, so a button sitting on the canvas object
        // itself is still found.
        if (object.GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

}  // namespace

bool InterfaceSystem::DispatchPointer() {
    const Input& input = _engine.GetInput();
    const bool pressed = input.ScreenPointerPressed();
    const bool released = input.ScreenPointerReleased();
    if (!pressed && !released) return false;
    const glm::vec2 pixel = input.PointerPosition();
    // Both in one frame: still held means the release came first (of an earlier press).
    const bool releaseFirst = pressed && released && input.ScreenPointerHeld();
    bool taken = false;
    if (released && releaseFirst) taken |= Release(pixel);
    if (pressed) taken |= Press(pixel);
    if (released && !releaseFirst) taken |= Release(pixel);
    return taken;
}

bool InterfaceSystem::Press(glm::vec2 pixel) {
    // A press replaces one whose release never came; that one ends without a click.
    _pressedButton = {};
    GameObject* target = TargetAt(pixel);
    // Set even when no button handles the target, so that the matching release is kept from the
    // world as well.
    _holdsPress = target != nullptr;
    if (target == nullptr) return false;
    Button* button = HandlingButton(*target);
    if (button != nullptr && button->HasStarted() && button->Interactable()) {
        // Kept as a handle because the button may be destroyed before the release, which checks
        // for null.
        _pressedButton = button->HandleOf<Button>();
    }
    return true;
}

bool InterfaceSystem::Release(glm::vec2 pixel) {
    // Both members are reset before any listener runs, so one taken press gives at most one click.
    if (!std::exchange(_holdsPress, false)) return false;
    Button* pressed = std::exchange(_pressedButton, {}).Get();
    // Compares buttons rather than targets: pressing a button's label and releasing over its icon
    // still clicks.
    if (pressed != nullptr && pressed->IsActiveAndEnabled() && pressed->Interactable() &&
        ButtonAt(pixel) == pressed) {
        pressed->OnClick().Invoke();
    }
    return true;
}

Button* InterfaceSystem::ButtonAt(glm::vec2 pixel) const {
    GameObject* target = TargetAt(pixel);
    return target != nullptr ? HandlingButton(*target) : nullptr;
}

GameObject* InterfaceSystem::TargetAt(glm::vec2 pixel) const {
    GameObject* topmost = nullptr;
    ForEachInDrawOrder([&](GameObject& object, const ScreenPlacement& placement) {
        // Later objects draw on top, so each hit replaces the one before and the last one wins.
        if (placement.rect.Contains(pixel) && IsPointerTarget(object)) topmost = &object;
    });
    return topmost;
}

Button* InterfaceSystem::FindButton(std::string_view objectName) const {
    Button* found = nullptr;
    FindButtons({&objectName, 1}, {&found, 1});
    return found;
}

void InterfaceSystem::FindButtons(std::span<const std::string_view> objectNames,
                                  std::span<Button*> found) const {
    // Called by the built-in player every frame: names are compared before any component
    // is looked at, and no placement is worked out.
    ENGINE_ASSERT(found.size() == objectNames.size(), "one answer for each name asked");
    std::fill(found.begin(), found.end(), nullptr);
    // Counts the names still unanswered; a name asked twice counts twice and gets the same button
    // in both places.
    std::size_t left = objectNames.size();
    if (left == 0) return;
    FindInDrawOrder([&](GameObject& object) {
        for (std::size_t i = 0; i < objectNames.size(); ++i) {
            // An answered name is skipped, which keeps the first match in draw order.
            if (found[i] != nullptr || object.Name() != objectNames[i]) continue;
            for (const auto& component : object.Components()) {
                auto* button = GameObject::As<Button>(component.get());
                if (button != nullptr && button->IsAlive() && button->Enabled()) {
                    found[i] = button;
                    --left;
                    // Without this, a second button on the object would lower the count again and
                    // end the walk too early.
                    break;
                }
            }
        }
        return left == 0;
    });
}

void InterfaceSystem::Register(Canvas& canvas) {
    // After the canvases of a lower or equal order: ties draw in the order they came.
    const auto at = std::upper_bound(
        _canvases.begin(), _canvases.end(), canvas.SortingOrder(),
        [](int order, const Canvas* other) { return order < other->SortingOrder(); });
    // With orders 0, 1, 1, 2 listed, a new 1 goes in at index 3, just before the 2.
    _canvases.insert(at, &canvas);
}

void InterfaceSystem::Unregister(Canvas& canvas) {
    // Found by address, not by order: SetSortingOrder has already changed the order when it gets
    // here.
    std::erase(_canvases, &canvas);
}

void InterfaceSystem::Adopt(const Canvas& canvas) {
    _awakeCanvases.push_back(&canvas);
}

void InterfaceSystem::Forget(const Canvas& canvas) {
    std::erase(_awakeCanvases, &canvas);
}

GameObject& InterfaceSystem::CanvasObject(const Canvas& canvas) {
    return canvas.GetGameObject();
}

ScreenPlacement InterfaceSystem::RootPlacementOf(const Canvas& canvas) {
    ScreenPlacement root = canvas.RootPlacement();
    // The walks hand this placement to the canvas object directly, so its own group's alpha has to
    // be applied here.
    root.alpha = GroupAlphaOf(canvas.GetGameObject());
    return root;
}

bool InterfaceSystem::IsNestedCanvas(const GameObject& object) const {
    return std::ranges::any_of(_awakeCanvases, [&](const Canvas* canvas) {
        // A canvas no longer alive but not yet forgotten does not count, so its object is walked
        // like an ordinary one.
        return &canvas->GetGameObject() == &object && canvas->IsAlive();
    });
}

}  // namespace engine
