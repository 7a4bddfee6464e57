#pragma once

#include <functional>
#include <string>

#include "content/models/ModelKit.h"
#include "platform/engine/Component.h"

namespace content::models {

// Builds a still model under its object the first time the object is shown (its Awake
// runs only once the object is active in the hierarchy). For a large model that most runs
// never show, such as a restored plot's finished walls: merging it up front would cost
// every run, headless ones included, the time and memory of its vertices.
class ModelOnFirstShow : public engine::Component {
public:
    void Awake() override;

    // The cache's key and the child's name, as StaticModel takes them.
    std::string _name;
    std::function<void(StaticParts&, const Materials&)> _build;
};

}  // namespace content::models
