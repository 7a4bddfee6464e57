/*
 * Counts heap allocations while an emitter, an animator and shader values are driven through 240
 * frames, and expects none. Each test first does its set-up and first use outside the count, then
 * hands a per-frame lambda to AllocationsOf. The lambdas call Update or LateUpdate directly
 * instead of stepping the engine, so the count covers the component under test. Follow-up checks
 * on particles, events and lookups show that the measured work really took place.
 */
#include <gtest/gtest.h>

#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderWorld.h"
#include "tests/platform/engine/render/AnimatorTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace engine::test {
namespace {

class AllocationTest : public AnimatorFixture {
protected:
    template <class F>
    int AllocationsOf(F&& frame) {
        // The loop index goes to the frame function so that it can vary its input; 240 runs give
        // rare steps, such as a restart every 60 frames, several turns.
        return testing_support::AllocationsDuring([&] {
            for (int i = 0; i < 240; ++i)
                frame(i);
        });
    }
};

TEST_F(AllocationTest, APlayingEmitterAllocatesNothingPerFrame) {
    auto& emitter = engine.CreateObject("spray").AddComponent<ParticleEmitter>();
    emitter.Main().startLifetime = 0.5f;
    emitter.Main().gravityModifier = 1.0f;
    emitter.Main().simulationSpace = ParticleSpace::World;
    emitter.Emission().rateOverTime = 60.0f;
    // Assigning the bursts may allocate, so it belongs to the set-up and stays out of the measured
    // loop.
    emitter.Emission().bursts = {{0.0f, 20}, {0.5f, 10}};
    emitter.Shape() = {ParticleShapeKind::Sphere, 0.0f, 0.3f};
    Frames(8);  // the pool is as full as it gets
    ASSERT_GT(emitter.ParticleCount(), 20);

    EXPECT_EQ(AllocationsOf([&](int i) {
                  emitter.GetTransform().SetPosition({0.01f * static_cast<float>(i), 0, 0});
                  emitter.Update();
                  // At frames 59, 119, 179 and 239 the emitter is emptied and started over, so
                  // restarting and refilling must reuse the storage too.
                  if (i % 60 == 59) {
                      emitter.Stop();
                      emitter.Clear();
                      emitter.Play();
                  }
              }),
              0);
}

TEST_F(AllocationTest, AnAnimatorAllocatesNothingPerFrameNorOnTransitionsAndEvents) {
    AnimatorController controller;
    controller.parameters = {{"isMixing", AnimatorParameterType::Bool, false}};
    AnimatorState mix = MakeState("Mix", 0.5f, true);
    mix.events = {{0.5f, "Splash"}};
    mix.transformCurves = {{"whisk", TransformChannel::RotationY, Curve::Linear(0, 0, 0.5f, 360)},
                           {"whisk", TransformChannel::PositionY, Curve::Linear(0, 0, 0.5f, 1)}};
    controller.states = {MakeState("Idle", 1.0f, true), mix};
    controller.transitions = {
        MakeTransition("Idle", "Mix", {{"isMixing", AnimatorConditionMode::If}}),
        MakeTransition("Mix", "Idle", {{"isMixing", AnimatorConditionMode::IfNot}})};
    Animator& mixer = AddAnimator(controller);
    engine.CreateObject("whisk", &mixer.GetTransform());
    int splashes = 0;
    mixer.BindEvent("Splash", mixer, [&splashes] { ++splashes; });
    Frames(1);

    EXPECT_EQ(AllocationsOf([&](int i) {
                  // The flag flips every 20 frames: on for 0 to 19, off for 20 to 39. The 240
                  // frames therefore take transitions both ways, not just steady playing.
                  mixer.SetBool("isMixing", (i / 20) % 2 == 0);
                  mixer.LateUpdate();
              }),
              0);
    // Without this, a mixer that never reached "Mix" would also pass with zero allocations.
    EXPECT_GT(splashes, 10);
}

TEST_F(AllocationTest, SettingKnownShaderValuesAllocatesNothing) {
    auto& renderer = engine.CreateObject("heap").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>());
    Material& material = *renderer.GetMaterial();
    ShaderValues& globals = RenderWorld::Of(engine).Globals();
    // The first write of each name may create its entry. Doing it here leaves the measured loop
    // with overwrites of known names.
    material.SetFloat("_BoilingCement", 0.0f);
    globals.SetFloat("TimeCement", 0.0f);
    renderer.PropertyBlock().SetFloat("_Rand", 0.0f);

    EXPECT_EQ(AllocationsOf([&](int i) {
                  const float value = static_cast<float>(i);
                  material.SetFloat("_BoilingCement", value);
                  globals.SetFloat("TimeCement", value);
                  renderer.PropertyBlock().SetFloat("_Rand", value);
                  // The value was set on the world's globals, yet it is found through the
                  // renderer, so this lookup is measured along with the writes.
                  EXPECT_NE(renderer.FindValue("TimeCement"), nullptr);
              }),
              0);
}

}  // namespace
}  // namespace engine::test
