#include "app/Autoplayer.h"

#include <algorithm>
#include <array>

#include "content/InterfaceNames.h"
#include "core/phases/LivePhase.h"
#include "platform/engine/ui/Button.h"
#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/TrackingConsentPrompt.h"

namespace app {
namespace {

// How long the player looks at a newly shown button before tapping it.
constexpr float kReactionSeconds = 0.6f;

// A button the player can tap: shown, interactable, and not covered. A choice a resumed
// phase offers as the plot is shown opens over the start panel: the start button is still
// enabled under the overlay's shade, but a tap on it reaches the overlay instead.
bool Tappable(const engine::InterfaceSystem& ui, const engine::Button* button) {
    return button != nullptr && button->Interactable() &&
           ui.ButtonAt(button->ScreenRect().Center()) == button;
}

// A full-screen ad or the platform's consent prompt stands in front of the game: the
// player deals with it before anything else.
bool VendorScreenShowing() {
    const auto* ads = platform::vendors::AdMediationSdk::Instance();
    const auto* consent = platform::vendors::TrackingConsentPrompt::Instance();
    return (ads != nullptr && !ads->ShowingAdUnit().empty()) ||
           (consent != nullptr && consent->IsShowing());
}

}  // namespace

Autoplayer::Autoplayer(engine::Engine& engine, int choice, std::optional<HumanHands> human)
    : _engine(engine), _choice(choice), _phases(engine, std::move(human)) {
    for (int i = 0; i < content::kSelectMenuOptionCount; ++i) {
        _menuOptions.push_back(content::SelectMenuOptionButton(i));
    }
    _buttonNames = {content::kAdCloseButton,    content::kConsentAllowButton,
                    content::kTapToStartButton, content::kNextLevelButton,
                    content::kPopupOfferButton, content::kPopupCloseButton};
    _buttonNames.insert(_buttonNames.end(), _menuOptions.begin(), _menuOptions.end());
    _buttons.resize(_buttonNames.size());
    _hook = _engine.AddFrameHook([this](float deltaSeconds) { Frame(deltaSeconds); });
}

Autoplayer::~Autoplayer() {
    _engine.RemoveFrameHook(_hook);
}

void Autoplayer::Frame(float deltaSeconds) {
    Finger& finger = _phases.GetFinger();
    if (finger.Frame()) return;
    // An ad that opens under a held finger takes the touch: the player lets go, and then
    // deals with the ad like any other.
    if (VendorScreenShowing()) {
        if (finger.Down()) {
            finger.Lift();
        } else {
            PlayButtons(deltaSeconds);
        }
        return;
    }
    if (!finger.Down() && PlayButtons(deltaSeconds)) return;
    _phases.Play(LiveComponent<IFingerGuide>(), deltaSeconds);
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
    _phases.GetFinger().Tap(
        _phases.AimAt(_engine.Interface().FindButton(name)->ScreenRect().Center()));
    _seen = {};
    return true;
}

std::string_view Autoplayer::ButtonToTap() const {
    const engine::InterfaceSystem& ui = _engine.Interface();
    ui.FindButtons(_buttonNames, _buttons);
    const auto tappable = [&](std::size_t i) { return Tappable(ui, _buttons[i]); };
    // In the order of _buttonNames.
    constexpr std::size_t kAdClose = 0, kConsentAllow = 1, kTapToStart = 2, kNextLevel = 3,
                          kPopupOffer = 4, kPopupClose = 5, kFirstMenuOption = 6;
    // An ad is closed once it can be, and tracking allowed: the answer most players give.
    for (const std::size_t i : {kAdClose, kConsentAllow}) {
        if (tappable(i)) return _buttonNames[i];
    }
    if (VendorScreenShowing()) return {};
    for (const std::size_t i : {kTapToStart, kNextLevel}) {
        if (tappable(i)) return _buttonNames[i];
    }
    // A popup offers one option and a close button: the choice numbers them in that order.
    // A menu numbers its option buttons as they stand. Beyond the last, the last is taken.
    std::array<std::string_view, content::kSelectMenuOptionCount> options;
    size_t count = 0;
    for (const std::size_t i : {kPopupOffer, kPopupClose}) {
        if (tappable(i)) options[count++] = _buttonNames[i];
    }
    if (count == 0) {
        for (std::size_t i = kFirstMenuOption; i < _buttonNames.size(); ++i) {
            if (tappable(i)) options[count++] = _buttonNames[i];
        }
    }
    if (count == 0) return {};
    return options[std::min(static_cast<size_t>(_choice), count - 1)];
}

}  // namespace app
