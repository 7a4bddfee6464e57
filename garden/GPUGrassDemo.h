#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace InteractiveGrass {

// The window's key codes for the arrow keys.
inline constexpr engine::KeyCode kKeyRight = 0x4000004F;
inline constexpr engine::KeyCode kKeyLeft = 0x40000050;
inline constexpr engine::KeyCode kKeyDown = 0x40000051;
inline constexpr engine::KeyCode kKeyUp = 0x40000052;

// A show scene for grass that bends: characters walk through it on the arrow keys, and
// every frame the grass materials get the demo's tessellation, wind and trail settings.
class GPUGrassDemo : public engine::Component {
public:
    void Start() override;
    void Update() override;

    std::vector<engine::GameObject*> m_Grass;
    std::vector<engine::Transform*> m_Character;
    engine::KeyCode m_KeyLeft = kKeyLeft;
    engine::KeyCode m_KeyRight = kKeyRight;
    engine::KeyCode m_KeyBackward = kKeyDown;
    engine::KeyCode m_KeyForward = kKeyUp;
    float m_Tessellation = 12.0f;
    float m_TessellationMinDistance = 1.0f;
    float m_TessellationMaxDistance = 32.0f;
    float m_WindStrength = 0.4f;
    float m_ForceRange = 1.2f;
    float m_ForceIntensity = 4.0f;
    bool m_DistanceLod = false;
    bool m_EnableTrail = true;

    // Units a second a character walks.
    static constexpr float kWalkSpeed = 4.0f;

private:
    void WalkCharacters(float deltaTime);
    void SetGrassValues();

    std::vector<engine::MeshRenderer*> _grassRenderers;
};

}  // namespace InteractiveGrass
