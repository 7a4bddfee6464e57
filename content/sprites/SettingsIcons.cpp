/*
 * Draws the settings icons as white layers, with orange ones on top where something should look
 * cut out. Nothing is really removed there, so the orange has to match the button behind. The
 * sound and vibration builders take a flag and draw a shared body first, then the part that tells
 * on from off.
 */
#include "content/sprites/SettingsIcons.h"

#include <numbers>

namespace content::sprites {
namespace {

using engine::Color;
using engine::VectorPicture;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The buttons' orange, for what is cut out of the white.
constexpr Color kButton{1.0f, 0.62f, 0.16f, 1.0f};
constexpr float kPi = std::numbers::pi_v<float>;

VectorPicture Gear() {
    VectorPicture picture;
    const auto wheel = picture.AddShapes({engine::Circle({0.0f, 0.0f}, 0.52f)});
    picture.AddLayer(wheel, kWhite);
    // Eight teeth at steps of 45 degrees. Each is centred 0.6 out and reaches in to 0.6 - 0.16 =
    // 0.44, inside the wheel's 0.52, so no gap shows between them.
    for (int tooth = 0; tooth < 8; ++tooth) {
        picture.AddLayer(
            picture.AddShapes({engine::Turned(engine::Box({0.0f, 0.6f}, {0.13f, 0.16f}, 0.04f),
                                              kPi / 4.0f * static_cast<float>(tooth))}),
            kWhite);
    }
    picture.AddLayer(picture.AddShapes({engine::Circle({0.0f, 0.0f}, 0.22f)}), kButton);
    return picture;
}

// A loudspeaker facing right, and with sound on the waves it sends out, with it off a cross.
VectorPicture Speaker(bool on) {
    VectorPicture picture;
    picture.AddLayer(picture.AddShapes(
                         {engine::Box({-0.42f, 0.0f}, {0.16f, 0.2f}, 0.04f),
                          engine::Triangle({-0.5f, 0.0f}, {0.06f, 0.52f}, {0.06f, -0.52f}, 0.05f)}),
                     kWhite);
    // With sound on, the cut comes last in its range and trims both rings; the quarter turn stands
    // its level edge upright.
    if (on) {
        // Two arcs: rings cut to what lies right of the speaker.
        picture.AddLayer(picture.AddShapes({engine::Ring({0.02f, 0.0f}, 0.34f, 0.06f),
                                            engine::Ring({0.02f, 0.0f}, 0.6f, 0.06f),
                                            engine::Cutting(engine::Turned(
                                                engine::HalfPlane(0.16f, true), kPi / 2.0f))}),
                         kWhite);
    } else {
        picture.AddLayer(
            picture.AddShapes({engine::Capsule({0.28f, -0.24f}, {0.7f, 0.24f}, 0.07f),
                               engine::Capsule({0.28f, 0.24f}, {0.7f, -0.24f}, 0.07f)}),
            kWhite);
    }
    return picture;
}

// A phone, shaking when vibration is on, struck through when it is off.
VectorPicture Phone(bool on) {
    VectorPicture picture;
    picture.AddLayer(picture.AddShapes({engine::Box({0.0f, 0.0f}, {0.27f, 0.5f}, 0.1f)}), kWhite);
    // Set 0.03 above the middle, so the body's lower margin, 0.17, is wider than the upper one,
    // 0.11.
    picture.AddLayer(picture.AddShapes({engine::Box({0.0f, 0.03f}, {0.18f, 0.36f}, 0.04f)}),
                     kButton);
    if (on) {
        picture.AddLayer(
            picture.AddShapes(
                {engine::Mirrored(engine::Capsule({0.44f, -0.24f}, {0.44f, 0.24f}, 0.05f)),
                 engine::Mirrored(engine::Capsule({0.62f, -0.13f}, {0.62f, 0.13f}, 0.05f))}),
            kWhite);
    } else {
        const auto slash =
            picture.AddShapes({engine::Capsule({-0.6f, -0.6f}, {0.6f, 0.6f}, 0.06f)});
        picture.AddLayer(slash, kButton, 0.06f);
        picture.AddLayer(slash, kWhite);
    }
    return picture;
}

}  // namespace

void AddSettingsIcons(engine::PictureLibrary& pictures) {
    pictures.Add("icon_gear", Gear());
    pictures.Add("icon_sound_off", Speaker(false));
    pictures.Add("icon_sound_on", Speaker(true));
    pictures.Add("icon_vibro_off", Phone(false));
    pictures.Add("icon_vibro_on", Phone(true));
}

}  // namespace content::sprites
