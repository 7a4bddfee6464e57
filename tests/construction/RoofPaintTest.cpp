#include <gtest/gtest.h>

#include "construction/kit/HitFeedback.h"
#include "construction/kit/TargetHighlight.h"
#include "construction/roof/ColorPainter.h"
#include "construction/roof/PaintProgress.h"
#include "construction/roof/PaintStrokeFeedback.h"
#include "construction/roof/PaintTexture.h"
#include "construction/roof/PainterRoof.h"
#include "construction/roof/PainterRoofGuide.h"
#include "construction/roof/PainterTextureMouse.h"
#include "construction/roof/PaintingCollision.h"
#include "construction/roof/PalitraManager.h"
#include "construction/roof/RoofToolOverTarget.h"
#include "core/saves/Saves.h"
#include "core/session/Land.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/construction/RoofRig.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectColor.h"

namespace roof_test {
namespace {

// Channels of exactly 0 or 1 come back from a texture unchanged, so red pixels can be matched with
// plain equality.
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// A channel of 0.5 falls between two steps of 1/255, so a pixel painted teal does not read back as
// exactly this value. The tests compare such pixels with a tolerance, or count the colour as read
// back from the texture. Only teal that never went through a pixel is compared directly.
constexpr engine::Color kTeal{0.0f, 0.5f, 0.5f, 1.0f};

// The match is exact, so the colour passed in has to be the one the texture really holds. For a
// colour that gets rounded, read one painted pixel first and count that.
int CountPixels(const engine::Texture& texture, const engine::Color& color) {
    int count = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x)
            count += texture.GetPixel(x, y) == color ? 1 : 0;
    }
    return count;
}

// The loops run over offsets from -radius up to but not including +radius, and a pixel is kept
// when its distance is below the radius. For radius 2 that leaves offsets -1 to 1: the corner is
// 1.41 away, so all 9 pixels count. For radius 3 the corner (2, 2) is 2.83 away and still counts,
// which makes 5 x 5 = 25. At the texture's corner, offsets -2 to 2 clamp to 0 to 2, hence 3 x 3 =
// 9.
TEST(PaintDiscTest, PaintsTheHalfOpenSquareStrictlyInsideTheRadius) {
    struct Case {
        const char* what;
        glm::vec2 uv;
        int radius;
        int painted;  // pixels of the brush colour afterwards
    };
    // On a 32 x 32 texture, (0.5, 0.5) is pixel (16, 16).
    const Case cases[] = {
        {"radius 1: the centre alone", {0.5f, 0.5f}, 1, 1},
        {"radius 2: a plus and its corners inside", {0.5f, 0.5f}, 2, 9},
        {"radius 3", {0.5f, 0.5f}, 3, 25},
        {"radius 0 paints nothing", {0.5f, 0.5f}, 0, 0},
        // At the corner, every pixel beyond the edge lands on the edge pixels.
        {"at the corner, clamped", {0.0f, 0.0f}, 3, 9},
    };
    // Each case gets a new white texture, so the count holds one stamp only.
    for (const Case& c : cases) {
        engine::Texture texture(32, 32, engine::Color(1.0f));
        PaintDisc(texture, c.uv, c.radius, kRed);
        EXPECT_EQ(CountPixels(texture, kRed), c.painted) << c.what;
    }
    engine::Texture texture(32, 32, engine::Color(1.0f));
    PaintDisc(texture, {0.5f, 0.5f}, 3, kRed);
    // With the centre at 16 and radius 3, painted columns run from 14 to 18. Pixel 13 is exactly 3
    // away and stays white, as does 19 on the other side.
    EXPECT_NE(texture.GetPixel(13, 16), kRed) << "at the radius: not strictly inside";
    EXPECT_EQ(texture.GetPixel(14, 16), kRed);
    EXPECT_EQ(texture.GetPixel(18, 18), kRed);
    EXPECT_NE(texture.GetPixel(19, 16), kRed);
    texture.Apply();
    PaintDisc(texture, {0.5f, 0.5f}, 3, kTeal);
    texture.Apply();
    // The rectangle is a corner and a size: from pixel 14, five wide and five high, which is
    // columns and rows 14 to 18. It bounds what was painted and does not grow to the whole
    // texture.
    EXPECT_EQ(texture.ChangedSince(1), (engine::PixelRect{14, 14, 5, 5}));
}

// A plot with a flat 4 x 4 roof under the tool: its renderer's material, its mesh collider
// and paintable surface, a coverage grid of four spheres, and the painting phase with two
// colours.
class RoofPaintTest : public RoofRig {
protected:
    // The phase object is switched off before anything is put on or under it, so the painter, the
    // surface and the coverage grid have all their fields by the time a test turns it on. The
    // roof's own renderer hangs directly under the plot, outside the phase.
    RoofPaintTest() {
        engine::GameObject& plot = engine->CreateObject("Plot");
        land = &plot.AddComponent<Land>();
        land->_id = "7";

        roofLook = &engine->CreateObject("Roof Look", &plot.GetTransform());
        auto& look = roofLook->AddComponent<engine::MeshRenderer>();
        look.SetSharedMesh(engine::PlaneMesh({4.0f, 4.0f}));
        material = std::make_shared<engine::Material>();
        // The material is shared with the fixture, so a test sees through `material` which texture
        // the roof currently wears.
        look.SetSharedMaterial(material);

        engine::GameObject& phaseObject = engine->CreateObject("Roof Paint", &plot.GetTransform());
        phaseObject.SetActive(false);
        painter = &phaseObject.AddComponent<PainterRoof>();
        painter->_cursor = cursor;
        auto& options = phaseObject.AddComponent<ItemSelectAssets>();
        painter->_dataColors._items = {&options.Add<ItemSelectColor>("SELECTED_COLOR", "", kRed),
                                       &options.Add<ItemSelectColor>("SELECTED_COLOR", "", kTeal)};

        engine::GameObject& surfaceObject =
            engine->CreateObject("Surface", &phaseObject.GetTransform());
        // Four units across, the surface covers x from -2 to 2 and z from -5 to -1. The tool's
        // parking place at x 4, z -7 lies outside it, so starting the phase paints nothing.
        surfaceObject.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
        const auto mesh = engine::PlaneMesh({4.0f, 4.0f});
        auto& collider = surfaceObject.AddComponent<engine::MeshCollider>();
        // The texture coordinates must go in with the mesh, because a hit is turned into a pixel
        // through them: 0.5 in the middle, times 64, is pixel 32.
        collider.SetMesh(mesh->Vertices(), mesh->Triangles(), mesh->Uv());
        surface = &surfaceObject.AddComponent<PaintingCollision>();
        surface->_renderer = &look;
        surface->_collider = &collider;
        surface->_sizeTexture = {64, 64};
        // This acts as the brush radius in pixels, so a full stamp covers offsets -3 to 3 without
        // the four corners.
        surface->_scalingDraw = 4;

        engine::GameObject& coverageObject =
            engine->CreateObject("Coverage", &phaseObject.GetTransform());
        coverage = &coverageObject.AddComponent<TriggerDetectorComposite>();
        engine::GameObject& gridObject =
            engine->CreateObject("Grid", &coverageObject.GetTransform());
        gridObject.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
        auto& box = gridObject.AddComponent<engine::BoxCollider>();
        // Around its centre the grid covers x from -1 to 1 and z from -4 to -2. The tool's column
        // is 0.4 wide, so stops at 0.9 from the middle reach over the edge and into the corners.
        box.SetSize({2.0f, 0.1f, 2.0f});
        box.SetIsTrigger(true);
        engine::GameObject& piece = engine->CreateObject("Piece", &gridObject.GetTransform());
        auto& sphere = piece.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(1.0f);
        sphere.SetIsTrigger(true);
        piece.AddComponent<TriggerDetectorPiece>()._collider = &sphere;
        gridObject.AddComponent<TriggerDetector>();
        // The tool starts away from the grid.
        tool->GetTransform().SetPosition({4.0f, 2.0f, -7.0f});
    }

    // The extra frame lets the freshly started components run once, so the surface already has its
    // texture when a test asks for it.
    void StartPainting() {
        painter->Init(completions->Callback());
        Frames(1, kFrame);
    }

    // Stands in for a tap in the colour menu: it emits the event with the option itself as sender,
    // which is how the listener learns the colour. A colour that is not among the two options
    // emits nothing. The cast is not checked because the fixture adds colour options only.
    void Choose(const engine::Color& color) {
        for (ItemSelect* item : painter->_dataColors._items) {
            auto* option = dynamic_cast<ItemSelectColor*>(item);
            if (option->Color() == color) EventManager::EmitEvent("SELECTED_COLOR", *option);
        }
    }

    // Puts the tool in place directly and presses, since the tool casts its ray only while the
    // pointer is down. The height stays at 2 and `at.y` is ignored. The press lands on the same
    // screen point every time, so the relative cursor sees no drag and leaves the tool where it
    // was put.
    void HoldOver(const glm::vec3& at) {
        tool->GetTransform().SetPosition({at.x, 2.0f, at.z});
        engine->GetInput().QueuePointerDown({270.0f, 500.0f});
        Frames(1, kFrame);
    }

    Land* land = nullptr;
    engine::GameObject* roofLook = nullptr;
    std::shared_ptr<engine::Material> material;
    PainterRoof* painter = nullptr;
    PaintingCollision* surface = nullptr;
    TriggerDetectorComposite* coverage = nullptr;
};

TEST_F(RoofPaintTest, StartingItOffersTheColoursAndStartsTheTool) {
    StartPainting();
    EXPECT_EQ(events->Count("PAINTER_ROOF_INIT"), 1);
    EXPECT_EQ(events->Count("SHOW_SELECT_MENU"), 1);
    std::vector<std::string> order;
    // Other events, such as the tool's report on every frame, are heard as well, so the list is
    // narrowed to these two before their order is compared.
    for (const auto& [name, from] : events->heard) {
        if (name == "PAINTER_ROOF_INIT" || name == "SHOW_SELECT_MENU") order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"PAINTER_ROOF_INIT", "SHOW_SELECT_MENU"}));

    // The cursor follows a drag now.
    const glm::vec3 before = tool->GetTransform().Position();
    engine->GetInput().QueuePointerDown({270.0f, 500.0f});
    Frames(1, kFrame);
    // A drag of 100 pixels to the right. Only the direction of the move is checked, not how far
    // the tool goes.
    engine->GetInput().QueuePointerMove({370.0f, 500.0f});
    Frames(1, kFrame);
    EXPECT_GT(tool->GetTransform().Position().x, before.x);
}

TEST_F(RoofPaintTest, TheSurfaceStartsFromTheRoofsColourOrGrey) {
    struct Case {
        const char* what;
        std::shared_ptr<engine::Texture> current;
        engine::Color start;
    };
    const Case cases[] = {
        {"no texture yet", nullptr, PaintingCollision::kNoTextureColor},
        {"a white roof", std::make_shared<engine::Texture>(2, 2, engine::Color(1.0f)),
         engine::Color(1.0f)},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because the component replaces the shared material's texture and
        // the next case would otherwise start from the previous one's result.
        material->SetMainTexture(c.current);
        engine::GameObject& object = engine->CreateObject(c.what);
        auto& fresh = object.AddComponent<PaintingCollision>();
        fresh._renderer = roofLook->GetComponent<engine::MeshRenderer>();
        // Deliberately unlike the 2 x 2 roof texture, and not square: the new texture takes its
        // size from here and only its colour from the old one.
        fresh._sizeTexture = {8, 4};
        Frames(1, kFrame);
        ASSERT_NE(fresh.Texture(), nullptr) << c.what;
        EXPECT_EQ(material->MainTexture(), fresh.Texture()) << c.what;
        EXPECT_EQ(fresh.Texture()->Width(), 8);
        EXPECT_FALSE(fresh.Texture()->HasMipmaps());
        EXPECT_EQ(fresh.Texture()->Wrap(), engine::TextureWrap::Clamp);
        const engine::Color start = fresh.Texture()->GetPixel(3, 2);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(start[channel], c.start[channel], 1.0f / 255.0f) << c.what;
        // The test never sets a layer, so the component must have done it. Without it the tool's
        // ray, which looks at the roof layer only, would pass through the surface.
        EXPECT_EQ(object.Layer(), kRoofLayer);
        engine->Destroy(object);
    }
}

TEST_F(RoofPaintTest, TheToolPaintsTheChosenColourWhereItsRayMeetsThisSurface) {
    StartPainting();
    Choose(kTeal);
    EXPECT_EQ(surface->BrushColor(), kTeal);
    HoldOver({0.0f, 0.0f, -3.0f});  // the middle of the surface: pixel (32, 32)
    const engine::Texture& paint = *surface->Texture();
    // Offset -3 lies inside the radius of 4 and offset +4 does not, so these two checks mark both
    // edges of the stamp.
    EXPECT_EQ(paint.GetPixel(32, 32), paint.GetPixel(29, 32));
    EXPECT_NE(paint.GetPixel(36, 32), paint.GetPixel(32, 32));
    const engine::Color teal = paint.GetPixel(32, 32);
    EXPECT_NEAR(teal.g, 0.5f, 1.0f / 255.0f);
    const int painted = CountPixels(paint, teal);
    // Offsets -3 to 3 give 7 x 7 = 49 pixels. The four corners are 4.24 away, more than the
    // radius, which leaves 45.
    EXPECT_EQ(painted, 45);  // the disc of radius 4

    // Lifted, the last hit stays, and the same spot is painted again each frame.
    const std::uint64_t version = paint.Version();
    engine->GetInput().QueuePointerUp({270.0f, 500.0f});
    Frames(2, kFrame);
    // One new version for each of the two frames, while the count of teal pixels stays the same.
    EXPECT_EQ(paint.Version(), version + 2);
    EXPECT_EQ(CountPixels(paint, teal), painted);
}

// The marker at z -3.5 limits painting: a hit at -3 is past it, a hit at -4.5 is not. An unchanged
// version shows that the texture was not even applied again, which a count of red pixels alone
// could not tell. The last hold proves that the setup can paint at all.
TEST_F(RoofPaintTest, BeyondTheMarkerOrOffTheSurfaceNothingIsPainted) {
    engine::GameObject& marker = engine->CreateObject("Max YZ");
    marker.GetTransform().SetPosition({0.0f, 0.0f, -3.5f});
    surface->_pointMaxYZ = &marker.GetTransform();
    StartPainting();
    Choose(kRed);
    const std::uint64_t version = surface->Texture()->Version();
    HoldOver({0.0f, 0.0f, -3.0f});  // beyond the marker along its z
    HoldOver({8.0f, 0.0f, -3.0f});  // off the surface
    EXPECT_EQ(surface->Texture()->Version(), version);
    EXPECT_EQ(CountPixels(*surface->Texture(), kRed), 0);
    HoldOver({0.0f, 0.0f, -4.5f});
    EXPECT_GT(CountPixels(*surface->Texture(), kRed), 0);
}

TEST_F(RoofPaintTest, CoverageFillsTheWholeRoofSavesItsColourAndEndsAfterThePopup) {
    StartPainting();
    Choose(kRed);
    EXPECT_EQ(land->LoadColorRoof(), engine::Color(1.0f)) << "white while nothing is stored";
    // The first of four stops, one near each corner of the grid. One corner must not be enough to
    // finish the roof.
    HoldOver({-0.9f, 0.0f, -4.0f});
    EXPECT_EQ(events->Count("ROOF_PAINT_COMPLETE"), 0);
    // Over the whole grid the tool touches every sphere.
    for (const glm::vec3 at :
         {glm::vec3(-0.9f, 0, -2.0f), glm::vec3(0.9f, 0, -2.0f), glm::vec3(0.9f, 0, -4.0f)})
        HoldOver(at);
    EXPECT_EQ(events->Count("ROOF_PAINT_COMPLETE"), 1);
    // The brush only passed over parts of the surface, so all 4096 pixels being red comes from the
    // fill at completion.
    EXPECT_EQ(CountPixels(*surface->Texture(), kRed), 64 * 64) << "even where never painted";
    EXPECT_EQ(land->LoadColorRoof(), kRed);
    // Colour and texture are final at once, but the phase itself ends only after a delay, which
    // 1.3 seconds covers.
    EXPECT_EQ(completions->count, 0);
    Seconds(1.3f);
    EXPECT_EQ(completions->count, 1);

    // Another plot's report later ends nothing again.
    EventManager::EmitEvent("ROOF_PAINT_COMPLETE", *coverage);
    Seconds(1.3f);
    EXPECT_EQ(completions->count, 1);
}

TEST_F(RoofPaintTest, AForcedSurfaceTurnsBlueAndRemovesItselfOnItsFirstFrame) {
    // A handle, unlike the plain pointer, can be asked whether its object still exists. After
    // these frames `surface` points to a removed component and must not be used.
    const engine::Handle<PaintingCollision> forced = surface->HandleOf<PaintingCollision>();
    surface->ForceEnable();
    // Turned on directly instead of through Init, after ForceEnable, so the surface is already
    // forced when it first runs.
    painter->GetGameObject().SetActive(true);
    Frames(2, kFrame);
    EXPECT_FALSE(forced);
    EXPECT_EQ(material->MainTexture(), nullptr) << "it never dressed the roof";
}

// The component finds its plot through its parents, so the object is created under the plot. The
// case without a stored colour has to come first, as saving teal affects everything after it. The
// original grey of 0.2 differs from both expected colours, so an untouched texture cannot pass.
TEST_F(RoofPaintTest, ARestoredRoofTakesItsPlotsStoredColour) {
    struct Case {
        const char* what;
        bool stored;
        engine::Color expected;
    };
    const Case cases[] = {
        {"nothing stored: white", false, engine::Color(1.0f)},
        {"stored colour", true, kTeal},
    };
    for (const Case& c : cases) {
        if (c.stored) land->SaveColorRoof(kTeal);
        auto original = std::make_shared<engine::Texture>(16, 8, engine::Color(0.2f));
        material->SetMainTexture(original);
        auto& painterObject = engine->CreateObject(c.what, &land->GetTransform());
        auto& look = painterObject.AddComponent<engine::MeshRenderer>();
        look.SetSharedMaterial(material);
        painterObject.AddComponent<ColorPainter>();
        Frames(1, kFrame);
        const auto restored = material->MainTexture();
        ASSERT_NE(restored, original) << c.what;
        EXPECT_EQ(restored->Width(), 16);
        EXPECT_EQ(restored->Height(), 8);
        // Two distant pixels agree, as they should after an even fill, and the size is that of the
        // texture replaced.
        EXPECT_EQ(restored->GetPixel(5, 5), restored->GetPixel(0, 0));
        EXPECT_NEAR(restored->GetPixel(5, 5).g, c.expected.g, 1.0f / 255.0f) << c.what;
        engine->Destroy(painterObject);
    }
    // Outside a plot, or without a texture, nothing changes.
    auto original = std::make_shared<engine::Texture>(16, 8, engine::Color(0.2f));
    material->SetMainTexture(original);
    // It has no parent and so no plot, although a colour is stored on the fixture's plot by now.
    auto& stray = engine->CreateObject("Stray");
    stray.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    stray.AddComponent<ColorPainter>();
    Frames(1, kFrame);
    EXPECT_EQ(material->MainTexture(), original);
}

TEST_F(RoofPaintTest, TheGuideWaitsForTheColourThenRubsUntilCovered) {
    auto& guide = painter->GetGameObject().AddComponent<PainterRoofGuide>();
    guide._cursor = cursor;
    guide._coverage = coverage;
    StartPainting();
    // The guide is asked directly and no engine frames run in between, so only the missing colour
    // keeps it waiting.
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(guide.NextFingerTarget(kFrame).action, FingerTarget::Action::Wait);
    Choose(kTeal);
    // From here only the guide's finger moves the tool. The wait ends at the coverage report, not
    // at the later end of the phase.
    EXPECT_TRUE(PlayGuide(
        guide, [this] { return events->Count("ROOF_PAINT_COMPLETE") == 1; }, 10.0f));
    EXPECT_EQ(land->LoadColorRoof(), kTeal);
}

TEST_F(RoofPaintTest, ProgressFillsWithCoverageAndOnlyNewCoverIsAnswered) {
    auto& progress = painter->GetGameObject().AddComponent<PaintProgress>();
    progress._coverage = coverage;
    auto& stroke = painter->GetGameObject().AddComponent<PaintStrokeFeedback>();
    stroke._coverage = coverage;
    stroke._tool = tool;
    stroke._feedback = &painter->GetGameObject().AddComponent<HitFeedback>();
    stroke._feedback->_popScale = 0.0f;
    auto& burst = engine->CreateObject("Burst").AddComponent<engine::ParticleEmitter>();
    burst.Main().maxParticles = 64;
    burst.Main().startLifetime = 5.0f;
    stroke._feedback->_burst = &burst;
    auto& look = tool->GetGameObject().AddComponent<RoofToolOverTarget>();
    look._tool = tool;
    look._highlight = &tool->GetGameObject().AddComponent<TargetHighlight>();

    StartPainting();
    Choose(kRed);
    EXPECT_EQ(progress.CurrentJobProgress().Filled(), 0.0f);
    EXPECT_EQ(burst.ParticleCount(), 0);
    // The grid's four spots, one after another: each new one answered and counted.
    int sparks = 0;
    float filled = 0.0f;
    for (const glm::vec2 spot :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        HoldOver({spot.x, 0.0f, -3.0f + spot.y});
        Seconds(0.2f);
        EXPECT_GT(progress.CurrentJobProgress().Filled(), filled);
        filled = progress.CurrentJobProgress().Filled();
        EXPECT_GT(burst.ParticleCount(), sparks);
        sparks = burst.ParticleCount();
        EXPECT_TRUE(look._highlight->OverTarget());
    }
    EXPECT_EQ(filled, 1.0f);
    Seconds(1.0f);  // rubbing on over painted roof
    EXPECT_EQ(burst.ParticleCount(), sparks);
    engine->GetInput().QueuePointerUp({270.0f, 500.0f});
    Frames(1, kFrame);
    EXPECT_FALSE(look._highlight->OverTarget());
}

TEST_F(RoofPaintTest, ThePaletteDressesTheMaterialInTheStoredChoiceWrappingAround) {
    auto& palette = engine->CreateObject("Palette").AddComponent<PalitraManager>();
    palette._obstacleMaterial = material;
    for (int i = 0; i < 3; ++i)
        palette._textures.push_back(std::make_shared<engine::Texture>(1, 1));
    auto& choice = MyUtilites::Saves::Saves::SelectPalitraTexture();
    // Stored before the palette's first frame, so this checks the choice it starts with. With
    // three textures, 4 wraps to 4 - 3 = 1.
    choice.SetValue(4);
    Frames(1, kFrame);
    EXPECT_EQ(material->MainTexture(), palette._textures[1]);
    // No frame runs between the change and the check: the palette reacts to the value changing and
    // does not poll it.
    choice.SetValue(2);
    EXPECT_EQ(material->MainTexture(), palette._textures[2]);
    // Negative choices count from the end: -1 + 3 = 2. The C++ remainder of -1 by 3 is -1, which
    // would not be a valid index.
    choice.SetValue(-1);
    EXPECT_EQ(material->MainTexture(), palette._textures[2]);
    // Destroyed at once and not at the end of a frame, so the subscription is already gone when
    // the value changes on the next line.
    engine->DestroyImmediate(palette.GetGameObject());
    choice.SetValue(0);
    EXPECT_EQ(material->MainTexture(), palette._textures[2]) << "no longer listening";
}

TEST_F(RoofPaintTest, APointerPainterPaintsWhereTheFingerTouchesIt) {
    auto& board = engine->CreateObject("Board");
    const auto mesh = engine::PlaneMesh({4.0f, 4.0f});
    auto& look = board.AddComponent<engine::MeshRenderer>();
    look.SetSharedMesh(mesh);
    look.SetSharedMaterial(material);
    board.AddComponent<engine::MeshCollider>().SetMesh(mesh->Vertices(), mesh->Triangles(),
                                                       mesh->Uv());
    auto& mouse = board.AddComponent<PainterTextureMouse>();
    mouse._sizeTexture = {32, 32};
    mouse._scalingDraw = 2;
    mouse._color = kTeal;
    Frames(1, kFrame);
    ASSERT_NE(mouse.Texture(), nullptr);
    EXPECT_EQ(material->MainTexture(), nullptr) << "it paints its own copy of the material";
    const engine::Camera* camera = engine->Cameras().MainCamera();
    // The board's centre is the world origin. Projecting it through the camera gives the screen
    // point whose hit should have texture coordinates near 0.5.
    const glm::vec2 middle(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
    engine->GetInput().QueuePointerDown(middle);
    Frames(1, kFrame);
    EXPECT_NEAR(mouse.LastMaxUV().x, 0.5f, 0.02f);
    // Radius 2 gives 9 pixels. The tolerance of 0.02 is 0.64 of a pixel, so the stamp may be
    // centred on 15 or 16, and pixel (16, 16) is inside it either way.
    EXPECT_EQ(CountPixels(*mouse.Texture(), mouse.Texture()->GetPixel(16, 16)), 9);
    mouse.SetPixel();
    // Cut down to whole pixels: 0.49 x 32 = 15.68 gives 15. SetPixel then marks that one pixel
    // red, whatever the brush colour is.
    const glm::ivec2 under(mouse.LastMaxUV() * 32.0f);
    EXPECT_EQ(mouse.Texture()->GetPixel(under.x, under.y), kRed);
    EXPECT_EQ(CountPixels(*mouse.Texture(), kRed), 1);
}

}  // namespace
}  // namespace roof_test
