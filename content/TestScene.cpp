#include "content/TestScene.h"

#include <algorithm>
#include <optional>

#include "analytics/TypeEventID.h"
#include "content/LevelTemplate.h"
#include "core/phases/BuildingManager.h"
#include "core/saves/Saves.h"
#include "core/session/Level.h"
#include "input/SelectTool.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"

namespace content {
namespace {

// The phase's analytics name; empty for a phase that reports none.
std::string_view NameOf(const BuildPhase& phase) {
    return AnalyticsKeyOf(phase._eventAnalitycsID).value_or(std::string_view());
}

void AddFlag(BuildPhase& phase, TestSceneStore& scene) {
    if (SaverPhase* saver = phase.CompleteSaverPhase()) {
        saver->Init();
        scene.completedKeys.push_back(saver->Key());
    }
    if (const auto* choice = dynamic_cast<const SelectTool*>(&phase)) {
        if (const std::optional<int> look = choice->FirstOption())
            scene.choices.emplace_back(choice->_type, *look);
    }
}

// Walks `phases` in the order they run, adding the flag of each phase done before the
// first one named `target`; true once that one is reached. Without a target every flag is
// added.
bool CompleteBefore(const std::vector<BuildPhase*>& phases, std::optional<std::string_view> target,
                    TestSceneStore& scene) {
    for (BuildPhase* phase : phases) {
        if (target && NameOf(*phase) == *target) return true;
        if (CompleteBefore(phase->_nodes, target, scene)) return true;
        AddFlag(*phase, scene);
    }
    return false;
}

void CollectNames(const std::vector<BuildPhase*>& phases, std::vector<std::string>& names) {
    for (const BuildPhase* phase : phases) {
        const std::string name(NameOf(*phase));
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        CollectNames(phase->_nodes, names);
    }
}

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

const std::vector<BuildPhase*>& PhasesOf(const Land& land) {
    return land.GetComponent<BuildingManager>()->_phases;
}

}  // namespace

TestSceneStore PrepareTestScene(int plot, std::string_view phase) {
    engine::Engine street;
    // Built under an inactive holder, nothing of the level wakes: it is only read.
    engine::GameObject& holder = street.CreateObject("Test Scene");
    holder.SetActive(false);
    const engine::Prefab levelTemplate = LevelTemplate();
    engine::GameObject& root = street.CreateObject(levelTemplate.name, &holder.GetTransform());
    levelTemplate.build(root);
    const std::vector<Land*>& lands = root.GetComponent<Level>()->_lands;

    if (plot < 0 || plot >= static_cast<int>(lands.size())) {
        std::vector<std::string> plots;
        for (size_t i = 0; i < lands.size(); ++i)
            plots.push_back(std::to_string(i) + " (" + lands[i]->_id + ")");
        throw TestSceneError("the street has no plot " + std::to_string(plot) +
                             "; its plots: " + Listed(plots));
    }
    TestSceneStore scene{.currentLevel = plot, .completedKeys = {}, .choices = {}};
    for (int before = 0; before < plot; ++before)
        CompleteBefore(PhasesOf(*lands[static_cast<size_t>(before)]), std::nullopt, scene);
    const Land& land = *lands[static_cast<size_t>(plot)];
    if (!CompleteBefore(PhasesOf(land), phase, scene)) {
        std::vector<std::string> names;
        CollectNames(PhasesOf(land), names);
        throw TestSceneError("plot " + std::to_string(plot) + " (" + land._id +
                             ") has no phase \"" + std::string(phase) +
                             "\"; its phases: " + Listed(names));
    }
    return scene;
}

void WriteTestScene(const TestSceneStore& scene) {
    MyUtilites::Saves::Saves::CurrentLevel().SetValue(scene.currentLevel);
    platform::SettingsStore& store = platform::Settings();
    for (const std::string& key : scene.completedKeys)
        store.SetInt(key, 1);
    for (const auto& [tool, look] : scene.choices)
        SelectTool::StoreChoice(tool, look);
    store.Flush();
}

}  // namespace content
