#include "tests/platform/engine/camera/CameraTestSupport.h"

namespace engine::test {
namespace {

// Cameras that are neither shown nor left by a blend cost a frame nothing: the moves a
// frame makes are the same with one camera waiting or forty.
class CameraFrameCostTest : public CameraFixture {
protected:
    // Waiting cameras of lower priority than the live one, each following a moving target.
    void AddWaiting(int count) {
        Transform& target = engine.CreateObject("target").GetTransform();
        for (int i = 0; i < count; ++i) {
            VirtualCamera& waiting = AddVirtualCamera("waiting " + std::to_string(i), 0);
            waiting.SetFollow(&target);
            waiting.SetLookAt(&target);
        }
        _target = &target;
    }

    // The moves made over `frames` frames, the target moving every frame.
    long MovesOver(int frames) {
        const long before = engine.Cameras().PoseUpdates();
        for (int i = 0; i < frames; ++i) {
            _target->Translate({0.1f, 0, 0});
            Frames(1);
        }
        return engine.Cameras().PoseUpdates() - before;
    }

    Transform* _target = nullptr;
};

// Ten frames with `waiting` cameras behind the live one: the moves they make.
long MovesOfTenFramesWith(int waiting) {
    class Scene : public CameraFrameCostTest {
    public:
        long Run(int count) {
            AddWaiting(count);
            AddVirtualCamera("live", 5, {0, 3, -4});
            Frames(1);
            return MovesOver(10);
        }
        void TestBody() override {}
    };
    return Scene().Run(waiting);
}

TEST(CameraFrameCost, OnlyTheLiveCameraMovesHoweverManyWait) {
    EXPECT_EQ(MovesOfTenFramesWith(1), 10);
    EXPECT_EQ(MovesOfTenFramesWith(40), 10);
}

TEST_F(CameraFrameCostTest, ABlendMovesTheCameraItLeavesAndStopsWithIt) {
    engine.Cameras().SetDefaultBlend({Ease::Linear, 0.5f});
    AddWaiting(20);
    VirtualCamera& first = AddVirtualCamera("first", 50);
    first.SetFollow(_target);
    Frames(1);
    AddVirtualCamera("second", 60, {0, 3, -4});
    EXPECT_EQ(MovesOver(1), 2);
    int blendFrames = 1;
    while (engine.Cameras().IsBlending()) {
        ASSERT_EQ(MovesOver(1), 2) << "frame " << blendFrames << " of the blend";
        ++blendFrames;
    }
    EXPECT_GE(blendFrames, 29);
    EXPECT_EQ(MovesOver(10), 10) << "the live camera alone";
}

TEST_F(CameraFrameCostTest, AWaitingCameraTakesItsPoseTheFrameItGoesLive) {
    AddVirtualCamera("live", 10);
    AddWaiting(1);
    VirtualCamera& next = AddVirtualCamera("next", 0);
    next.SetFollow(_target);
    next.Body().followOffset = {0, 2, 0};
    Frames(1);
    _target->SetPosition({7, 0, 1});
    Frames(3);
    engine.Cameras().SetDefaultBlend({Ease::Linear, 0.0f});
    next.SetPriority(20);
    Frames(1);
    ExpectNear(Shown(), {7, 2, 1});
}

}  // namespace
}  // namespace engine::test
