#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/ui/PictureLibrary.h"
#include "platform/engine/ui/ScreenPlacement.h"

namespace engine {

class Button;
class Canvas;
class Engine;

// The screen interface: the enabled canvases with their objects, and the pointer's clicks on
// them.
//
// Pointer targets are the enabled Buttons and the enabled raycast-target Graphics of active
// objects under an enabled canvas; each covers its object's screen rectangle. The target
// under the pointer is the one drawn last (see Canvas for the draw order). Each frame:
// - a press on a target is taken: the world does not get it. It presses the nearest enabled
//   Button on the target's object or above it (up to the canvas), when that is interactable;
// - the release of a taken press is taken too. It clicks the pressed button when the target
//   under the release leads to the same button and the button is still enabled, active and
//   interactable. Released anywhere else, nothing clicks;
// - a press and its release in the same frame both happen, in the order they were queued.
// Clicks are told during the frame's input step, before the start pass.
class InterfaceSystem {
public:
    explicit InterfaceSystem(Engine& engine) : _engine(engine) {}
    InterfaceSystem(const InterfaceSystem&) = delete;
    InterfaceSystem& operator=(const InterfaceSystem&) = delete;

    // Runs once per frame, right after input and before the world sees the pointer.
    // Returns true when the interface took this frame's press or release, so that the
    // world behind it does not get it too.
    bool DispatchPointer();

    // The object of the topmost pointer target at a screen pixel, or null.
    GameObject* TargetAt(glm::vec2 pixel) const;
    // The button a press at a screen pixel would reach (interactable or not), or null: none
    // where the topmost target there, an overlay's shade for one, leads to no button.
    Button* ButtonAt(glm::vec2 pixel) const;
    // The first enabled button in draw order on an active object of that name, or null
    // (for tests and the autoplayer: tap its ScreenRect().Center()).
    Button* FindButton(std::string_view objectName) const;
    // FindButton for each of `objectNames` at once, in one walk of the interface: found[i]
    // for objectNames[i]. For the autoplayer, which looks for a dozen buttons every frame.
    void FindButtons(std::span<const std::string_view> objectNames, std::span<Button*> found) const;

    // The pictures Images draw by name, beside the renderer's own shapes.
    PictureLibrary& Pictures() { return _pictures; }
    const PictureLibrary& Pictures() const { return _pictures; }

    // The enabled canvases, in draw order.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    // Visits every active object under the enabled canvases in draw order, with where it
    // lands on the screen: visit(GameObject&, const ScreenPlacement&). A renderer draws the
    // graphics it meets in this order.
    template <class Visit>
    void ForEachInDrawOrder(Visit&& visit) const {
        for (const Canvas* canvas : _canvases)
            VisitTree(CanvasObject(*canvas), RootPlacementOf(*canvas), visit);
    }

private:
    friend class Canvas;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Adopt(const Canvas& canvas);
    void Forget(const Canvas& canvas);

    // Each returns whether the interface takes it.
    bool Press(glm::vec2 pixel);
    bool Release(glm::vec2 pixel);

    static GameObject& CanvasObject(const Canvas& canvas);
    static ScreenPlacement RootPlacementOf(const Canvas& canvas);
    // Whether the object holds a canvas (enabled or not), whose tree the walks of the
    // canvas above it leave out.
    bool IsNestedCanvas(const GameObject& object) const;

    // Every active object under the enabled canvases in draw order, without working out
    // where each lands: visit(GameObject&) returns true to stop.
    template <class Visit>
    bool FindInDrawOrder(Visit&& visit) const {
        for (const Canvas* canvas : _canvases) {
            if (FindInTree(CanvasObject(*canvas), visit)) return true;
        }
        return false;
    }
    template <class Visit>
    bool FindInTree(GameObject& object, Visit& visit) const {
        if (visit(object)) return true;
        for (Transform* child : object.GetTransform().Children()) {
            GameObject& childObject = child->GetGameObject();
            if (!childObject.ActiveInHierarchy() || IsNestedCanvas(childObject)) continue;
            if (FindInTree(childObject, visit)) return true;
        }
        return false;
    }

    template <class Visit>
    void VisitTree(GameObject& object, const ScreenPlacement& placement, Visit& visit) const {
        visit(object, placement);
        for (Transform* child : object.GetTransform().Children()) {
            GameObject& childObject = child->GetGameObject();
            // A canvas inside a canvas draws in its own place in the canvas order.
            if (!childObject.ActiveInHierarchy() || IsNestedCanvas(childObject)) continue;
            VisitTree(childObject, PlaceInParent(childObject, placement), visit);
        }
    }

    Engine& _engine;
    PictureLibrary _pictures;
    std::vector<Canvas*> _canvases;
    // Every awake canvas, enabled or not: a few, so that telling a canvas's object apart
    // is a short scan instead of a component search on every object of every walk.
    std::vector<const Canvas*> _awakeCanvases;
    // Set while a press the interface took is held; the button it pressed, if any.
    bool _holdsPress = false;
    Handle<Button> _pressedButton;
};

}  // namespace engine
