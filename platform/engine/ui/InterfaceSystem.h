#pragma once

namespace engine {

class Engine;

// The screen interface: canvases with their elements, and the pointer's clicks on them.
class InterfaceSystem {
  public:
    explicit InterfaceSystem(Engine& engine) : _engine(engine) {}
    InterfaceSystem(const InterfaceSystem&) = delete;
    InterfaceSystem& operator=(const InterfaceSystem&) = delete;

    // Runs once per frame, right after input and before the world sees the pointer.
    // Returns true when the interface took this frame's press or release, so that the
    // world behind it does not get it too.
    bool DispatchPointer() { return false; }

  private:
    Engine& _engine;
};

}  // namespace engine
