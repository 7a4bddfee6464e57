#pragma once

#include <memory>
#include <vector>

#include "core/singletons/SingletonPersistent.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/render/Material.h"

// Game-wide configuration placed in the scene.
class GameConfig : public SingletonPersistent<GameConfig> {
public:
    float MAXTimeBuildinglevel() const { return _maxTimeBuildinglevel; }
    const std::vector<int>& FakeProgressSave() const { return _fakeProgressSave; }
    bool GenerateLevelOnStart() const { return _generateLevelOnStart; }
    bool EnableTutor() const { return _enableTutor; }
    // The developer's tools are on (the debug panel, the house's keys); never in a player's
    // run.
    bool DebugTools() const { return _debugTools; }
    const std::vector<engine::Prefab>& PrefLevels() const { return _prefLevels; }
    // Templates a plot can remember by name.
    const std::vector<engine::Prefab>& ObjectCatalogue() const { return _objectCatalogue; }
    // The see-through material of generated ghost outlines.
    const std::shared_ptr<engine::Material>& TransparentShadow() const {
        return _transparentShadow;
    }

    float _maxTimeBuildinglevel = 0.0f;
    std::vector<int> _fakeProgressSave;
    bool _generateLevelOnStart = true;
    bool _enableTutor = true;
    bool _debugTools = false;
    std::vector<engine::Prefab> _prefLevels;
    std::vector<engine::Prefab> _objectCatalogue;
    std::shared_ptr<engine::Material> _transparentShadow;
    int _maxCapacityBackpack = 0;
};
