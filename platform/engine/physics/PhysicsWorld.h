#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/physics/PairTable.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/SpatialHash.h"
#include "platform/engine/physics/WorldShape.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Rigidbody;
class Transform;

// Colliders, kinematic bodies and trigger contacts of the running scenes; ray casts and the
// pointer pressed on a collider.
//
// Trigger contacts. A pair of colliders touches when at least one is a trigger, at least one
// belongs to a Rigidbody (on its object or a parent), they do not belong to the same body,
// their layers collide, and their volumes overlap. Each physics step, after FixedUpdate:
// - OnTriggerEnter(other) the first step a pair touches, OnTriggerStay(other) every later
//   step while it does, OnTriggerExit(other) the step it stops;
// - each goes to the enabled, started components of both colliders' objects (each hearing
//   about the other collider), and also of the body's object where the body sits on a
//   parent; a component that has not started yet hears nothing;
// - a collider that is disabled, deactivated or destroyed ends its contacts at once: the
//   other side gets OnTriggerExit then (during a step's callbacks, once the event under way
//   has reached all its components). The side that left hears nothing more, and contacts
//   whose enter had not gone out yet end unheard;
// - an event under way reaches all its components even when one of them destroys the other
//   collider: `other` may then be dead (IsAlive() false), but stays readable for the frame.
// Events of one step go out in a fixed order: contacts that stay or end, in the order they
// began, then new ones, so the same run gives the same calls.
//
// Cost. Colliders sit in a uniform grid (colliders much larger than a cell sit in a short
// list instead). An object's transform reports its moves, and a step re-reads only the
// colliders that moved, looking for new contacts in the cells around them, so thousands of
// still triggers cost nothing per step until something comes near. Steps allocate nothing
// once the grid and the tables have grown to the scene.
class PhysicsWorld {
public:
    // Cell edge of the broadphase grid: about the size of the small triggers of a scene.
    static constexpr float kDefaultCellSize = 1.0f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Layers& GetLayers() { return _layers; }
    const Layers& GetLayers() const { return _layers; }

    // Rebuilds the grid with another cell edge.
    void SetCellSize(float cellSize);

    // The nearest collider the ray enters within maxDistance, among those whose object's
    // layer is in `layerMask`; triggers only when asked. A ray that starts inside a sphere
    // or box does not hit it; mesh triangles are hit from either side. Colliders that moved
    // since the last step are brought up to date first.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                 LayerMask layerMask = kAllLayers, bool includeTriggers = false);
    // Every such collider, nearest first; `hits` is cleared first. Returns the count.
    int RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits,
                   LayerMask layerMask = kAllLayers, bool includeTriggers = false);

    // Where the pointer ray comes from: screen pixels to a world ray through the live
    // camera, or nothing when there is no camera.
    using PointerRaySource = std::function<std::optional<Ray>(glm::vec2 screenPixels)>;
    void SetPointerRaySource(PointerRaySource source) { _pointerRaySource = std::move(source); }
    // Which colliders the pointer can press: all layers, and no triggers (large trigger
    // volumes around props would otherwise swallow their taps), unless set otherwise.
    void SetPointerLayerMask(LayerMask mask) { _pointerLayerMask = mask; }
    void SetPointerHitsTriggers(bool hitsTriggers) { _pointerHitsTriggers = hitsTriggers; }

    // Runs after the FixedUpdate of each physics step: trigger contacts begin, stay and end.
    void Step();
    // Runs once per frame, right after input. A press casts the pointer ray and calls
    // OnPointerDown on the started components of the nearest collider's object (and of its
    // body's object, if that is a parent); the next release calls OnPointerUp on the same
    // components, wherever the pointer is then.
    void DispatchPointer();

    // Number of colliders taking part, and of pairs touching now.
    size_t ColliderCount() const { return _proxies.size() - _freeProxies.size(); }
    size_t ContactCount() const { return _liveContacts; }

    // The nearest enabled Rigidbody on the collider's object or a parent.
    static Rigidbody* FindBody(const Collider& collider);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Transform;

    // Cells a collider may cover before it goes to the short list of large ones.
    static constexpr int64_t kMaxCellsPerCollider = 64;

    // A collider taking part, with its volume as of its last move.
    struct Proxy {
        Collider* collider = nullptr;  // null while the slot is free
        Rigidbody* body = nullptr;
        WorldShape shape;
        Bounds bounds;
        CellRange cells;
        bool large = false;
        bool queued = false;  // waiting in _changed to be re-read
        bool placed = false;  // in the grid or the list of large ones
        uint32_t serial = 0;  // tells apart the colliders that used this slot
        uint32_t movedStep = 0;
        uint32_t visitStamp = 0;  // the query that last saw it
        uint32_t contacts = 0;
    };
    struct Contact {
        uint32_t a;
        uint32_t b;
        bool announced;  // its enter has gone out, so leaving early owes an exit
    };
    struct TriggerEvent {
        enum class Kind { Enter, Stay, Exit } kind;
        Collider* a;
        Collider* b;
        GameObject* bodyObjectA;  // the body's object when it is not the collider's own
        GameObject* bodyObjectB;
        uint32_t serialA;
        uint32_t serialB;
        bool toA;  // an exit caused by one side leaving goes to the other side only
        bool toB;
    };

    // Called by colliders, bodies and transforms.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);
    void BodyChanged(GameObject& bodyObject);
    void TransformMoved(GameObject& object);

    void Queue(uint32_t proxy);
    void SyncChanged();
    void Place(uint32_t proxy);
    void Unplace(uint32_t proxy);
    bool MayTouch(const Proxy& a, const Proxy& b) const;
    void UpdateContacts();
    void FindNewContacts(uint32_t proxy);
    void AddContact(uint32_t a, uint32_t b);
    void RemoveContactAt(size_t index);
    TriggerEvent MakeEvent(TriggerEvent::Kind kind, uint32_t a, uint32_t b) const;
    void DispatchEvents();
    void Deliver(const TriggerEvent& event);
    bool StillCurrent(const Collider& collider, uint32_t serial) const;
    template <class Visit>
    void ForEachCandidate(uint32_t proxy, Visit&& visit);
    template <class Visit>
    void ForEachAlongRay(const Ray& ray, float maxDistance, LayerMask layerMask,
                         bool includeTriggers, Visit&& visit);
    void PressPointer();
    void ReleasePointer();

    Engine& _engine;
    Layers _layers;
    SpatialHash _grid{kDefaultCellSize};
    std::vector<Proxy> _proxies;
    std::vector<uint32_t> _freeProxies;
    std::vector<uint32_t> _largeProxies;
    std::vector<uint32_t> _changed;  // proxies to re-read at the next step
    std::vector<uint32_t> _moved;    // proxies re-read for the coming step
    std::vector<Contact> _contacts;
    PairTable _contactIndex;
    std::vector<TriggerEvent> _events;
    size_t _nextEvent = 0;
    bool _dispatching = false;
    uint32_t _step = 1;  // the coming (or running) physics step
    uint32_t _nextSerial = 1;
    uint32_t _visitStamp = 0;
    size_t _liveContacts = 0;

    PointerRaySource _pointerRaySource;
    LayerMask _pointerLayerMask = kAllLayers;
    bool _pointerHitsTriggers = false;
    Handle<GameObject> _pressedObject;
    Handle<GameObject> _pressedBodyObject;
};

}  // namespace engine
