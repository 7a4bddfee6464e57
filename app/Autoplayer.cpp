#include "app/Autoplayer.h"

#include <algorithm>
#include <array>

#include "content/InterfaceNames.h"
#include "platform/engine/ui/Button.h"

namespace app {
namespace {

// How long the player looks at a newly shown button before tapping it.
constexpr float kReactionSeconds = 0.6f;

bool Tappable(const engine::Button* button) {
    return button != nullptr && button->Interactable();
}

}  // namespace

Autoplayer::Autoplayer(engine::Engine& engine, int choice)
    : _engine(engine),
      _choice(choice),
      _finger(engine.GetInput()),
      _mortar(engine),
      _guides(engine) {
    for (int i = 0; i < content::kSelectMenuOptionCount; ++i) {
        _menuOptions.push_back(content::SelectMenuOptionButton(i));
    }
    _hook = _engine.AddFrameHook([this](float deltaSeconds) { Frame(deltaSeconds); });
}

Autoplayer::~Autoplayer() {
    _engine.RemoveFrameHook(_hook);
}

void Autoplayer::Frame(float deltaSeconds) {
    if (_finger.Frame()) return;
    if (!_finger.Down() && PlayButtons(deltaSeconds)) return;
    if (_mortar.Play(deltaSeconds, _finger)) return;
    _guides.Play(deltaSeconds, _finger);
}

bool Autoplayer::PlayButtons(float deltaSeconds) {
    const std::string_view name = ButtonToTap();
    if (name.empty()) {
        _seen = {};
        return false;
    }
    if (_seen != name) {
        _seen = name;
        _sinceSeen = 0.0f;
    }
    _sinceSeen += deltaSeconds;
    if (_sinceSeen < kReactionSeconds) return true;
    _finger.Tap(_engine.Interface().FindButton(name)->ScreenRect().Center());
    _seen = {};
    return true;
}

std::string_view Autoplayer::ButtonToTap() const {
    const engine::InterfaceSystem& ui = _engine.Interface();
    for (const std::string_view name : {content::kTapToStartButton, content::kNextLevelButton}) {
        if (Tappable(ui.FindButton(name))) return name;
    }
    // A popup offers one option and a close button: the choice numbers them in that order.
    // A menu numbers its option buttons as they stand. Beyond the last, the last is taken.
    std::array<std::string_view, content::kSelectMenuOptionCount> options;
    size_t count = 0;
    for (const std::string_view name : {content::kPopupOfferButton, content::kPopupCloseButton}) {
        if (Tappable(ui.FindButton(name))) options[count++] = name;
    }
    if (count == 0) {
        for (const std::string& name : _menuOptions) {
            if (Tappable(ui.FindButton(name))) options[count++] = name;
        }
    }
    if (count == 0) return {};
    return options[std::min(static_cast<size_t>(_choice), count - 1)];
}

}  // namespace app
