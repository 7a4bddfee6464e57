/*
 * Gathers a plot's phases, props and target poses in three folders under the plot, and hangs its
 * cameras on the plot itself. A mover ties these together: its phase object is made first, then
 * each glide adds a target pose and records a pointer to it beside the prop's. The builder holds
 * references to the plot and its engine, so both have to outlive it.
 */
#include "content/plot/PlotBuilder.h"

#include "core/phases/SaverPhase.h"
#include "input/MoverBuildPhase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {

engine::GameObject& PlacedChild(engine::GameObject& parent, const std::string& name,
                                const glm::vec3& at, const glm::vec3& euler) {
    engine::GameObject& child = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    child.GetTransform().SetLocalEulerAngles(euler);
    return child;
}

PlotBuilder::PlotBuilder(engine::GameObject& plot) : _plot(plot), _engine(plot.GetEngine()) {
    _phasesRoot = &_engine.CreateObject("Phases", &plot.GetTransform());
    _props = &_engine.CreateObject("Props", &plot.GetTransform());
    _targets = &_engine.CreateObject("Targets", &plot.GetTransform());
}

engine::GameObject& PlotBuilder::PhaseObject(engine::GameObject& parent, const std::string& name,
                                             const std::string& saveKey) {
    engine::GameObject& object = _engine.CreateObject(name, &parent.GetTransform());
    object.SetActive(false);
    // The object is already inactive here, and AddPhase attaches the phase only after this
    // returns, so saver and phase both join a switched-off object.
    if (!saveKey.empty()) object.AddComponent<SaverPhase>()._key = saveKey;
    return object;
}

void PlotBuilder::Describe(BuildPhase& phase, TypeCompleteBuildPhase type, TypeEventID eventId) {
    phase._typeComplete = type;
    phase._eventAnalitycsID = eventId;
}

MoverBuildPhase& PlotBuilder::Mover(engine::GameObject& parent, const MoverSettings& settings) {
    auto& mover = AddPhase<MoverBuildPhase>(parent, settings.phase);
    mover._timeMove = settings.seconds;
    for (const Glide& glide : settings.glides)
        AddGlide(mover, glide);
    return mover;
}

void PlotBuilder::AddGlide(MoverBuildPhase& mover, const Glide& glide) {
    // A mover "Door" gliding a prop "Leaf" gets a target named "Door/Leaf"; the mover is handed
    // the target's pointer, not this name.
    const std::string targetName =
        mover.GetGameObject().Name() + "/" + glide.prop->GetGameObject().Name();
    engine::Transform& target =
        PlacedChild(*_targets, targetName, glide.to, glide.toEuler).GetTransform();
    mover._data.push_back({glide.prop, {}, {}, &target, nullptr, nullptr});
}

engine::GameObject& PlotBuilder::Prop(const std::string& name, const glm::vec3& at,
                                      const glm::vec3& euler) {
    return PlacedChild(*_props, name, at, euler);
}

engine::VirtualCamera& PlotBuilder::View(const std::string& name, const glm::vec3& offset,
                                         const glm::vec3& aim) {
    engine::GameObject& object = _engine.CreateObject(name, &_plot.GetTransform());
    object.GetTransform().SetLocalPosition(offset);
    // The position is set first because the turn depends on where the camera stands. The aim goes
    // from plot to world space with the plot's pose at this moment, so the plot has to be placed
    // before its views are made.
    object.GetTransform().LookAt(_plot.GetTransform().TransformPoint(aim));
    auto& camera = object.AddComponent<engine::VirtualCamera>();
    camera.SetPriority(0);
    return camera;
}

}  // namespace content
