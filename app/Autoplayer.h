#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GuidedFinger.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"

namespace app {

// The built-in player of `--autoplay`: it closes ads once they can be closed and answers
// the tracking-consent prompt, taps the start panel when it shows, picks an
// option in popups and selection menus (the one numbered `choice`, or the last there is),
// taps "next" on the win panel, and plays the live phase of the current plot, all through
// simulated pointer input, as a player's finger would. What a phase wants of the finger it
// learns from the phase's guide (FingerGuide.h): the deepest live phase that has one.
class Autoplayer {
public:
    // With `human`, it plays with a person's hands (HumanHands.h).
    Autoplayer(engine::Engine& engine, int choice, std::optional<HumanHands> human = std::nullopt);
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // What the player's finger works towards in the live job now (FingerGuide.h).
    const FingerTarget& LastFingerTarget() const { return _phases.LastTarget(); }

private:
    void Frame(float deltaSeconds);
    // Taps the button it should, once it has been on screen a moment; false when none shows.
    bool PlayButtons(float deltaSeconds);
    // The button to tap now, or empty.
    std::string_view ButtonToTap() const;

    engine::Engine& _engine;
    int _choice;
    int _hook = 0;
    GuidedFinger _phases;
    // A player looks before tapping: a button must have been shown this long.
    float _sinceSeen = 0.0f;
    std::string_view _seen;
    std::vector<std::string> _menuOptions;
    // Every button the player may tap, looked up together each frame: the vendor screens'
    // (ad close, consent allow), the panels' (start, next), the popup's (offer, close), then
    // the menu's options in order; and where each was found.
    std::vector<std::string_view> _buttonNames;
    mutable std::vector<engine::Button*> _buttons;
};

}  // namespace app
