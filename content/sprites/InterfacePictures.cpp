#include "content/sprites/InterfacePictures.h"

#include <numbers>

namespace content::sprites {
namespace {

using engine::Color;
using engine::VectorPicture;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTickGreen{0.22f, 0.75f, 0.3f, 1.0f};
constexpr Color kAdRed{0.96f, 0.3f, 0.36f, 1.0f};
constexpr Color kSwatchRim{0.72f, 0.72f, 0.72f, 1.0f};
// A face: a warm yellow with an orange rim, a soft shine at the top left.
constexpr Color kFaceRim{0.93f, 0.52f, 0.08f, 1.0f};
constexpr Color kFaceYellow{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kFaceShine{1.0f, 0.92f, 0.55f, 0.6f};
constexpr Color kGlasses{0.1f, 0.1f, 0.16f, 1.0f};
constexpr Color kGlassesShine{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color kMouth{0.45f, 0.16f, 0.1f, 1.0f};
constexpr Color kHappyInk{0.32f, 0.16f, 0.08f, 1.0f};
constexpr Color kCheek{1.0f, 0.5f, 0.45f, 0.5f};
constexpr Color kCuffDark{0.15f, 0.3f, 0.7f, 1.0f};
constexpr Color kCuff{0.26f, 0.52f, 0.95f, 1.0f};
// The hint's hand: a white glove with a dark outline, readable on any panel.
constexpr Color kGloveRim{0.16f, 0.19f, 0.27f, 1.0f};

// Tools lie along the diagonal, handle at the top right: drawn upright, turned this much.
constexpr float kToolTurn = std::numbers::pi_v<float> / 4.0f;

// A tool's metal and its handle, each a fill inside a darker rim.
struct ToolColors {
    // The palettes below fill these four by position, and all are of one type, so a new order here
    // would swap colours without an error.
    Color metal;
    Color metalRim;
    Color handle;
    Color handleRim;
};
constexpr ToolColors kSteelTrowel{{0.8f, 0.83f, 0.88f, 1.0f},
                                  {0.42f, 0.47f, 0.55f, 1.0f},
                                  {0.62f, 0.36f, 0.18f, 1.0f},
                                  {0.38f, 0.2f, 0.1f, 1.0f}};
constexpr ToolColors kGoldTrowel{{1.0f, 0.8f, 0.24f, 1.0f},
                                 {0.72f, 0.46f, 0.06f, 1.0f},
                                 {0.55f, 0.12f, 0.16f, 1.0f},
                                 {0.32f, 0.06f, 0.08f, 1.0f}};
constexpr ToolColors kSteelScrewdriver{{0.8f, 0.83f, 0.88f, 1.0f},
                                       {0.42f, 0.47f, 0.55f, 1.0f},
                                       {0.9f, 0.24f, 0.2f, 1.0f},
                                       {0.55f, 0.1f, 0.08f, 1.0f}};
constexpr ToolColors kGoldScrewdriver{{1.0f, 0.88f, 0.5f, 1.0f},
                                      {0.72f, 0.5f, 0.12f, 1.0f},
                                      {1.0f, 0.78f, 0.2f, 1.0f},
                                      {0.72f, 0.46f, 0.06f, 1.0f}};

// The two strokes have no thickness of their own: the layers' 0.24 and 0.13 give it, which leaves
// a white edge 0.11 wide around the green.
VectorPicture Tick() {
    VectorPicture picture;
    const auto stroke = picture.AddShapes({engine::Capsule({-0.6f, 0.02f}, {-0.18f, -0.4f}, 0.0f),
                                           engine::Capsule({-0.18f, -0.4f}, {0.62f, 0.46f}, 0.0f)});
    picture.AddLayer(stroke, kWhite, 0.24f);
    picture.AddLayer(stroke, kTickGreen, 0.13f);
    return picture;
}

VectorPicture Cross() {
    VectorPicture picture;
    picture.AddLayer(picture.AddShapes({engine::Capsule({-0.55f, -0.55f}, {0.55f, 0.55f}, 0.0f),
                                        engine::Capsule({-0.55f, 0.55f}, {0.55f, -0.55f}, 0.0f)}),
                     kWhite, 0.14f);
    return picture;
}

// A red badge with a white rim over the image's whole rectangle, a white play sign on it.
VectorPicture AdBadge() {
    VectorPicture picture;
    const auto body = picture.AddShapes({engine::Frame(0.45f)});
    picture.AddLayer(body, kWhite);
    // Pulled in by 0.1, the width of the white rim left showing.
    picture.AddLayer(body, kAdRed, -0.1f);
    picture.AddLayer(picture.AddShapes({engine::Triangle({-0.22f, 0.36f}, {-0.22f, -0.36f},
                                                         {0.4f, 0.0f}, 0.06f)}),
                     kWhite);
    return picture;
}

// A colour disc in a white rim with a grey edge; the disc takes the name's own colour.
VectorPicture Swatch() {
    VectorPicture picture;
    const auto rim = picture.AddShapes({engine::Circle({0.0f, 0.0f}, 0.95f)});
    picture.AddLayer(rim, kSwatchRim);
    // White ends at 0.95 - 0.04 = 0.91, and the disc at 0.76 leaves a white ring 0.15 wide inside
    // the grey edge.
    picture.AddLayer(rim, kWhite, -0.04f);
    picture.AddOwnColorLayer(picture.AddShapes({engine::Circle({0.0f, 0.0f}, 0.76f)}));
    return picture;
}

// The base of the two round smiles, which take this picture and add their features over it, so a
// change here shows in both. The yellow reaches 0.94 - 0.07 = 0.87.
VectorPicture Face() {
    VectorPicture picture;
    const auto head = picture.AddShapes({engine::Circle({0.0f, 0.0f}, 0.94f)});
    picture.AddLayer(head, kFaceRim);
    picture.AddLayer(head, kFaceYellow, -0.07f);
    picture.AddLayer(picture.AddShapes({engine::Circle({-0.34f, 0.46f}, 0.16f)}), kFaceShine);
    return picture;
}

VectorPicture SmileCool() {
    VectorPicture picture = Face();
    // The bridge ends at x 0.12, inside the lens, which starts at 0.36 - 0.3 = 0.06, and the side
    // arms start at 0.62, inside its outer edge at 0.66, so the parts join into one shape.
    picture.AddLayer(
        picture.AddShapes(
            {engine::Mirrored(engine::Box({0.36f, 0.16f}, {0.3f, 0.18f}, 0.1f)),
             engine::Capsule({-0.12f, 0.25f}, {0.12f, 0.25f}, 0.05f),
             engine::Mirrored(engine::Capsule({0.62f, 0.25f}, {0.84f, 0.32f}, 0.04f))}),
        kGlasses);
    picture.AddLayer(
        picture.AddShapes({engine::Mirrored(engine::Capsule({0.2f, 0.2f}, {0.3f, 0.28f}, 0.03f))}),
        kGlassesShine);
    // The grin is the lower half of an ellipse; its teeth are a band of it, 0.04 inside,
    // down to 0.36 below the centre.
    const auto grin = picture.AddShapes({engine::Ellipse({0.0f, -0.22f}, {0.5f, 0.42f}),
                                         engine::Cutting(engine::HalfPlane(-0.22f, false)),
                                         engine::Cutting(engine::HalfPlane(-0.36f - 0.04f, true))});
    // Only the first two shapes, so the mouth fills the whole half ellipse; the last cut is for
    // the teeth.
    picture.AddLayer({grin.first, 2}, kMouth);
    // Moving in by 0.04 shifts the cuts as well: the teeth run from -0.22 - 0.04 = -0.26 down to
    // -0.4 + 0.04 = -0.36.
    picture.AddLayer(grin, kWhite, -0.04f);
    return picture;
}

VectorPicture SmileHappy() {
    VectorPicture picture = Face();
    picture.AddLayer(
        picture.AddShapes({engine::Mirrored(engine::Ellipse({0.32f, 0.2f}, {0.1f, 0.15f}))}),
        kHappyInk);
    picture.AddLayer(picture.AddShapes({engine::Mirrored(engine::Circle({0.56f, -0.12f}, 0.13f))}),
                     kCheek);
    // The smile is the part of a ring below y -0.1. Its ends lie near x 0.51 on either side, over
    // the cheeks, so it is drawn after them.
    picture.AddLayer(picture.AddShapes({engine::Ring({0.0f, 0.12f}, 0.56f, 0.065f),
                                        engine::Cutting(engine::HalfPlane(-0.1f, false))}),
                     kHappyInk);
    return picture;
}

VectorPicture SmileThumbsUp() {
    VectorPicture picture;
    const auto cuff = picture.AddShapes({engine::Box({-0.62f, -0.3f}, {0.18f, 0.48f}, 0.07f)});
    picture.AddLayer(cuff, kCuffDark, 0.04f);
    picture.AddLayer(cuff, kCuff, -0.02f);
    // Fist and thumb share one range, so the rim goes round both together and no line shows where
    // they meet.
    const auto hand = picture.AddShapes({engine::Box({0.12f, -0.3f}, {0.42f, 0.44f}, 0.2f),
                                         engine::Capsule({-0.1f, -0.02f}, {0.06f, 0.7f}, 0.2f)});
    picture.AddLayer(hand, kFaceRim, 0.06f);
    picture.AddLayer(hand, kFaceYellow);
    picture.AddLayer(picture.AddShapes({engine::Capsule({0.22f, -0.14f}, {0.44f, -0.14f}, 0.03f),
                                        engine::Capsule({0.22f, -0.36f}, {0.44f, -0.36f}, 0.03f),
                                        engine::Capsule({0.22f, -0.58f}, {0.44f, -0.58f}, 0.03f)}),
                     kFaceRim);
    return picture;
}

VectorPicture Trowel(const ToolColors& colors) {
    using engine::Turned;
    // Laid out upright, the tip lies 1.15 from the centre, which after the turn is about 0.81
    // along each axis.
    VectorPicture picture;
    // The neck first, so that the plate alone is the range's tail.
    const auto blade = picture.AddShapes(
        {Turned(engine::Capsule({0.0f, -0.15f}, {0.0f, 0.32f}, 0.05f), kToolTurn),
         Turned(engine::Triangle({0.0f, -1.15f}, {-0.42f, -0.1f}, {0.42f, -0.1f}, 0.05f),
                kToolTurn)});
    // The rim layer takes neck and plate, the fill below it the plate alone, so the neck stays in
    // the dark metal.
    picture.AddLayer(blade, colors.metalRim, 0.04f);
    picture.AddLayer({blade.first + 1, 1}, colors.metal, -0.02f);
    picture.AddLayer(picture.AddShapes({Turned(
                         engine::Capsule({-0.12f, -0.3f}, {-0.02f, -0.8f}, 0.03f), kToolTurn)}),
                     {1.0f, 1.0f, 1.0f, 0.45f});
    // Drawn after the blade to cover the end of the neck: with its radius the grip starts at 0.42
    // - 0.14 = 0.28, below the neck's 0.32.
    const auto grip = picture.AddShapes(
        {Turned(engine::Capsule({0.0f, 0.42f}, {0.0f, 1.04f}, 0.14f), kToolTurn)});
    picture.AddLayer(grip, colors.handleRim, 0.04f);
    picture.AddLayer(grip, colors.handle, -0.02f);
    return picture;
}

VectorPicture Screwdriver(const ToolColors& colors) {
    using engine::Turned;
    VectorPicture picture;
    // The rod runs up to 0.1 + 0.06 = 0.16, past the grip's lower end at 0.62 - 0.5 = 0.12, and
    // the grip drawn later hides the join.
    const auto rod =
        picture.AddShapes({Turned(engine::Capsule({0.0f, -1.1f}, {0.0f, 0.1f}, 0.06f), kToolTurn)});
    picture.AddLayer(rod, colors.metalRim, 0.035f);
    picture.AddLayer(rod, colors.metal, -0.015f);
    const auto grip =
        picture.AddShapes({Turned(engine::Box({0.0f, 0.62f}, {0.2f, 0.5f}, 0.16f), kToolTurn)});
    picture.AddLayer(grip, colors.handleRim, 0.04f);
    picture.AddLayer(grip, colors.handle, -0.02f);
    Color groove = colors.handleRim;
    groove.a = 0.8f;
    // Mirrored first and turned after, so the two grooves lie either side of the tool's own axis.
    // The other order would mirror them across the picture's.
    picture.AddLayer(
        picture.AddShapes({Turned(
            engine::Mirrored(engine::Capsule({0.08f, 0.3f}, {0.08f, 0.95f}, 0.022f)), kToolTurn)}),
        groove);
    return picture;
}

// A hand pointing up, the tip of its finger at the top middle of the picture.
VectorPicture HintHand() {
    VectorPicture picture;
    const auto hand = picture.AddShapes({engine::Capsule({0.0f, -0.1f}, {0.0f, 0.82f}, 0.15f),
                                         engine::Box({0.16f, -0.32f}, {0.36f, 0.34f}, 0.22f),
                                         engine::Capsule({-0.34f, -0.2f}, {-0.5f, 0.08f}, 0.11f)});
    picture.AddLayer(hand, kGloveRim, 0.07f);
    picture.AddLayer(hand, kWhite);
    picture.AddLayer(picture.AddShapes({engine::Capsule({0.2f, -0.1f}, {0.2f, -0.2f}, 0.025f),
                                        engine::Capsule({0.38f, -0.1f}, {0.38f, -0.2f}, 0.025f)}),
                     kGloveRim);
    const auto cuff = picture.AddShapes({engine::Box({0.16f, -0.82f}, {0.3f, 0.14f}, 0.06f)});
    picture.AddLayer(cuff, kCuffDark, 0.05f);
    picture.AddLayer(cuff, kCuff, -0.02f);
    return picture;
}

// The ring that spreads from where the hint's hand taps.
VectorPicture HintRing() {
    VectorPicture picture;
    picture.AddLayer(picture.AddShapes({engine::Ring({0.0f, 0.0f}, 0.85f, 0.1f)}), kWhite);
    return picture;
}

}  // namespace

void AddInterfacePictures(engine::PictureLibrary& pictures) {
    pictures.Add("tick", Tick());
    pictures.Add("cross", Cross());
    pictures.Add("ad_badge", AdBadge());
    pictures.Add("swatch", Swatch());
    pictures.Add("smile_cool", SmileCool());
    pictures.Add("smile_thumbsup", SmileThumbsUp());
    pictures.Add("smile_happy", SmileHappy());
    pictures.Add("hint_hand", HintHand());
    pictures.Add("hint_ring", HintRing());
    pictures.Add("icon_trowel", Trowel(kSteelTrowel));
    pictures.Add("icon_trowel_gold", Trowel(kGoldTrowel));
    pictures.Add("icon_screwdriver", Screwdriver(kSteelScrewdriver));
    pictures.Add("icon_screwdriver_gold", Screwdriver(kGoldScrewdriver));
}

}  // namespace content::sprites
