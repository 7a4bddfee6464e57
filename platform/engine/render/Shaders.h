#pragma once

#include <string_view>

namespace engine {

// The shaders a material can name, and the values each reads. Content picks them by these
// names; whatever draws the render world implements them. A value is looked up on the
// renderer, then its material, then the globals (MeshRenderer::FindValue); an absent value
// reads as the default given here.
namespace shaders {

// Lit by the sun, with soft shadows. "_Color" (white) times "_MainTex" (none: white) times
// the mesh's vertex colours.
inline constexpr std::string_view kStandard = "Standard";

// "Standard" drawn see-through ("_Color" alpha), for ghosts of parts yet to be placed;
// materials using it sit in a transparent render queue.
inline constexpr std::string_view kGhost = "Ghost";

// A water body. Vertices above the mesh's origin (object-space y > 0) are lifted to the
// object-space height "High" (the mesh's own height when absent), and the surface ripples
// with amplitude "Boiling" (0: still, 1: agitated) on the clock "Time" (seconds). With a
// value "_High", fragments above that world height are not drawn (water inside a tilting
// bucket keeps level). Translucent "_Color".
inline constexpr std::string_view kWater = "Water";

// A heap of cement or mortar: lit "_Color" whose surface heaves with amplitude
// "_BoilingCement" (0..1) on the clock "TimeCement" (seconds).
inline constexpr std::string_view kMortar = "Mortar";

// Not lit: "_Color" times "_MainTex" times vertex colours (sky, markers, decals).
inline constexpr std::string_view kUnlit = "Unlit";

}  // namespace shaders
}  // namespace engine
