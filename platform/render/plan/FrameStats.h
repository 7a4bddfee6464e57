#pragma once

namespace render {

// What a frame costs: every draw call (sky, shadow map, meshes, particles) and the
// triangles they draw, with the shadow map's share of each; the mesh renderers drawn and
// those culled, and the particles drawn.
struct FrameStats {
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    long triangles = 0;
    long shadowTriangles = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;
    int particlesDrawn = 0;
};

}  // namespace render
