#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::test {

// An engine with one canvas over a screen of the canvas's reference size (one pixel per
// canvas unit), and helpers to place elements and tap them.
class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() : canvas(engine.CreateObject("Canvas").AddComponent<Canvas>()) {}

    // An element pinned at its centre: bottom-left corner and size in canvas units.
    GameObject& Element(std::string name, glm::vec2 min, glm::vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(
            std::move(name),
            &(parent != nullptr ? *parent : canvas.GetGameObject()).GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(size);
        return object;
    }

    // A button that counts its clicks.
    Button& CountingButton(std::string name, glm::vec2 min, glm::vec2 size, int& clicks,
                           GameObject* parent = nullptr) {
        auto& button = Element(std::move(name), min, size, parent).AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1.0f / 60.0f);
    }
    // A press at one pixel and a release at another, a frame each.
    void Tap(glm::vec2 down, glm::vec2 up) {
        engine.GetInput().QueuePointerDown(down);
        Frames(1);
        engine.GetInput().QueuePointerUp(up);
        Frames(1);
    }
    void Tap(glm::vec2 at) { Tap(at, at); }

    Engine engine;
    Canvas& canvas;
};

}  // namespace engine::test
