#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "analytics/TypeEventID.h"
#include "core/phases/TypeCompleteBuildPhase.h"
#include "platform/engine/GameObject.h"

class BuildPhase;
class MoverBuildPhase;

namespace engine {
class Engine;
class VirtualCamera;
}  // namespace engine

namespace content {

// One glide of a prop from where it stands to a target pose.
struct Glide {
    engine::Transform* prop;
    glm::vec3 to;
    glm::vec3 toEuler{0.0f};
};

// What names a phase object and says how its phase completes and is remembered.
struct PhaseSettings {
    std::string name{};
    TypeCompleteBuildPhase type = TypeCompleteBuildPhase::FULL;
    // The completion flag's key within the plot; empty: not remembered across runs.
    std::string saveKey{};
    TypeEventID eventId = TypeEventID::EMPTY;
};

// A phase that glides props to their targets in `seconds`.
struct MoverSettings {
    PhaseSettings phase{};
    std::vector<Glide> glides{};
    float seconds = 1.0f;
};

// A child of `parent` at a local position and turn (Euler angles in degrees).
engine::GameObject& PlacedChild(engine::GameObject& parent, const std::string& name,
                                const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f));

// What every part of a plot's scene is made with: the plot's folders for phases, props and
// target poses, phase objects (hidden until their phase starts, saved under a key), the
// phase views, and glides of props.
class PlotBuilder {
public:
    explicit PlotBuilder(engine::GameObject& plot);

    engine::GameObject& Plot() { return _plot; }
    engine::Engine& GetEngine() { return _engine; }
    engine::GameObject& PhasesRoot() { return *_phasesRoot; }
    engine::GameObject& Props() { return *_props; }

    // A phase object under `parent`, inactive until its phase starts.
    template <class Phase>
    Phase& AddPhase(engine::GameObject& parent, const PhaseSettings& settings) {
        engine::GameObject& object = PhaseObject(parent, settings.name, settings.saveKey);
        auto& phase = object.AddComponent<Phase>();
        Describe(phase, settings.type, settings.eventId);
        return phase;
    }

    MoverBuildPhase& Mover(engine::GameObject& parent, const MoverSettings& settings);

    // One more glide for a mover's phase.
    void AddGlide(MoverBuildPhase& mover, const Glide& glide);

    // An empty prop object at `at` (plot space), for models to be built under.
    engine::GameObject& Prop(const std::string& name, const glm::vec3& at,
                             const glm::vec3& euler = glm::vec3(0.0f));

    // A view of the plot from `offset` (plot space), looking at `aim`; live while its phase
    // runs.
    engine::VirtualCamera& View(const std::string& name, const glm::vec3& offset,
                                const glm::vec3& aim);

private:
    engine::GameObject& PhaseObject(engine::GameObject& parent, const std::string& name,
                                    const std::string& saveKey);
    static void Describe(BuildPhase& phase, TypeCompleteBuildPhase type, TypeEventID eventId);
    engine::Transform& Target(const std::string& name, const glm::vec3& at, const glm::vec3& euler);

    engine::GameObject& _plot;
    engine::Engine& _engine;
    engine::GameObject* _phasesRoot;
    engine::GameObject* _props;
    engine::GameObject* _targets;
};

}  // namespace content
