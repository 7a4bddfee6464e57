/*
 * Lays a tiled floor by moving a cursor over nine places. Init makes the cursor grow in, and only
 * then does it follow the pointer. Touching a place switches off its trigger and sends a tile
 * flying from the cursor to the place, and several tiles can be in the air at once. The area waits
 * for the last landing, shrinks the cursor away and then calls the completion callback. Most tests
 * set the cursor's position directly, after waiting for it to grow, instead of moving the pointer.
 */
#include <gtest/gtest.h>

#include "construction/floor/FloorCursor.h"
#include "construction/floor/FloorTile.h"
#include "construction/floor/TileArea.h"
#include "construction/floor/TileAreaGuide.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/construction/JobRig.h"

namespace job_test {
namespace {

// A 3 x 3 area of tile places half a metre apart, in front of the cursor, and one more
// place under an inactive child.
class FloorTest : public JobRig {
protected:
    FloorTest() {
        MakeCursor<FloorCursor>(0.2f);
        engine::GameObject& phase = engine->CreateObject("Floor");
        phase.SetActive(false);
        area = &phase.AddComponent<TileArea>();
        area->_cursor = cursor;
        area->_materialShadow = ghost;
        // The index runs along x first and then along z: place 5 has column 2 and row 1, so it
        // lies at x 1.0, z 1.5.
        for (int i = 0; i < 9; ++i)
            places.push_back(&Place(phase, {0.5f * static_cast<float>(i % 3), 0,
                                            1.0f + 0.5f * static_cast<float>(i / 3)}));
        engine::GameObject& unused = engine->CreateObject("Unused", &phase.GetTransform());
        unused.SetActive(false);
        stray = &Place(unused, {3, 0, 3});
        // Runs after all places exist, including the one under the inactive child, which must
        // still be left out.
        area->InitShadow();
    }

    FloorTile& Place(engine::GameObject& parent, const glm::vec3& at) {
        engine::GameObject& place = engine->CreateObject("Place", &parent.GetTransform());
        place.GetTransform().SetPosition(at);
        auto& tile = place.AddComponent<FloorTile>();
        auto& trigger = place.AddComponent<engine::BoxCollider>();
        // Slightly smaller than the half-metre spacing, which leaves a 0.05 m gap, so neighbouring
        // triggers do not overlap.
        trigger.SetSize({0.45f, 0.1f, 0.45f});
        trigger.SetIsTrigger(true);
        trigger.SetEnabled(false);  // the area switches it on
        tile._collider = &trigger;
        tile._render = &Box(place, "Tile", {0, 0, 0}, {0.45f, 0.05f, 0.45f}, solid).GetTransform();
        return tile;
    }

    void Start() {
        area->Init(PhaseCallback::Bind(this, &FloorTest::Completed));
        Frames(1);
    }
    void Completed(BuildPhase*) { ++completions; }
    // Counts only the nine places of the area; the stray one is checked on its own.
    int Landed() const {
        int landed = 0;
        for (const FloorTile* tile : places)
            landed += tile->Complete() ? 1 : 0;
        return landed;
    }

    TileArea* area = nullptr;
    std::vector<FloorTile*> places;
    FloorTile* stray = nullptr;
    int completions = 0;
};

TEST_F(FloorTest, TheCursorGrowsInBeforeItFollowsTheFinger) {
    Start();
    EXPECT_EQ(area->Tiles().size(), 9u);  // the place under the inactive child is not part
    EXPECT_TRUE(places[0]->Collider()->Enabled());
    EXPECT_FALSE(places[0]->_render->GetGameObject().ActiveSelf());
    EXPECT_TRUE(places[0]->_shadow->GetGameObject().ActiveInHierarchy());
    EXPECT_LT(cursor->GetTransform().LocalScale().x, 1.0f);
    engine->GetInput().QueuePointerDown({500, 500});
    Frames(1);
    engine->GetInput().QueuePointerMove({500, 700});
    Frames(1);
    // The pointer has already moved 200 pixels, yet the cursor must stay put while it is growing.
    EXPECT_EQ(cursor->GetTransform().Position(), glm::vec3(0.0f));  // not started yet
    Seconds(0.3f);
    EXPECT_EQ(cursor->GetTransform().LocalScale(), glm::vec3(1.0f));
    // A fresh move is needed once the cursor has grown; moving the pointer up the screen carries
    // it forward along z.
    engine->GetInput().QueuePointerMove({500, 800});
    Frames(2);
    EXPECT_GT(cursor->GetTransform().Position().z, 0.1f);
}

TEST_F(FloorTest, ATileFliesFromWhereTheCursorWasAndLandsOnce) {
    Start();
    Seconds(0.35f);
    // The start is 0.05 m off the centre of the place, so a tile that set off from the centre
    // would be told apart from one that set off from the cursor.
    const glm::vec3 from = places[4]->GetTransform().Position() + glm::vec3(0.05f, 0, 0);
    cursor->GetTransform().SetPosition(from);
    Frames(2);
    engine::Transform& tile = *places[4]->_render;
    EXPECT_FALSE(places[4]->Collider()->Enabled());
    EXPECT_TRUE(tile.GetGameObject().ActiveSelf());
    EXPECT_LT(glm::distance(tile.Position(), from), 0.05f);  // it has only just set off
    Seconds(0.5f);
    // Touching the place again while its tile flies does nothing.
    cursor->GetTransform().SetPosition({-3, 0, -3});
    // The cursor has to be seen outside the place, so that coming back counts as a new touch.
    Frames(2);
    cursor->GetTransform().SetPosition(from);
    Frames(2);
    // Over half a second after the first touch the tile is still in the air; the further 0.55 s
    // below must be enough for it to land.
    EXPECT_FALSE(places[4]->Complete());
    Seconds(0.55f);
    EXPECT_TRUE(places[4]->Complete());
    EXPECT_LT(glm::distance(tile.Position(), places[4]->GetTransform().Position()), 1e-4f);
    EXPECT_FALSE(places[4]->_shadow->GetGameObject().ActiveSelf());
    EXPECT_EQ(Landed(), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(FloorTest, TheAreaEndsWhenTheLastOfManyFlyingTilesHasLanded) {
    Start();
    Seconds(0.35f);
    // A fast sweep along the first row launches three tiles from three points at once.
    for (int i = 0; i < 3; ++i) {
        cursor->GetTransform().SetPosition(
            places[static_cast<size_t>(i)]->GetTransform().Position());
        // Two frames on each place let the touch register before the cursor moves on.
        Frames(2);
    }
    for (size_t i = 3; i < places.size(); ++i) {
        cursor->GetTransform().SetPosition(places[i]->GetTransform().Position());
        Frames(2);
    }
    // The last place was touched only two frames ago, so its tile cannot have landed yet.
    EXPECT_LT(Landed(), 9);
    Seconds(1.0f);
    EXPECT_EQ(Landed(), 9);
    EXPECT_EQ(completions, 0);  // the cursor shrinks away first
    // Time for the cursor to shrink to nothing, after which the callback runs.
    Seconds(0.35f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cursor->GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(stray->Complete());
}

TEST_F(FloorTest, TheGuideSweepsEveryPlace) {
    auto& guide = area->GetGameObject().AddComponent<TileAreaGuide>();
    cursor->_sence = 0.01f;
    Start();
    // The guide has up to 30 seconds to finish the area without any help from the test.
    PlayWith(guide, 30.0f, [&] { return completions > 0; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Landed(), 9);
}

}  // namespace
}  // namespace job_test
