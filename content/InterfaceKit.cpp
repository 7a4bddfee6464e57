/*
 * Small builders for interface objects: Child makes the object, Place or Stretch gives it its
 * rectangle, and Face, Picture or Label puts something visible on it. Each returns what it added,
 * so callers can go on adjusting it.
 */
#include "content/InterfaceKit.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace content::ui {

engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 offset) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // object's full size.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return parent.GetEngine().CreateObject(name, &parent.GetTransform());
}

engine::RectTransform& Stretch(engine::GameObject& object, float inset) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // Between spread anchors the size delta is added to the parent's size: an inset of 14 in a 600
    // by 80 parent leaves 572 by 52.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return rect;
}

engine::Image& Face(engine::GameObject& object, std::string sprite, const engine::Color& color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

engine::Image& Picture(engine::GameObject& object, std::string sprite, const engine::Color& color) {
    engine::Image& image = Face(object, std::move(sprite), color);
    // A picture lying over a button must not catch the tap meant for the face beneath it.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    float size, const engine::Color& color, glm::vec2 anchor, glm::vec2 box) {
    engine::GameObject& object = Child(parent, name);
    Place(object, anchor, box);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    return label;
}

}  // namespace content::ui
