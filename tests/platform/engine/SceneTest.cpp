/*
 * Checks what happens to objects when the active scene changes, and which of them a search by type
 * finds. Scenes are registered with a function that fills them, and loading runs that function. A
 * background load can be held back before it takes over.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

using engine::Engine;
using engine::GameObject;

TEST(SceneTest, BackgroundLoadHoldsActivationAndPersistentObjectsSurvive) {
    Engine engine;
    engine.RegisterScene(0, "Loading", [](Engine& e, engine::Scene&) {
        GameObject& keeper = e.CreateObject("keeper");
        e.DontDestroyOnLoad(keeper);
        e.CreateObject("bar");
    });
    engine.RegisterScene(1, "Game", [](Engine& e, engine::Scene&) { e.CreateObject("level"); });
    engine.LoadScene(0);
    // Found without a Step: LoadScene has filled the scene by the time it returns.
    EXPECT_NE(engine.FindObject("bar"), nullptr);

    auto load = engine.LoadSceneAsync(1);
    load->AllowSceneActivation(false);
    for (int i = 0; i < 10; ++i)
        engine.Step(0.1f);
    // Progress stops at 0.9 while activation is withheld, however many frames pass, and the old
    // scene stays active.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(engine.ActiveScene().Index(), 0);

    load->AllowSceneActivation(true);
    engine.Step(0.1f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(engine.ActiveScene().Index(), 1);
    EXPECT_EQ(engine.FindObject("bar"), nullptr);
    EXPECT_NE(engine.FindObject("level"), nullptr);
    // Made by the first scene like "bar", but marked with DontDestroyOnLoad, so it outlives the
    // change.
    EXPECT_NE(engine.FindObject("keeper"), nullptr);
}

TEST(SceneTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    struct Marker : engine::Component {};
    Engine engine;
    engine.CreateObject("a").AddComponent<Marker>();
    GameObject& b = engine.CreateObject("b");
    b.AddComponent<Marker>();
    b.SetActive(false);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(true).size(), 2u);
}

}  // namespace
