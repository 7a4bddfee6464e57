#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/assert/Assert.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr uint32_t kNoProxy = std::numeric_limits<uint32_t>::max();

bool InMask(const Collider& collider, LayerMask mask) {
    const int layer = collider.GetGameObject().Layer();
    // The range is tested first because MaskOf throws for a layer outside it.
    return layer >= 0 && layer < Layers::kCount && (mask & Layers::MaskOf(layer)) != 0;
}

// Calls `call` on each enabled component of the object that has started, in order.
// Components added by a call wait for the next event; the walk stops when the object dies.
template <class Call>
void ForEachStartedComponent(GameObject& object, Call&& call) {
    const auto& components = object.Components();
    const size_t count = components.size();
    // The index is held against both the starting count and the current size, as a call may add
    // components or take some away.
    for (size_t i = 0; i < count && i < components.size() && object.IsAlive(); ++i) {
        Component& component = *components[i];
        if (component.IsActiveAndEnabled() && component.HasStarted()) call(component);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {}

PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- membership

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            auto* body = GameObject::As<Rigidbody>(component.get());
            if (body != nullptr && body->InWorld() && body->IsAlive()) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    ENGINE_ASSERT(collider._proxy < 0, "a collider was added to the physics world twice");
    if (collider._proxy >= 0) return;
    uint32_t id;
    if (_freeProxies.empty()) {
        id = static_cast<uint32_t>(_proxies.size());
        _proxies.emplace_back();
    } else {
        id = _freeProxies.back();
        _freeProxies.pop_back();
        _proxies[id] = Proxy{};
    }
    Proxy& proxy = _proxies[id];
    proxy.collider = &collider;
    proxy.serial = _nextSerial++;
    collider._proxy = static_cast<int32_t>(id);
    collider.GetTransform()._reportsMoves = true;
    Place(id);  // ray casts see it at once
    Queue(id);  // contacts begin at the next step
}

void PhysicsWorld::Remove(Collider& collider) {
    ENGINE_ASSERT(collider._proxy >= 0, "a collider not in the physics world was removed");
    if (collider._proxy < 0) return;
    const auto id = static_cast<uint32_t>(collider._proxy);
    Proxy& proxy = _proxies[id];
    if (proxy.contacts > 0) {
        for (Contact& contact : _contacts) {
            if (contact.a != id && contact.b != id) continue;
            if (contact.announced) {
                TriggerEvent exit = MakeEvent(TriggerEvent::Kind::Exit, contact.a, contact.b);
                exit.toA = contact.a != id;
                exit.toB = contact.b != id;
                _events.push_back(exit);
            }
            _contactIndex.Erase(PairTable::KeyOf(contact.a, contact.b));
            --_proxies[contact.a].contacts;
            --_proxies[contact.b].contacts;
            --_liveContacts;
            contact = {kNoProxy, kNoProxy, false};  // dropped at the next step
        }
    }
    Unplace(id);
    proxy.collider = nullptr;
    proxy.body = nullptr;
    _freeProxies.push_back(id);
    collider._proxy = -1;

    GameObject& object = collider.GetGameObject();
    bool othersTakePart = false;
    for (const auto& component : object.Components()) {
        const auto* other = dynamic_cast<const Collider*>(component.get());
        othersTakePart = othersTakePart || (other != nullptr && other->_proxy >= 0);
    }
    object.GetTransform()._reportsMoves = othersTakePart;

    if (!_dispatching) DispatchEvents();
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    if (collider._proxy >= 0) Queue(static_cast<uint32_t>(collider._proxy));
}

// A change of body can alter which body the colliders further down belong to, so the whole subtree
// is queued and Place looks their bodies up again.
void PhysicsWorld::BodyChanged(GameObject& bodyObject) {
    for (const auto& component : bodyObject.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) MarkChanged(*collider);
    }
    for (Transform* child : bodyObject.GetTransform().Children())
        BodyChanged(child->GetGameObject());
}

// Unlike BodyChanged, this covers the object alone and does not descend to its children.
void PhysicsWorld::TransformMoved(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) MarkChanged(*collider);
    }
}

void PhysicsWorld::Queue(uint32_t proxy) {
    // However often a collider changes between two syncs, it is placed once.
    if (_proxies[proxy].queued) return;
    _proxies[proxy].queued = true;
    _changed.push_back(proxy);
}

void PhysicsWorld::Place(uint32_t id) {
    Proxy& proxy = _proxies[id];
    const Collider& collider = *proxy.collider;
    // Body, shape and bounds are refreshed on every call, even when the early return below leaves
    // the grid as it is.
    proxy.body = FindBody(collider);
    proxy.shape = collider.ShapeInWorld(collider.GetTransform().LocalToWorldMatrix());
    proxy.bounds = proxy.shape.GetBounds();
    const CellRange cells = _grid.RangeOf(proxy.bounds);
    // A collider that spans too many cells goes to a plain list, which each query walks, instead
    // of being written into all of those cells.
    const bool large = cells.Count() > kMaxCellsPerCollider;
    if (proxy.placed && cells == proxy.cells && large == proxy.large) return;
    // Unplace reads the old cells and the old large flag, so it has to run before they are
    // overwritten.
    Unplace(id);
    proxy.cells = cells;
    proxy.large = large;
    proxy.placed = true;
    if (large) {
        _largeProxies.push_back(id);
    } else {
        _grid.Insert(id, cells);
    }
}

void PhysicsWorld::Unplace(uint32_t id) {
    Proxy& proxy = _proxies[id];
    if (!proxy.placed) return;
    proxy.placed = false;
    if (proxy.large) {
        std::erase(_largeProxies, id);
    } else {
        _grid.Remove(id, proxy.cells);
    }
}

void PhysicsWorld::SetCellSize(float cellSize) {
    _grid = SpatialHash(cellSize);
    _largeProxies.clear();
    for (uint32_t id = 0; id < _proxies.size(); ++id) {
        if (_proxies[id].collider != nullptr) {
            // The new grid is empty. With the flag still set, Place could skip an unchanged cell
            // range or try to remove the collider from cells that never held it.
            _proxies[id].placed = false;
            Place(id);
        }
    }
}

// ---------------------------------------------------------------- trigger contacts

void PhysicsWorld::Step() {
    SyncChanged();
    // Known contacts come before new ones, so a pair that begins to touch gets only Enter in this
    // step and its first Stay in the next.
    UpdateContacts();
    for (uint32_t id : _moved)
        FindNewContacts(id);
    _moved.clear();
    // Colliders that callbacks move, or ray casts bring up to date, count for the next step.
    ++_step;
    DispatchEvents();
}

void PhysicsWorld::SyncChanged() {
    for (uint32_t id : _changed) {
        Proxy& proxy = _proxies[id];
        if (!proxy.queued) continue;  // a slot queued twice, by a collider that left and a new one
        proxy.queued = false;
        if (proxy.collider == nullptr) continue;
        Place(id);
        // The stamp tells the contact passes which shapes to test again. A ray cast between steps
        // stamps with the number of the coming step, and _moved keeps the id until that step runs.
        proxy.movedStep = _step;
        _moved.push_back(id);
    }
    _changed.clear();
}

bool PhysicsWorld::MayTouch(const Proxy& a, const Proxy& b) const {
    // Two solid colliders never form a contact; at least one must be a trigger.
    if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) return false;
    if (a.body == b.body) return false;  // both without a body, or parts of the same one
    return _layers.Collide(a.collider->GetGameObject().Layer(),
                           b.collider->GetGameObject().Layer());
}

void PhysicsWorld::UpdateContacts() {
    size_t kept = 0;
    for (size_t i = 0; i < _contacts.size(); ++i) {
        // Copied, because the compaction below writes into the same list.
        const Contact contact = _contacts[i];
        if (contact.a == kNoProxy) continue;  // ended when a collider left
        const Proxy& a = _proxies[contact.a];
        const Proxy& b = _proxies[contact.b];
        const bool moved = a.movedStep == _step || b.movedStep == _step;
        // If neither side moved, their overlap cannot have changed and the shape tests are
        // skipped. MayTouch is still asked each time, since SetCollision can forbid a pair without
        // queuing any collider.
        const bool touching =
            MayTouch(a, b) &&
            (!moved || (a.bounds.Overlaps(b.bounds) && Overlaps(a.shape, b.shape)));
        const uint64_t key = PairTable::KeyOf(contact.a, contact.b);
        if (touching) {
            _events.push_back(MakeEvent(TriggerEvent::Kind::Stay, contact.a, contact.b));
            // Closing gaps moves a contact, and its index entry must follow: if contact 1 of 0, 1,
            // 2 ends, contact 2 is stored at 1 and its key now maps to 1.
            if (kept != i) _contactIndex.Set(key, static_cast<uint32_t>(kept));
            _contacts[kept++] = contact;
        } else {
            _events.push_back(MakeEvent(TriggerEvent::Kind::Exit, contact.a, contact.b));
            _contactIndex.Erase(key);
            --_proxies[contact.a].contacts;
            --_proxies[contact.b].contacts;
            --_liveContacts;
        }
    }
    _contacts.resize(kept);
}

template <class Visit>
void PhysicsWorld::ForEachCandidate(uint32_t id, Visit&& visit) {
    // A fresh stamp makes every proxy count as unvisited without clearing anything. The collider's
    // own proxy is stamped first, so it is never its own candidate, and one that spans several
    // cells is visited once.
    const uint32_t stamp = ++_visitStamp;
    _proxies[id].visitStamp = stamp;
    const auto once = [&](uint32_t other) {
        if (_proxies[other].visitStamp == stamp) return;
        _proxies[other].visitStamp = stamp;
        visit(other);
    };
    const Proxy& proxy = _proxies[id];
    const auto inGrid = static_cast<int64_t>(ColliderCount() - _largeProxies.size());
    if (proxy.large && proxy.cells.Count() > inGrid) {
        // A huge range holds more cells than there are colliders: look at each of them.
        for (uint32_t other = 0; other < _proxies.size(); ++other) {
            if (_proxies[other].collider != nullptr && !_proxies[other].large) once(other);
        }
    } else {
        _grid.ForEachInRange(proxy.cells, once);
    }
    for (uint32_t other : _largeProxies)
        once(other);
}

void PhysicsWorld::FindNewContacts(uint32_t id) {
    if (_proxies[id].collider == nullptr) return;
    ForEachCandidate(id, [&](uint32_t other) {
        const Proxy& self = _proxies[id];
        const Proxy& candidate = _proxies[other];
        if (candidate.movedStep == _step && other < id)
            return;  // both moved: the pair was looked at from the other side
        // The cheap tests come first and the exact shape test last. A pair already in the index
        // was dealt with by UpdateContacts, or found earlier in this pass if the id is in _moved
        // twice.
        if (!self.bounds.Overlaps(candidate.bounds) || !MayTouch(self, candidate)) return;
        if (_contactIndex.Find(PairTable::KeyOf(id, other)) >= 0) return;
        if (!Overlaps(self.shape, candidate.shape)) return;
        AddContact(id, other);
        _events.push_back(MakeEvent(TriggerEvent::Kind::Enter, id, other));
    });
}

void PhysicsWorld::AddContact(uint32_t a, uint32_t b) {
    // The size before the push is the position the new contact will have.
    _contactIndex.Set(PairTable::KeyOf(a, b), static_cast<uint32_t>(_contacts.size()));
    _contacts.push_back({a, b, false});
    ++_proxies[a].contacts;
    ++_proxies[b].contacts;
    ++_liveContacts;
}

PhysicsWorld::TriggerEvent PhysicsWorld::MakeEvent(TriggerEvent::Kind kind, uint32_t a,
                                                   uint32_t b) const {
    const Proxy& pa = _proxies[a];
    const Proxy& pb = _proxies[b];
    const auto bodyObject = [](const Proxy& proxy) -> GameObject* {
        // A body on the collider's own object is left out, or that object's components would be
        // told twice about one event.
        if (proxy.body == nullptr ||
            &proxy.body->GetGameObject() == &proxy.collider->GetGameObject())
            return nullptr;
        return &proxy.body->GetGameObject();
    };
    return {kind,      pa.collider, pb.collider, bodyObject(pa), bodyObject(pb), pa.serial,
            pb.serial, true,        true};
}

bool PhysicsWorld::StillCurrent(const Collider& collider, uint32_t serial) const {
    // A collider that left and came back has a slot again but a new serial, so events from its
    // earlier stay no longer match.
    return collider._proxy >= 0 && _proxies[static_cast<size_t>(collider._proxy)].serial == serial;
}

void PhysicsWorld::DispatchEvents() {
    // Callbacks may enable, disable or destroy colliders: the exits that causes join the end
    // of this list, and events of colliders that left are skipped.
    _dispatching = true;
    for (; _nextEvent < _events.size(); ++_nextEvent) {
        // Copied, because a callback can append to _events and make the vector reallocate.
        const TriggerEvent event = _events[_nextEvent];
        Deliver(event);
    }
    // The list is emptied only once the index has passed its end, including exits that were added
    // on the way.
    _events.clear();
    _nextEvent = 0;
    _dispatching = false;
}

void PhysicsWorld::Deliver(const TriggerEvent& event) {
    using Kind = TriggerEvent::Kind;
    // Enter and Stay are dropped once either collider has left. Exit must pass, because the one
    // queued by Remove names a collider that is already gone from the world.
    if (event.kind != Kind::Exit &&
        (!StillCurrent(*event.a, event.serialA) || !StillCurrent(*event.b, event.serialB))) {
        return;
    }
    // The contact is marked before any callback runs. If a callback then removes one of the two
    // colliders, Remove sees the mark and queues the matching Exit.
    if (event.kind == Kind::Enter) {
        const int64_t contact = _contactIndex.Find(PairTable::KeyOf(
            static_cast<uint32_t>(event.a->_proxy), static_cast<uint32_t>(event.b->_proxy)));
        if (contact >= 0) _contacts[static_cast<size_t>(contact)].announced = true;
    }
    const auto tell = [&](GameObject* object, Collider& other) {
        if (object == nullptr) return;
        ForEachStartedComponent(*object, [&](Component& component) {
            switch (event.kind) {
                case Kind::Enter:
                    component.OnTriggerEnter(other);
                    break;
                case Kind::Stay:
                    component.OnTriggerStay(other);
                    break;
                case Kind::Exit:
                    component.OnTriggerExit(other);
                    break;
            }
        });
    };
    // Each side hears of the other collider, first on the collider's own object and then on its
    // body's object. Exits from Remove leave out the side that went away.
    if (event.toA) {
        tell(&event.a->GetGameObject(), *event.b);
        tell(event.bodyObjectA, *event.b);
    }
    if (event.toB) {
        tell(&event.b->GetGameObject(), *event.a);
        tell(event.bodyObjectB, *event.a);
    }
}

// ---------------------------------------------------------------- ray casts

template <class Visit>
void PhysicsWorld::ForEachAlongRay(const Ray& ray, float maxDistance, LayerMask layerMask,
                                   bool includeTriggers, Visit&& visit) {
    // Pending moves are applied first, or the cast would meet colliders where they used to be.
    // Contacts that result still wait for the next Step.
    SyncChanged();
    // visit(proxy) returns the distance of the nearest hit so far; cells beyond it are not
    // looked at.
    const uint32_t stamp = ++_visitStamp;
    float nearest = maxDistance;
    const auto test = [&](uint32_t id) {
        Proxy& proxy = _proxies[id];
        if (proxy.visitStamp == stamp) return;
        proxy.visitStamp = stamp;
        if ((!includeTriggers && proxy.collider->IsTrigger()) ||
            !InMask(*proxy.collider, layerMask)) {
            return;
        }
        float enter = 0.0f;
        float exit = 0.0f;
        // Clipping to the nearest hit so far skips boxes that begin beyond it without testing
        // their shapes.
        if (proxy.bounds.ClipRay(ray, nearest, enter, exit)) nearest = visit(proxy, nearest);
    };
    // Large colliders belong to no cell. Testing them first also lets a hit on one of them cut the
    // walk through the grid short.
    for (uint32_t id : _largeProxies)
        test(id);
    _grid.ForEachCellAlongRay(ray, maxDistance, [&](std::span<const uint32_t> ids, float leave) {
        for (uint32_t id : ids)
            test(id);
        // A hit may lie beyond the cell where its collider was found. One at 7.5 does not end the
        // walk in a cell left at 6, as the next cell may hold something nearer, but it does in a
        // cell left at 8.
        return nearest > leave;
    });
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, LayerMask layerMask,
                           bool includeTriggers) {
    bool found = false;
    ForEachAlongRay(ray, maxDistance, layerMask, includeTriggers,
                    [&](const Proxy& proxy, float nearest) {
                        RaycastHit candidate;
                        // The cast reaches only as far as the best hit so far, so whatever it
                        // reports can replace that hit without comparing distances.
                        if (!proxy.collider->CastRay(ray, nearest, proxy.shape, candidate))
                            return nearest;
                        hit = candidate;
                        found = true;
                        return candidate.distance;
                    });
    return found;
}

int PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits,
                             LayerMask layerMask, bool includeTriggers) {
    hits.clear();
    ForEachAlongRay(ray, maxDistance, layerMask, includeTriggers,
                    [&](const Proxy& proxy, float nearest) {
                        RaycastHit candidate;
                        // Cast over the full distance, and nearest is returned unchanged so that
                        // the walk is not cut short. Each collider adds at most one hit, the
                        // nearest on it.
                        if (proxy.collider->CastRay(ray, maxDistance, proxy.shape, candidate))
                            hits.push_back(candidate);
                        return nearest;
                    });
    // Cells are walked along the ray, but large colliders come first and those within a cell in no
    // order of distance, so the hits need sorting.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

// ---------------------------------------------------------------- pointer

void PhysicsWorld::DispatchPointer() {
    const Input& input = _engine.GetInput();
    if (input.PointerPressed()) {
        ReleasePointer();  // a release of an earlier press that this frame also holds
        PressPointer();
    }
    if (input.PointerReleased()) ReleasePointer();
}

void PhysicsWorld::PressPointer() {
    if (!_pointerRaySource) return;
    const std::optional<Ray> ray = _pointerRaySource(_engine.GetInput().PointerPosition());
    RaycastHit hit;
    if (!ray || !Raycast(*ray, std::numeric_limits<float>::infinity(), hit, _pointerLayerMask,
                         _pointerHitsTriggers)) {
        return;
    }
    GameObject& object = hit.collider->GetGameObject();
    // Handles are kept instead of pointers, as the object may be destroyed before the pointer is
    // released; Get is then checked for null.
    _pressedObject = object.GetHandle();
    Rigidbody* body = FindBody(*hit.collider);
    // The body's object is remembered only when it differs from the one hit, so no component gets
    // the press twice.
    _pressedBodyObject = body != nullptr && &body->GetGameObject() != &object
                             ? body->GetGameObject().GetHandle()
                             : Handle<GameObject>();
    for (const Handle<GameObject>& pressed : {_pressedObject, _pressedBodyObject}) {
        if (GameObject* target = pressed.Get())
            ForEachStartedComponent(*target, [](Component& c) { c.OnPointerDown(); });
    }
}

void PhysicsWorld::ReleasePointer() {
    // Both handles are emptied before the callbacks run, so a second call finds nothing pressed
    // and tells nobody.
    const Handle<GameObject> object = std::exchange(_pressedObject, {});
    const Handle<GameObject> body = std::exchange(_pressedBodyObject, {});
    for (const Handle<GameObject>& pressed : {object, body}) {
        if (GameObject* target = pressed.Get())
            ForEachStartedComponent(*target, [](Component& c) { c.OnPointerUp(); });
    }
}

}  // namespace engine
