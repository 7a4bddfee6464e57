/*
 * Checks that stepping the engine with many clips and one-shots sounding makes no heap
 * allocations, even while voices end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/support/AllocationCounter.h"

namespace {

TEST(AudioAllocationTest, MixingAFrameOfManyVoicesAllocatesNothing) {
    engine::Engine engine;
    const auto clip = std::make_shared<const engine::AudioClip>(
        "tone", engine::AudioSystem::kSampleRate, std::vector<float>(22050, 0.01f));
    for (int i = 0; i < 16; ++i) {
        auto& source = engine.CreateObject("speaker").AddComponent<engine::AudioSource>();
        source.SetClip(clip);
        source.SetLoop(i % 2 == 0);
        source.SetPitch(0.75f + 0.05f * static_cast<float>(i));
        source.Play();
        source.PlayOneShot(clip);
    }
    // One frame runs uncounted, so that first-use allocations fall outside the measurement.
    engine.Step(1.0f / 60.0f);
    // Two seconds: the one-shots and the clips that do not loop end on the way.
    EXPECT_EQ(testing_support::AllocationsDuring([&] {
                  for (int frame = 0; frame < 120; ++frame)
                      engine.Step(1.0f / 60.0f);
              }),
              0);
    // Of 16 sources the 8 with an even index loop; their voices remain after the half-second
    // one-shots and the other clips have ended.
    EXPECT_EQ(engine.Audio().PlayingVoices(), 8);
}

}  // namespace
