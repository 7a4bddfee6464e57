#include "app/Autoplayer.h"

#include "content/InterfaceNames.h"
#include "platform/engine/ui/Button.h"

namespace app {
namespace {

// How long the player looks at a newly shown button before tapping it.
constexpr float kReactionSeconds = 0.6f;

}  // namespace

Autoplayer::Autoplayer(engine::Engine& engine) : _engine(engine) {
    _hook = _engine.AddFrameHook([this](float deltaSeconds) { Frame(deltaSeconds); });
}

Autoplayer::~Autoplayer() {
    _engine.RemoveFrameHook(_hook);
}

void Autoplayer::Frame(float deltaSeconds) {
    engine::Input& input = _engine.GetInput();
    if (_fingerDown) {
        input.QueuePointerUp(_fingerAt);
        _fingerDown = false;
        return;
    }
    for (const std::string_view name : {content::kTapToStartButton, content::kNextLevelButton}) {
        if (_engine.Interface().FindButton(name) == nullptr) continue;
        if (_seen != name) {
            _seen = name;
            _sinceSeen = 0.0f;
        }
        _sinceSeen += deltaSeconds;
        if (_sinceSeen >= kReactionSeconds && TapButton(name)) _seen = {};
        return;
    }
    _seen = {};
}

bool Autoplayer::TapButton(std::string_view name) {
    const engine::Button* button = _engine.Interface().FindButton(name);
    if (button == nullptr) return false;
    _fingerAt = button->ScreenRect().Center();
    _engine.GetInput().QueuePointerDown(_fingerAt);
    _fingerDown = true;
    return true;
}

}  // namespace app
