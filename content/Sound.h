#pragma once

#include <memory>

#include "content/sounds/SoundClips.h"
#include "platform/engine/Engine.h"

class AudioSourceComponent;

namespace content {

// The loading scene's sound services, which live for the whole run: the sound system with
// the game's sound configuration and its own source, the master volume that follows the
// sound setting (the mixer's "VolumeMaster"), and the first run's vibration rule.
void BuildSoundServices(engine::Engine& engine);

// The game scene's vibration emitter with the pulse of each kind.
void BuildHaptics(engine::Engine& engine);

// The game scene's sounds of moments without a source of their own: mortar dabbed on a
// brick place, a line of bricks knocked into place, the house done.
void BuildSoundCues(engine::Engine& engine);

// A sound source on the object for the sound system to play events on.
AudioSourceComponent& SoundSource(engine::GameObject& object);

// A clip of the sound bank, made once per engine and shared.
std::shared_ptr<const engine::AudioClip> SoundBankClip(engine::Engine& engine,
                                                       sounds::SoundClip clip);

}  // namespace content
