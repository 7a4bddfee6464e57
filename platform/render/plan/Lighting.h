#pragma once

#include <glm/glm.hpp>

namespace render {

// The look of the world: a warm sun, a soft sky and ground ambient, a sky gradient and a
// gentle fog towards the horizon colour. Colours are in display (sRGB) values.
struct Lighting {
    glm::vec3 towardsSun = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.4f));
    glm::vec3 sunColor{1.0f, 0.93f, 0.8f};
    float sunIntensity = 1.05f;
    glm::vec3 skyAmbient{0.62f, 0.72f, 0.86f};
    glm::vec3 groundAmbient{0.5f, 0.46f, 0.4f};
    glm::vec3 zenith{0.36f, 0.6f, 0.92f};
    glm::vec3 horizon{0.78f, 0.89f, 0.98f};
    // World distances from the camera where the fog begins and where it hides everything.
    float fogStart = 40.0f;
    float fogEnd = 160.0f;
    // How far from the camera shadows reach; the shadow map covers just that much.
    float shadowDistance = 20.0f;
    int shadowMapSize = 1024;
};

}  // namespace render
