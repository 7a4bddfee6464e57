#include <gtest/gtest.h>

#include "content/models/ModelOnFirstShow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content::models {
namespace {

// A hidden object holding a deferred model of one box, counting the layouts it asks for.
struct Hidden {
    explicit Hidden(engine::Engine& engine) : object(engine.CreateObject("Walls")) {
        object.SetActive(false);
        auto& model = object.AddComponent<ModelOnFirstShow>();
        model._name = "Box Wall";
        model._build = [this](StaticParts& parts, const Materials& m) {
            ++layouts;
            parts.Add(m.paint, *engine::BoxMesh(), glm::mat4(1.0f));
        };
    }
    std::size_t Renderers() const {
        return object.GetComponentsInChildren<engine::MeshRenderer>(true).size();
    }

    engine::GameObject& object;
    int layouts = 0;
};

TEST(ModelOnFirstShowTest, TheModelIsLaidOutWhenFirstShownAndOnceOnly) {
    engine::Engine engine;
    Hidden walls(engine);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(walls.Renderers(), 0u);
    EXPECT_EQ(walls.layouts, 0);

    walls.object.SetActive(true);
    EXPECT_EQ(walls.Renderers(), 1u);
    walls.object.SetActive(false);
    walls.object.SetActive(true);
    EXPECT_EQ(walls.Renderers(), 1u);

    // A second copy shown in the same engine takes the cached meshes.
    Hidden again(engine);
    again.object.SetActive(true);
    EXPECT_EQ(again.Renderers(), 1u);
    EXPECT_EQ(walls.layouts + again.layouts, 1);
}

}  // namespace
}  // namespace content::models
