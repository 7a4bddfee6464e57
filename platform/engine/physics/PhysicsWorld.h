#pragma once

namespace engine {

class Engine;

// Colliders, kinematic bodies and trigger contacts of the running scenes.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine) : _engine(engine) {}
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Runs after the FixedUpdate of each physics step: trigger contacts begin, stay and end.
    void Step() {}
    // Runs once per frame, right after input: the pointer pressed or released on a collider,
    // seen through the live camera.
    void DispatchPointer() {}

  private:
    Engine& _engine;
};

}  // namespace engine
