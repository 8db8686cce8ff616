#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/physics/BulletSceneInternal.hpp"
#include "engine/physics/ContactTrackerInternal.hpp"

namespace engine {

using physics_detail::ContactCandidate;
using physics_detail::ContactEvent;
using physics_detail::PairSide;

struct PhysicsWorld::Impl {
    explicit Impl(Scene& scene) : bullet(scene) {}

    physics_detail::BulletScene bullet;
    physics_detail::ContactTracker contacts;
    std::vector<ContactCandidate> candidates;  // kept between steps for their storage
};

namespace {

// Calls every component of `object` (unless the object is inactive or being destroyed), skipping
// components destroyed meanwhile: an earlier call may have destroyed them or their object.
template <class Call>
void CallComponents(GameObject& object, const Call& call) {
    if (!object.activeInHierarchy() || object.isDestroying()) return;
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.components().size());
    for (const auto& c : object.components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        if (!c || c->isDestroyed()) continue;
        GameObject& owner = c->gameObject();
        if (!owner.activeInHierarchy() || owner.isDestroying()) return;
        call(*c);
    }
}

// One side's calls: the components of its collider's object and, if different, of its body's object.
void CallSide(const PairSide& self, const PairSide& other, const ContactEvent& e, bool selfIsA) {
    Collider* selfCollider = self.collider.Get();
    Collider* otherCollider = other.collider.Get();
    if (!selfCollider || !otherCollider) return;
    Rigidbody* otherBody = other.rigidbody.Get();
    Collision collision;
    collision.collider = otherCollider;
    collision.rigidbody = otherBody;
    collision.gameObject = otherBody ? &otherBody->gameObject() : &otherCollider->gameObject();
    collision.contactPoint = e.point;
    collision.normal = selfIsA ? e.normal : -e.normal;

    auto call = [&](Component& c) {
        switch (e.kind) {
            case ContactEvent::Kind::CollisionEnter:
                c.OnCollisionEnter(collision);
                break;
            case ContactEvent::Kind::TriggerEnter:
                c.OnTriggerEnter(*otherCollider);
                break;
            case ContactEvent::Kind::TriggerExit:
                c.OnTriggerExit(*otherCollider);
                break;
        }
    };
    // Objects are looked up again at each call: a call before may have destroyed a collider or body.
    GameObject* colliderObject = &selfCollider->gameObject();
    CallComponents(*colliderObject, call);
    if (Rigidbody* body = self.rigidbody.Get(); body && &body->gameObject() != colliderObject)
        CallComponents(body->gameObject(), call);
}

void Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        CallSide(e.a, e.b, e, true);
        CallSide(e.b, e.a, e, false);
    }
}

bool SideGoing(const PairSide& side) {
    const Collider* c = side.collider.Get();
    return !c || c->isDestroyed() || c->gameObject().isDestroying();
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::MarkStructureChanged() { impl_->bullet.MarkStructureChanged(); }

void PhysicsWorld::Register(Rigidbody& body) {
    if (!body.record_) body.record_ = impl_->bullet.Add(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body.record_) return;
    impl_->bullet.Remove(body.record_);
    body.record_ = nullptr;
}

void PhysicsWorld::Register(Collider& collider) {
    if (!collider.record_) collider.record_ = impl_->bullet.Add(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.record_) return;
    const std::uint64_t id = collider.record_->id;
    impl_->bullet.Remove(collider.record_);
    collider.record_ = nullptr;
    // Still alive for the length of this call: its partners hear that it has gone (unless the whole
    // scene is going).
    std::vector<ContactEvent> events;
    impl_->contacts.EndPairs(
        [id](const physics_detail::ContactTracker::Pair& p) { return p.a.id == id || p.b.id == id; }, events);
    if (!scene().isTearingDown()) Dispatch(events);
}

void PhysicsWorld::OnPhysicsStep(float stepSeconds) {
    std::vector<ContactCandidate>& candidates = impl_->candidates;
    candidates.clear();
    impl_->bullet.Step(stepSeconds, gravity_, candidates);
    std::vector<ContactEvent> events;
    impl_->contacts.Resolve(candidates, events);
    Dispatch(events);
}

void PhysicsWorld::OnAfterPhysicsSteps() {
    const engine::Time& t = scene().time();
    float fraction = 1.0f;
    if (t.fixedDeltaTime > 0.0f)
        fraction = std::clamp(static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime), 0.0f, 1.0f);
    impl_->bullet.Interpolate(fraction);
}

void PhysicsWorld::OnEndOfFrame() {
    // Objects destroyed this frame go right after this: end their overlaps while both sides exist.
    std::vector<ContactEvent> events;
    impl_->contacts.EndPairs(
        [](const physics_detail::ContactTracker::Pair& p) { return SideGoing(p.a) || SideGoing(p.b); },
        events);
    Dispatch(events);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, bool hitTriggers) {
    return impl_->bullet.Raycast(origin, direction, maxDistance, hit, hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
    return impl_->bullet.OverlapSphere(center, radius, includeTriggers);
}

}  // namespace engine
