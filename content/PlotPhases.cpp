#include "content/PlotPhases.h"

#include <string>
#include <vector>

#include "core/phases/BuildingManager.h"
#include "input/MoverBuildPhase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {
namespace {

// One glide of a prop from where it stands to a target pose.
struct Glide {
    const char* prop;
    glm::vec3 from;
    glm::vec3 to;
    glm::vec3 toEuler{0.0f};
};

class PlotBuilder {
public:
    explicit PlotBuilder(engine::GameObject& plot) : _plot(plot), _engine(plot.GetEngine()) {
        _phasesRoot = &_engine.CreateObject("Phases", &plot.GetTransform());
        _props = &_engine.CreateObject("Props", &plot.GetTransform());
        _targets = &_engine.CreateObject("Targets", &plot.GetTransform());
    }

    // A phase that glides props into place; saved under `saveKey` unless it is empty.
    MoverBuildPhase& Mover(engine::GameObject& parent, const std::string& name,
                           const std::vector<Glide>& glides, float seconds,
                           TypeCompleteBuildPhase type, const std::string& saveKey,
                           TypeEventID eventId = TypeEventID::EMPTY) {
        engine::GameObject& object = _engine.CreateObject(name, &parent.GetTransform());
        object.SetActive(false);
        auto& mover = object.AddComponent<MoverBuildPhase>();
        mover._typeComplete = type;
        mover._timeMove = seconds;
        mover._eventAnalitycsID = eventId;
        for (const Glide& glide : glides) {
            mover._data.push_back({&Prop(glide.prop, glide.from),
                                   {},
                                   {},
                                   &Target(name + "/" + glide.prop, glide.to, glide.toEuler),
                                   nullptr,
                                   nullptr});
        }
        if (!saveKey.empty()) object.AddComponent<SaverPhase>()._key = saveKey;
        return mover;
    }

    // A view of the plot from `offset` (plot space), looking at `aim`; live while its phase
    // runs.
    engine::VirtualCamera& View(const std::string& name, const glm::vec3& offset,
                                const glm::vec3& aim) {
        engine::GameObject& object = _engine.CreateObject(name, &_plot.GetTransform());
        object.GetTransform().SetLocalPosition(offset);
        object.GetTransform().LookAt(_plot.GetTransform().TransformPoint(aim));
        auto& camera = object.AddComponent<engine::VirtualCamera>();
        camera.SetPriority(0);
        return camera;
    }

    engine::GameObject& PhasesRoot() { return *_phasesRoot; }

private:
    engine::Transform& Prop(const std::string& name, const glm::vec3& at) {
        if (engine::Transform* existing = _props->GetTransform().Find(name)) return *existing;
        engine::Transform& prop =
            _engine.CreateObject(name, &_props->GetTransform()).GetTransform();
        prop.SetLocalPosition(at);
        return prop;
    }

    engine::Transform& Target(const std::string& name, const glm::vec3& at,
                              const glm::vec3& euler) {
        engine::Transform& target =
            _engine.CreateObject(name, &_targets->GetTransform()).GetTransform();
        target.SetLocalPosition(at);
        target.SetLocalEulerAngles(euler);
        return target;
    }

    engine::GameObject& _plot;
    engine::Engine& _engine;
    engine::GameObject* _phasesRoot;
    engine::GameObject* _props;
    engine::GameObject* _targets;
};

}  // namespace

void BuildPlotPhases(engine::GameObject& plot, int variant) {
    PlotBuilder build(plot);
    engine::GameObject& root = build.PhasesRoot();
    const float pace = 1.0f + 0.25f * static_cast<float>(variant);

    // Survey: the stakes go in; saved, so a finished survey is never walked again.
    auto& survey = build.Mover(root, "Survey", {{"Stakes", {0, 3, -6}, {0, 0, 0}}}, pace,
                               TypeCompleteBuildPhase::ONLY_SELF, "SURVEY");

    // Foundation: done when both of its steps are; the steps themselves are not saved,
    // so an interrupted foundation starts over.
    auto& foundation = build.Mover(root, "Foundation", {}, pace, TypeCompleteBuildPhase::ONLY_CHILD,
                                   "FOUNDATION", TypeEventID::FOUNDATION);
    auto& formwork =
        build.Mover(foundation.GetGameObject(), "Formwork", {{"Formwork", {-4, 0, -4}, {0, 0, 0}}},
                    pace, TypeCompleteBuildPhase::ONLY_SELF, "");
    auto& slab =
        build.Mover(foundation.GetGameObject(), "Slab", {{"Slab", {0, -2, 0}, {0, 0.1f, 0}}}, pace,
                    TypeCompleteBuildPhase::ONLY_SELF, "");
    foundation._nodes = {&formwork, &slab};
    foundation._showPopup = true;

    // Frame: its own glide and its beams must all finish.
    auto& frame =
        build.Mover(root, "Frame", {{"Frame", {0, 6, 0}, {0, 0.2f, 0}, {0, 90, 0}}}, pace * 1.5f,
                    TypeCompleteBuildPhase::FULL, "FRAME", TypeEventID::WALL_1);
    auto& beams = build.Mover(frame.GetGameObject(), "Beams", {{"Beams", {6, 4, 0}, {0, 2.6f, 0}}},
                              pace, TypeCompleteBuildPhase::ONLY_SELF, "BEAMS");
    frame._nodes = {&beams};

    // Roof: settles onto the frame.
    auto& roof = build.Mover(root, "Roof", {{"Roof", {0, 9, 0}, {0, 2.8f, 0}}}, pace,
                             TypeCompleteBuildPhase::ONLY_SELF, "ROOF", TypeEventID::ROOF);

    survey._camera = &build.View("Survey View", {0, 9, -12}, {0, 0, 0});
    foundation._camera = &build.View("Foundation View", {3, 5, -7}, {0, 0, 0});
    frame._camera = &build.View("Frame View", {-7, 6, -9}, {0, 2, 0});
    roof._camera = &build.View("Roof View", {6, 10, -10}, {0, 3, 0});

    plot.GetComponent<BuildingManager>()->_phases = {&survey, &foundation, &frame, &roof};
}

}  // namespace content
