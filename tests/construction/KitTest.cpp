#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "audio/IAudioSource.h"
#include "audio/VibroEmiter.h"
#include "construction/kit/HitFeedback.h"
#include "construction/kit/TargetHighlight.h"
#include "core/saves/Saves.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/vendors/Haptics.h"
#include "tests/support/GameFixture.h"

namespace {

using platform::vendors::Haptics;

// A sound source that notes what it is asked to play.
class HeardSounds : public engine::Component, public IAudioSource {
public:
    void PlaySound(SoundEvents typeEvent) override { played.push_back(typeEvent); }
    void StopSound() override {}
    std::vector<SoundEvents> played;
};

// A job with its hit feedback, every part set, and two pieces it can hit; the light pulse
// is configured as the game does it (light impact, pattern 4).
class HitFeedbackTest : public testing_support::GameFixture {
protected:
    HitFeedbackTest() {
        MyUtilites::Saves::Saves::VibrationSetting().SetValue(1);
        auto light = std::make_shared<VibrationConfig>();
        light->Init(4, 0.0f);
        engine->CreateObject("VibroEmiter").AddComponent<VibroEmiter>()._configs = {nullptr, light};
        engine::GameObject& job = engine->CreateObject("Job");
        feedback = &job.AddComponent<HitFeedback>();
        sounds = &job.AddComponent<HeardSounds>();
        feedback->_audio = sounds;
        feedback->_sound = SoundEvents::BRICK_PUTT_ON;
        burst = &engine->CreateObject("Burst", &job.GetTransform())
                     .AddComponent<engine::ParticleEmitter>();
        burst->Main().maxParticles = 40;
        burst->Main().startLifetime = 1.0f;
        feedback->_burst = burst;
        feedback->_burstCount = 12;
        for (engine::Transform** piece : {&first, &second}) {
            *piece = &engine->CreateObject("Piece").GetTransform();
            (*piece)->SetLocalScale({2.0f, 1.0f, 0.5f});
        }
        Frames(1);
    }

    // Runs the game for `seconds` and gives the largest x scale `piece` had meanwhile.
    float LargestDuring(const engine::Transform& piece, float seconds) {
        float largest = piece.LocalScale().x;
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Frames(1);
            largest = std::max(largest, piece.LocalScale().x);
        }
        return largest;
    }

    HitFeedback* feedback = nullptr;
    HeardSounds* sounds = nullptr;
    engine::ParticleEmitter* burst = nullptr;
    engine::Transform* first = nullptr;
    engine::Transform* second = nullptr;
};

TEST_F(HitFeedbackTest, AHitPopsThePieceBurstsAtTheSpotSoundsAndPulses) {
    const glm::vec3 spot{1.0f, 2.0f, 3.0f};
    feedback->Hit(spot, first);
    EXPECT_EQ(burst->GetTransform().Position(), spot);
    EXPECT_EQ(burst->ParticleCount(), 12);
    EXPECT_EQ(sounds->played, std::vector<SoundEvents>{SoundEvents::BRICK_PUTT_ON});
    ASSERT_EQ(Haptics::Device().Pulses().size(), 1u);
    EXPECT_EQ(Haptics::Device().Pulses().front().pattern, 4);
    // The piece grows by about the pop's share and settles back to its own scale exactly.
    EXPECT_GT(LargestDuring(*first, 0.5f), 2.0f * (1.0f + 0.8f * feedback->_popScale));
    EXPECT_EQ(first->LocalScale(), glm::vec3(2.0f, 1.0f, 0.5f));
}

TEST_F(HitFeedbackTest, HitsInQuickSuccessionSettleEachPieceAtItsOwnScale) {
    // The same piece again mid-pop: it settles at its rest, not at the grown scale.
    feedback->Hit({}, first);
    Frames(3);
    feedback->Hit({}, first);
    LargestDuring(*first, 0.5f);
    EXPECT_EQ(first->LocalScale(), glm::vec3(2.0f, 1.0f, 0.5f));
    // Another piece mid-pop: the first is put back at once, the second pops.
    feedback->Hit({}, first);
    Frames(3);
    feedback->Hit({}, second);
    EXPECT_EQ(first->LocalScale(), glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_GT(LargestDuring(*second, 0.5f), 2.0f);
    EXPECT_EQ(second->LocalScale(), glm::vec3(2.0f, 1.0f, 0.5f));
}

TEST_F(HitFeedbackTest, TheJobsOwnTweensOfThePieceGoOn) {
    // The job slides the piece into place while the pop plays.
    engine::TweenLocalPosition(*first, {0.0f, 5.0f, 0.0f}, 0.5f);
    Frames(1);
    feedback->Hit({}, first);
    Frames(40);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, 5.0f);
}

TEST_F(HitFeedbackTest, PartsLeftOutAreSkipped) {
    feedback->_burst = nullptr;
    feedback->_audio = nullptr;
    feedback->_vibration.reset();
    feedback->_popScale = 0.0f;
    feedback->Hit({}, first);
    // Without a piece too.
    feedback->Hit({}, nullptr);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(Haptics::Device().Pulses().empty());
    EXPECT_EQ(LargestDuring(*first, 0.3f), 2.0f);
}

class TargetHighlightTest : public testing_support::GameFixture {};

void ExpectColor(const glm::vec4& seen, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-6f) << i;
}

TEST_F(TargetHighlightTest, OverATargetTheToolIsTintedAndGrownAndComesBackAfter) {
    engine::GameObject& tool = engine->CreateObject("Tool");
    auto shared = std::make_shared<engine::Material>();
    shared->SetMainColor({0.2f, 0.4f, 0.6f, 0.5f});
    auto& plain =
        engine->CreateObject("Blade", &tool.GetTransform()).AddComponent<engine::MeshRenderer>();
    plain.SetSharedMaterial(shared);
    // One renderer already has a colour of its own: that one is what comes back.
    auto& own =
        engine->CreateObject("Handle", &tool.GetTransform()).AddComponent<engine::MeshRenderer>();
    own.SetSharedMaterial(shared);
    own.PropertyBlock().SetColor(engine::Material::kMainColor, {1.0f, 0.0f, 0.0f, 1.0f});
    engine::Transform& view = engine->CreateObject("View", &tool.GetTransform()).GetTransform();
    view.SetLocalScale(glm::vec3(2.0f));

    auto& highlight = tool.AddComponent<TargetHighlight>();
    highlight._renderers = {&plain, &own, nullptr};
    highlight._view = &view;
    highlight._overColor = {1.0f, 1.0f, 0.0f, 1.0f};
    highlight._strength = 0.5f;
    highlight._overScale = 1.5f;

    const auto color = [](const engine::MeshRenderer& r) {
        return r.PropertyBlock().GetColor(engine::Material::kMainColor);
    };
    highlight.SetOverTarget(true);
    EXPECT_TRUE(highlight.OverTarget());
    ExpectColor(color(plain), glm::vec4(0.6f, 0.7f, 0.3f, 0.5f));
    ExpectColor(color(own), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(view.LocalScale(), glm::vec3(3.0f));
    // The shared material, which other renderers draw too, is not touched.
    EXPECT_EQ(shared->GetColor(engine::Material::kMainColor), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    // Saying it twice changes nothing more.
    highlight.SetOverTarget(true);
    EXPECT_EQ(view.LocalScale(), glm::vec3(3.0f));

    highlight.SetOverTarget(false);
    ExpectColor(color(plain), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    ExpectColor(color(own), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(view.LocalScale(), glm::vec3(2.0f));
}

}  // namespace
