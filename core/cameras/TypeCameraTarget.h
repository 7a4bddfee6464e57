#pragma once

// What cameras may do with a CameraTarget.
enum class TypeCameraTarget {
    FOLLOW = 0,
    LOOK_AT = 1,
};
