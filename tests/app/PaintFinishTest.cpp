#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "app/Autoplayer.h"
#include "app/HumanHands.h"
#include "construction/roof/PaintMissedSpots.h"
#include "construction/roof/PainterRoof.h"
#include "construction/roof/PaintingCollision.h"
#include "core/phases/LivePhase.h"
#include "input/TriggerDetector.h"
#include "input/TriggerDetectorComposite.h"
#include "input/TriggerDetectorPiece.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Texture.h"
#include "tests/support/JobScene.h"

namespace {

using testing_support::JobScene;
using testing_support::kPhone;

// A person takes the roof for painted when this share of it shows the colour.
constexpr float kLooksPainted = 0.97f;
// Looked at this often while the painting goes on.
constexpr int kFramesBetweenLooks = 6;

// The share of the roof's paint texture in the brush's colour.
float PaintedShare(const PaintingCollision& surface) {
    const engine::Texture& texture = *surface.Texture();
    const engine::Color brush = surface.BrushColor();
    int painted = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const engine::Color pixel = texture.GetPixel(x, y);
            // The texture keeps 8 bits a channel.
            const bool near = std::abs(pixel.r - brush.r) < 0.01f &&
                              std::abs(pixel.g - brush.g) < 0.01f &&
                              std::abs(pixel.b - brush.b) < 0.01f;
            painted += near ? 1 : 0;
        }
    }
    return static_cast<float>(painted) / static_cast<float>(texture.Width() * texture.Height());
}

// The roof's painting from its test scene, played by the built-in player with a person's
// hands (seeded), its colour chosen.
class RoofPainting {
public:
    explicit RoofPainting(uint64_t seed) : scene("roof_paint", kPhone) {
        if (!scene.Started()) return;
        player.emplace(scene.Engine(), 0, app::HumanHands(seed));
        scene.Until(
            [this] {
                phase = LiveComponent<PainterRoof>();
                if (phase == nullptr) return false;
                engine::GameObject& object = phase->GetGameObject();
                surface = object.GetComponentInChildren<PaintingCollision>();
                coverage = object.GetComponentInChildren<TriggerDetectorComposite>();
                missed = object.GetComponent<PaintMissedSpots>();
                return surface != nullptr && coverage != nullptr && missed != nullptr &&
                       surface->Texture() != nullptr &&
                       surface->BrushColor() != engine::Color(1.0f);
            },
            20.0f);
    }
    bool Ready() const { return missed != nullptr; }
    bool Done() const { return coverage->_didCompleteEvent; }
    int MarkersShown() const {
        int shown = 0;
        for (const engine::GameObject* marker : missed->_markers)
            shown += marker->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // The untouched spot nearest `at`, and how far it is.
    float NearestUntouched(const glm::vec3& at) const {
        float nearest = 1e9f;
        for (const TriggerDetector* detector : coverage->_detectors) {
            for (const TriggerDetectorPiece* spot : detector->_pieces) {
                if (!spot->Collider()->Enabled()) continue;
                nearest = std::min(nearest, glm::distance(spot->GetTransform().Position(), at));
            }
        }
        return nearest;
    }

    JobScene scene;
    std::optional<app::Autoplayer> player;
    PainterRoof* phase = nullptr;
    PaintingCollision* surface = nullptr;
    TriggerDetectorComposite* coverage = nullptr;
    PaintMissedSpots* missed = nullptr;
};

// A player who sees the roof all in its colour is done: the painting has ended by then, and
// it does not end while much of the roof still shows its primer.
TEST(PaintFinishTest, TheRoofCompletesWhenItLooksPaintedAndNotBefore) {
    for (const uint64_t seed : {1u, 2u, 3u}) {
        RoofPainting painting(seed);
        ASSERT_TRUE(painting.Ready()) << "seed " << seed;
        float share = 0.0f;
        float lastBeforeDone = 0.0f;
        for (int look = 0; look < 60 * 60 / kFramesBetweenLooks && share < kLooksPainted; ++look) {
            lastBeforeDone = share;
            painting.scene.Step(kFramesBetweenLooks);
            share = PaintedShare(*painting.surface);
            if (painting.Done()) break;
        }
        // The player stops; the moment's strokes have ended.
        painting.player.reset();
        painting.scene.Step(kFramesBetweenLooks);
        EXPECT_TRUE(painting.Done())
            << "seed " << seed << ": the roof looks painted (" << share
            << ") and the painting goes on at coverage " << painting.coverage->NormalizeComplete();
        EXPECT_GE(lastBeforeDone, 0.9f) << "seed " << seed << ": ended with the roof unpainted";
    }
}

// Late in the painting, rings stand on spots still wanted, nearest the tool first, and are
// gone once it ends; early on there are none.
TEST(PaintFinishTest, RingsMarkTheSpotsStillWantedLateInThePainting) {
    RoofPainting painting(1);
    ASSERT_TRUE(painting.Ready());
    EXPECT_EQ(painting.MarkersShown(), 0) << "rings before a stroke";
    ASSERT_TRUE(painting.scene.Until(
        [&painting] {
            return painting.coverage->NormalizeComplete() >= painting.missed->_showFrom + 0.05f;
        },
        60.0f));
    ASSERT_FALSE(painting.Done());
    painting.player.reset();
    painting.scene.Step(30);
    ASSERT_GT(painting.MarkersShown(), 0) << "no ring on what is left";
    const glm::vec3 tool = painting.missed->_tool->Position();
    float farthestMarked = 0.0f;
    for (const engine::GameObject* marker : painting.missed->_markers) {
        if (!marker->ActiveSelf()) continue;
        const glm::vec3 at = marker->GetTransform().Position();
        EXPECT_LT(painting.NearestUntouched(at), 0.1f) << "a ring away from any spot left";
        farthestMarked = std::max(farthestMarked, glm::distance(at, tool));
    }
    EXPECT_LE(painting.NearestUntouched(tool), farthestMarked + 0.1f)
        << "the rings pass over the spots nearest the tool";

    painting.player.emplace(painting.scene.Engine(), 0, app::HumanHands(1));
    ASSERT_TRUE(painting.scene.Until([&painting] { return painting.Done(); }, 60.0f));
    painting.scene.Step(2);
    EXPECT_EQ(painting.MarkersShown(), 0) << "rings left on a painted roof";
}

}  // namespace
