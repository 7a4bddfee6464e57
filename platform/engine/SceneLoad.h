#pragma once

namespace engine {

// A scene being loaded in the background. Loading takes a few frames; with activation
// held back it stops at 0.9 until AllowSceneActivation, and the switch happens at the end
// of the frame in which it is allowed.
class SceneLoad {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool ActivationAllowed() const { return _allowActivation; }
    void AllowSceneActivation(bool allow) { _allowActivation = allow; }
    int SceneIndex() const { return _sceneIndex; }

private:
    friend class Engine;
    int _sceneIndex = 0;
    int _framesLeft = 0;
    float _progress = 0.0f;
    bool _allowActivation = true;
    bool _done = false;
};

}  // namespace engine
