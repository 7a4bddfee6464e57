#pragma once

// The kinds of haptic pulse the game asks for; a kind is the index of its configuration in
// the vibration emitter.
enum class TypeVibroConfig {
    EASY = 0,
    LIGHT = 1,
    MEDIUM = 2,
    SUCCESS = 3,
};
