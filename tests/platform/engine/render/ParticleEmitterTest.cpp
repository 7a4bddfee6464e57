/*
 * Steps an emitter through engine frames of a quarter second and checks which particles are alive,
 * how old they are and where they have flown. AddEmitter supplies a predictable emitter; a test
 * then adjusts its settings, starts it with Play or adds particles at once with Emit, advances
 * time with Frames and reads Particles back. Settings that a particle takes at birth, such as
 * speed and lifetime, must be in place before it is emitted. The expected lists follow the order
 * of birth, oldest first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/RenderWorld.h"
#include "tests/platform/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ParticleEmitterTest : public EngineFixture {
protected:
    // An emitter that shoots straight forward from a point, steadily, until told otherwise.
    ParticleEmitter& AddEmitter(float rate, float lifetime, bool playing = true) {
        // Passing false for playing lets a test set bursts or looping before it calls Play itself.
        // A rate of 0 leaves bursts and Emit as the sources of particles, so counts are fully
        // under the test's control.
        auto& emitter = engine.CreateObject("spray").AddComponent<ParticleEmitter>();
        emitter.Main().playOnEnable = false;
        emitter.Main().startLifetime = lifetime;
        emitter.Main().startSpeed = 2.0f;
        // One cycle is four frames of kQuarter; the burst tests count on this.
        emitter.Main().duration = 1.0f;
        emitter.Emission().rateOverTime = rate;
        // With no angle and no radius, a particle starts at the emitter's origin and flies along
        // +z, so its position follows from its age alone.
        emitter.Shape() = {ParticleShapeKind::Cone, 0.0f, 0.0f};
        if (playing) emitter.Play();
        return emitter;
    }

    // Collects the time each particle has left, so one comparison checks count, age and order
    // together.
    static std::vector<float> Lifetimes(const ParticleEmitter& emitter) {
        std::vector<float> left;
        for (const Particle& particle : emitter.Particles())
            left.push_back(particle.remainingLifetime);
        return left;
    }
};

TEST_F(ParticleEmitterTest, ParticlesAgeEachFrameAndExpireAtTheEndOfTheirLifetime) {
    // Four particles per second, one per frame, each living four frames less its last.
    ParticleEmitter& emitter = AddEmitter(4.0f, 1.0f);
    Frames(1);
    // A particle is not aged in the frame that emits it, so it still has its full second.
    EXPECT_THAT(Lifetimes(emitter), ElementsAre(1.0f));
    Frames(2);
    EXPECT_THAT(Lifetimes(emitter), ElementsAre(0.5f, 0.75f, 1.0f));
    // After eight frames the particles of frames 5 to 8 remain. The one born in frame 4 went 0.75,
    // 0.5, 0.25 and is removed in frame 8 as it reaches 0, so no entry of 0 is seen.
    Frames(5);
    EXPECT_THAT(Lifetimes(emitter), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    for (const Particle& particle : emitter.Particles()) {
        EXPECT_EQ(particle.startLifetime, 1.0f);
        // Flown straight forward at 2 per second for the time lived.
        EXPECT_FLOAT_EQ(particle.position.z, 2.0f * (1.0f - particle.remainingLifetime));
    }
}

// Playing and emitting end at once, while IsAlive stays true for as long as particles remain.
TEST_F(ParticleEmitterTest, StopEndsEmissionAndLetsTheLiveParticlesRunOut) {
    ParticleEmitter& emitter = AddEmitter(4.0f, 1.0f);
    Frames(6);
    ASSERT_EQ(emitter.ParticleCount(), 4);
    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());
    // The four particles have 0.25, 0.5, 0.75 and 1 second left, so one expires per frame: 3, 2,
    // 1, 0. The fifth frame shows that nothing new is emitted.
    std::vector<int> counts;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        counts.push_back(emitter.ParticleCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0, 0}));
    EXPECT_FALSE(emitter.IsAlive());
}

// Clear empties the pool without touching playback, so the next two frames add one particle each.
TEST_F(ParticleEmitterTest, ClearRemovesTheParticlesAndEmissionGoesOn) {
    ParticleEmitter& emitter = AddEmitter(4.0f, 1.0f);
    Frames(6);
    emitter.Clear();
    EXPECT_THAT(emitter.Particles(), IsEmpty());
    EXPECT_TRUE(emitter.IsEmitting());
    Frames(2);
    EXPECT_EQ(emitter.ParticleCount(), 2);
}

TEST_F(ParticleEmitterTest, PlayAfterStopStartsANewCycleWhileTheOldParticlesFlyOn) {
    ParticleEmitter& emitter = AddEmitter(4.0f, 1.0f);
    // Two frames leave 0.75 and 1.0. The frame after Stop ages them to 0.5 and 0.75, and the one
    // after Play to 0.25 and 0.5 while it adds a new particle at 1.0.
    Frames(2);
    emitter.Stop();
    Frames(1);
    emitter.Play();
    EXPECT_EQ(emitter.CycleTime(), 0.0f);
    Frames(1);
    EXPECT_THAT(Lifetimes(emitter), ElementsAre(0.25f, 0.5f, 1.0f));
}

// The lifetime of 10 seconds outlasts the nine frames, so none expires and the counts are running
// totals of the bursts fired.
TEST_F(ParticleEmitterTest, BurstsFireOncePerCycleWhenTheCycleReachesThem) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 10.0f, false);
    // The bursts are listed out of time order on purpose: the one at 0 must still fire first.
    emitter.Emission().bursts = {{0.5f, 3}, {0.0f, 5}};
    emitter.Play();
    std::vector<int> counts;
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
        counts.push_back(emitter.ParticleCount());
    }
    // A cycle of four frames: 5 at its start and 3 half-way. The fourth frame ends a cycle
    // where the next one begins.
    EXPECT_EQ(counts, (std::vector<int>{5, 8, 8, 13, 13, 16, 16, 21, 21}));
}

// Emitting ends with the cycle, but IsPlaying stays true until the last particle has expired. A
// burst placed exactly at the end of the cycle still belongs to it.
TEST_F(ParticleEmitterTest, ASingleCycleFiresItsLastBurstAndStopsPlayingWhenItsParticlesAreGone) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 0.5f, false);
    emitter.Main().looping = false;
    emitter.Emission().bursts = {{1.0f, 2}, {1.5f, 7}};  // the second lies past the cycle
    emitter.Play();
    // Three frames reach 0.75 s, short of the burst at 1.0; the fourth reaches both that burst and
    // the end of the cycle.
    Frames(3);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(emitter.IsEmitting());
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 2);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsPlaying());
    // The two particles live 0.5 s, which is two frames.
    Frames(2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsPlaying());
    // Two more seconds pass well beyond 1.5 s, so a burst kept waiting or a restarted cycle would
    // show up here.
    Frames(8);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

// The surplus is dropped rather than replacing older particles or waiting for room: 10 of the 25
// are made, and a later Emit into the full pool adds none.
TEST_F(ParticleEmitterTest, ThePoolCapsTheLiveParticles) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 10.0f, false);
    emitter.Main().maxParticles = 10;
    emitter.Emission().bursts = {{0.0f, 25}};
    emitter.Play();
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    emitter.Emit(5);
    EXPECT_EQ(emitter.ParticleCount(), 10);
}

TEST_F(ParticleEmitterTest, GravityBendsTheFlightDownwards) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 10.0f);
    emitter.Main().gravityModifier = 2.0f;
    emitter.Emit(1);
    // Four frames make one second, so the velocity gains 9.81 times the modifier, -19.62 in y,
    // while the forward speed stays 2.
    Frames(4);
    const Particle& particle = emitter.Particles()[0];
    EXPECT_FLOAT_EQ(particle.velocity.y, -9.81f * 2.0f * 1.0f);
    EXPECT_FLOAT_EQ(particle.velocity.z, 2.0f);
    // Only the sign is checked, since the exact drop depends on how position and velocity are
    // stepped within a frame.
    EXPECT_LT(particle.position.y, 0.0f);
}

TEST_F(ParticleEmitterTest, GravityPullsLocalParticlesDownInTheWorldWhateverTheEmittersTurn) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 10.0f);
    // Without a starting speed, the velocity read later is the work of gravity alone.
    emitter.Main().startSpeed = 0.0f;
    emitter.Main().gravityModifier = 1.0f;
    emitter.GetTransform().SetEulerAngles({90, 0, 30});
    emitter.Emit(1);
    Frames(4);
    // The particle's velocity is in the emitter's own space, so it is turned into world space
    // before being compared with straight down. One second of fall gives -9.81.
    const glm::vec3 fall =
        emitter.GetTransform().TransformDirection(emitter.Particles()[0].velocity);
    EXPECT_NEAR(fall.x, 0.0f, 1e-4f);
    EXPECT_NEAR(fall.y, -9.81f, 1e-4f);
    EXPECT_NEAR(fall.z, 0.0f, 1e-4f);
}

TEST_F(ParticleEmitterTest, WorldSpaceParticlesStartAtThePoseAndStayBehindWhenItMoves) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 10.0f);
    emitter.Main().simulationSpace = ParticleSpace::World;
    Transform& pose = emitter.GetTransform();
    pose.SetPosition({5, 0, 0});
    pose.SetEulerAngles({0, 90, 0});  // forward is now +x
    emitter.Emit(1);
    // Moving the emitter after Emit separates the two spaces: a particle tied to the emitter would
    // be carried along to x = -5, but this one flies on from 5 to 6 in half a second.
    pose.SetPosition({-5, 0, 0});
    Frames(2);
    const Particle& particle = emitter.Particles()[0];
    EXPECT_NEAR(particle.position.x, 5.0f + 2.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(particle.position.z, 0.0f, 1e-5f);
}

// No frame runs between Emit and the checks, so positions and velocities are those given at birth.
// Directions vary, hence 200 samples tested against limits instead of fixed values.
TEST_F(ParticleEmitterTest, ShapesPlaceAndAimTheParticles) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 10.0f);
    emitter.Shape() = {ParticleShapeKind::Sphere, 0.0f, 0.5f};
    emitter.Emit(200);
    for (const Particle& particle : emitter.Particles()) {
        EXPECT_LE(glm::length(particle.position), 0.5f + 1e-5f);
        EXPECT_NEAR(glm::length(particle.velocity), 2.0f, 1e-4f);
        // Straight out from the centre.
        EXPECT_NEAR(glm::length(glm::cross(particle.position, particle.velocity)), 0.0f, 1e-4f);
    }
    // Without this the sphere's particles would be checked against the cone's rules too.
    emitter.Clear();
    emitter.Shape() = {ParticleShapeKind::Cone, 30.0f, 1.0f};
    emitter.Emit(200);
    for (const Particle& particle : emitter.Particles()) {
        EXPECT_EQ(particle.position.z, 0.0f);
        EXPECT_LE(glm::length(particle.position), 1.0f + 1e-5f);
        const glm::vec3& v = particle.velocity;
        // The angle between the velocity and the forward axis, in degrees. The cone's radius is 1,
        // so the distance from the centre is also the share of the full angle: a particle at 0.5
        // leans 15 degrees.
        const float lean = glm::degrees(std::atan2(glm::length(glm::vec2(v.x, v.y)), v.z));
        EXPECT_LE(lean, 30.0f + 1e-3f);
        // The farther from the centre, the more it leans: by the angle times the reach.
        EXPECT_NEAR(lean, 30.0f * glm::length(particle.position), 1e-2f);
    }
}

TEST_F(ParticleEmitterTest, StartValuesAreGivenToEachNewParticle) {
    ParticleEmitter& emitter = AddEmitter(0.0f, 3.0f);
    emitter.Main().startSize = 0.2f;
    emitter.Main().startColor = {0.3f, 0.8f, 0.2f, 1.0f};
    emitter.Emit(3);
    for (const Particle& particle : emitter.Particles()) {
        EXPECT_EQ(particle.size, 0.2f);
        EXPECT_EQ(particle.color, Color(0.3f, 0.8f, 0.2f, 1.0f));
        EXPECT_EQ(particle.remainingLifetime, 3.0f);
    }
}

// The object is switched off before the component is added, so that enabling happens at a known
// moment. The emitter keeps its default settings, which play on enabling and emit within a second.
TEST_F(ParticleEmitterTest, EnablingPlaysWhenAskedAndDisablingStopsAndClears) {
    GameObject& object = engine.CreateObject("dust");
    object.SetActive(false);
    auto& emitter = object.AddComponent<ParticleEmitter>();
    EXPECT_THAT(RenderWorld::Of(engine).Emitters(), IsEmpty());
    object.SetActive(true);
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_THAT(RenderWorld::Of(engine).Emitters(), ElementsAre(&emitter));
    Frames(4);
    EXPECT_GT(emitter.ParticleCount(), 0);
    object.SetActive(false);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_THAT(RenderWorld::Of(engine).Emitters(), IsEmpty());
}

// Each run builds its own engine and emitter with equal settings, so any state carried over
// between runs would make the lists differ.
TEST(ParticleDeterminismTest, TheSameSeedGivesTheSameParticles) {
    const auto run = [] {
        Engine engine;
        auto& emitter = engine.CreateObject("splash").AddComponent<ParticleEmitter>();
        emitter.Shape() = {ParticleShapeKind::Sphere, 0.0f, 1.0f};
        for (int frame = 0; frame < 10; ++frame)
            engine.Step(kQuarter);
        std::vector<float> coordinates;
        for (const Particle& particle : emitter.Particles())
            coordinates.push_back(particle.position.x);
        return coordinates;
    };
    const std::vector<float> first = run();
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace engine::test
