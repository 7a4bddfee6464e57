#pragma once

namespace render {

// What the last frame cost: every draw call (sky, shadow map, meshes, particles), the mesh
// renderers drawn and those culled, and the particles drawn.
struct FrameStats {
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;
    int particlesDrawn = 0;
};

}  // namespace render
