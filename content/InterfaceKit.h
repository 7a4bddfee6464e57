#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// What every screen of the interface is laid out with: rectangles on a reference canvas of
// 1080 x 2340 units, pictures by sprite name and labels, in one warm, bright palette.
namespace content::ui {

constexpr engine::Color kShade{0.05f, 0.08f, 0.15f, 0.35f};
constexpr engine::Color kPanel{1.0f, 0.98f, 0.93f, 0.96f};
constexpr engine::Color kAccent{1.0f, 0.62f, 0.16f, 1.0f};
constexpr engine::Color kInk{0.16f, 0.19f, 0.27f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kTrack{0.22f, 0.25f, 0.33f, 1.0f};  // opaque: a mask can hide a fill

// The job's progress bar, across the gameplay screen under the level label: the anchor of
// its middle and its size. The debug readouts stand clear under it.
constexpr glm::vec2 kJobBarAnchor{0.5f, 0.885f};
constexpr glm::vec2 kJobBarSize{640.0f, 64.0f};

// A rectangle of `size` whose centre sits at `anchor` of its parent, moved by `offset`.
engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 offset = {0.0f, 0.0f});
engine::GameObject& Child(engine::GameObject& parent, const std::string& name);
// Stretches the object over its parent, inset by `inset` canvas units on every side.
engine::RectTransform& Stretch(engine::GameObject& object, float inset = 0.0f);
// The object's picture; it catches the pointer.
engine::Image& Face(engine::GameObject& object, std::string sprite, const engine::Color& color);
// A picture that lets the pointer through, so that it never stands in front of the world.
engine::Image& Picture(engine::GameObject& object, std::string sprite, const engine::Color& color);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    float size, const engine::Color& color, glm::vec2 anchor, glm::vec2 box);

}  // namespace content::ui
