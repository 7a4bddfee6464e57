#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/lifetime/Handle.h"

class Bucket;
class Cement;
class Mixer;
class Trough2;
class EventBuildPhase;
class ClicableObjectToAnimation;
class MixerRoot;

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace app {

class Finger;

// How the built-in player mixes mortar on either rig: the bucket first, then the cement
// bag (a first press brings each in, holding pours), then the mixer (holding anywhere on
// the hands-on rig; pressing and stirring in circles on the tap rig).
class MortarPlayer {
public:
    explicit MortarPlayer(engine::Engine& engine) : _engine(engine) {}

    // Plays one frame; false when no rig is waiting for the player.
    bool Play(float deltaSeconds, Finger& finger);

private:
    bool FindRig(float deltaSeconds);
    bool PlayHandsOn(Finger& finger);
    bool PlayTapRig(float deltaSeconds, Finger& finger);
    // Works a pouring prop: a press to bring it in, then a hold until it is full; false
    // once it is full and let go.
    bool Pour(Finger& finger, const engine::Component& prop, bool arrived, bool full);
    // A tap-to-pour source and how far the player is with it.
    struct TapSource {
        enum class Stage { Untouched, Tapped, Done };
        engine::Handle<ClicableObjectToAnimation> source;
        Stage stage = Stage::Untouched;
        bool sawPouring = false;
    };
    // Taps a source once, then holds while it pours; false once it is done.
    bool TapAndPour(Finger& finger, TapSource& tap);
    void Stir(float deltaSeconds, Finger& finger);
    // Where the player's finger sees a prop: the middle of its collider on the screen.
    bool ScreenPoint(const engine::Component& prop, glm::vec2& at) const;
    glm::vec2 ScreenMiddle() const;
    // A player takes a moment between one step and the next.
    bool Ready(float deltaSeconds);

    engine::Engine& _engine;
    float _searchWait = 0.0f;
    float _pause = 0.0f;
    // The hands-on rig.
    engine::Handle<Trough2> _trough;
    engine::Handle<Bucket> _bucket;
    engine::Handle<Cement> _cement;
    engine::Handle<Mixer> _mixer;
    // The prop the finger holds down, compared only.
    const engine::Component* _held = nullptr;
    // The tap rig.
    engine::Handle<EventBuildPhase> _tapRig;
    TapSource _water;
    TapSource _cementSource;
    engine::Handle<MixerRoot> _stirrer;
    float _stirAngle = 0.0f;
};

}  // namespace app
