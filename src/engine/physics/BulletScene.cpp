/*
 * Mirrors a scene's rigidbodies and colliders in a Bullet world and gathers candidates for contact
 * events. Adding and removing mostly edits records; the next Step or query sorts colliders into
 * compound children or objects of their own, refreshes shapes and poses, and rebuilds bodies. Step
 * then loads poses and velocities, sweeps long moves, simulates, and writes the results back to
 * the Transforms. Bullet holds plain pointers to records and shapes, so an object must leave the
 * world before its record dies, and replaced shapes wait in retired_ until the bodies are rebuilt.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/physics/BulletSceneInternal.hpp"

namespace engine::physics_detail {
namespace {

// Collision objects point back at their records through the user pointer; the user index says which.
constexpr int TAG_COLLIDER = 1;
constexpr int TAG_BODY = 2;

constexpr float MIN_EXTENT = 1e-3f;  // shapes never shrink below this (units)
// Bullet takes a mass of 0 to mean a static body, so a non-kinematic body gets at least this much.
constexpr float MIN_MASS = 1e-4f;
// A move longer than this share of a collider's thinnest half size is swept; over shorter moves the
// shapes at the two ends overlap so far that nothing of note fits in the gap between them.
constexpr float SWEEP_SHARE = 0.5f;
// A non-kinematic body stopped by a sweep stays this far short of the solid it hit (units), so the
// solver finds nothing to push apart; the sweep's hit is the touch.
constexpr float STOP_SHORT = 0.005f;
constexpr float BOX_MARGIN = 0.04f;  // Bullet's usual convex margin, kept inside the box

// What an object of the Bullet world stands for in the event rules.
struct RuleSide {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    bool kinematic = false;
    bool touches = true;  // false for a body without solid colliders
};

// An object not tagged as a body is read as a collider, so whatever enters the world must carry
// its record pointer and tag beforehand.
RuleSide RuleSideOf(const btCollisionObject* object) {
    RuleSide side;
    if (object->getUserIndex() == TAG_BODY) {
        const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
        side.body = body;
        // The kind last applied by ApplyKind, not the Rigidbody's own flag, so pairs are judged by
        // what Bullet is simulating.
        side.kinematic = body->kinematic;
        side.touches = !body->solids.empty();
    } else {
        const auto* c = static_cast<const ColliderRecord*>(object->getUserPointer());
        side.body = c->body;
        side.trigger = c->trigger;
        side.kinematic = c->body && c->body->kinematic;
    }
    return side;
}

// For a single collider on a sweep. A compound child has no collision object of its own, so the
// record is read directly, and touches stays true because the collider itself is the moving shape.
RuleSide RuleSideOf(const ColliderRecord& c) {
    RuleSide side;
    side.body = c.body;
    side.trigger = c.trigger;
    side.kinematic = c.body && c.body->kinematic;
    return side;
}

// Whether a pair can ever give a call or a push. A body never meets itself; a trigger needs a body on
// one side; two solids need a non-kinematic body on one side (kinematic and static ones pass through
// each other without a word).
bool PairMatters(const RuleSide& x, const RuleSide& y) {
    if (!x.touches || !y.touches) return false;
    if (x.body && x.body == y.body) return false;
    if (x.trigger || y.trigger) return x.body || y.body;
    return (x.body && !x.kinematic) || (y.body && !y.kinematic);
}

// Keeps pairs that cannot matter out of the broadphase, so Bullet never looks at them. Pairs of a
// kinematic body and a static collider are admitted when a trigger is involved; Bullet's own default
// filter would drop them.
class PairFilter final : public btOverlapFilterCallback {
public:
    // Bullet asks when it is about to add a pair. A pair already stored is not judged again by
    // this, so a body that changes kind has to leave the world and come back, as RebuildBody makes
    // it do.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return PairMatters(RuleSideOf(static_cast<const btCollisionObject*>(p0->m_clientObject)),
                           RuleSideOf(static_cast<const btCollisionObject*>(p1->m_clientObject)));
    }
};

// The collider of a collision object; for a body, the child `childIndex` of its compound.
ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == TAG_BODY) {
        const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
        if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
        return body->solids[static_cast<std::size_t>(childIndex)];
    }
    if (object->getUserIndex() == TAG_COLLIDER) return static_cast<ColliderRecord*>(object->getUserPointer());
    return nullptr;
}

bool QueryMayHit(const btCollisionObject* object, bool includeTriggers) {
    // A body's own object carries just its solids; its triggers are separate objects, so
    // includeTriggers matters only for the collider tag.
    if (object->getUserIndex() == TAG_BODY)
        return !static_cast<const BodyRecord*>(object->getUserPointer())->solids.empty();
    if (object->getUserIndex() != TAG_COLLIDER) return false;
    return includeTriggers || !static_cast<const ColliderRecord*>(object->getUserPointer())->trigger;
}

struct SweepHit {
    ColliderRecord* mover = nullptr;
    ColliderRecord* other = nullptr;
    float fraction = 1.0f;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};  // on the other collider, toward the mover
};

// Collects every collider a swept shape meets on its way, not only the first.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(ColliderRecord& mover, std::vector<SweepHit>& hits) : mover_(mover), hits_(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The same rules as for stored pairs, so a sweep ignores the mover's own body and
        // colliders that could give no event.
        return PairMatters(RuleSideOf(mover_),
                           RuleSideOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child index into m_triangleIndex. A plain shape comes
        // without shape info, and the 0 used then is ignored by ColliderAt for an object that is a
        // single collider.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        if (ColliderRecord* other = ColliderAt(r.m_hitCollisionObject, child)) {
            SweepHit hit;
            hit.mover = &mover_;
            hit.other = other;
            hit.fraction = r.m_hitFraction;
            hit.point = r.m_hitPointLocal;  // Bullet fills in the world point here
            hit.normal = normalInWorldSpace
                             ? r.m_hitNormalLocal
                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits_.push_back(hit);
        }
        // m_closestHitFraction stays 1, so the sweep goes on to the colliders behind this one.
        return btScalar(1);
    }

private:
    ColliderRecord& mover_;
    std::vector<SweepHit>& hits_;
};

class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), hitTriggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        // Bullet reports hits no farther than m_closestHitFraction, which the base class lowers at
        // each hit, so the collider stored last belongs to the closest one.
        collider = ColliderAt(r.m_collisionObject, child);
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    ColliderRecord* collider = nullptr;

private:
    bool hitTriggers_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& probe, bool includeTriggers)
        : probe_(probe), includeTriggers_(includeTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), includeTriggers_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the probe on either side, so the other object and its child index are
        // picked by comparing addresses.
        const bool probeFirst = w0->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        // Contact points can also be made for shapes slightly apart; a positive distance is such a
        // gap and does not count as overlap. One collider may be pushed several times, which
        // OverlapSphere sorts out.
        if (cp.getDistance() <= 0.0f)
            if (ColliderRecord* c = ColliderAt(other, probeFirst ? index1 : index0)) found.push_back(c);
        return 0;
    }

    std::vector<ColliderRecord*> found;

private:
    const btCollisionObject& probe_;
    bool includeTriggers_;
};

// Scale is left out: a Bullet pose has none, and BuildShape puts it into the shapes.
btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

void WritePose(Rigidbody& rb, const btTransform& pose, glm::vec3& writtenPosition,
               glm::quat& writtenRotation) {
    Transform& t = rb.transform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    t.SetRotation(ToGlm(pose.getRotation()));
    // Read back rather than copied from the pose, because setting a world pose and reading it
    // again can change the last bits. What is remembered is then exactly what an untouched
    // Transform returns.
    writtenPosition = t.position();
    writtenRotation = t.rotation();
}

}  // namespace

// Bullet's parts keep plain pointers to one another: the dispatcher to the configuration, the
// world to all four parts, the pair cache to the filter. They must live as long as the world uses
// them.
BulletScene::BulletScene(Scene& scene) : scene_(scene) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    // One contact threshold for every pair, whatever the shapes' sizes, so touches are judged alike.
    dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() &
                                    ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    // Bounds of sleeping (resting) bodies stay as they are; everything else never sleeps.
    world_->setForceUpdateAllAabbs(false);
    // Set before any object is added, so no pair enters the cache unjudged.
    filter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

// Empties the world while the records still own their objects. A free body counts as inWorld but
// was not added to Bullet, so it must not be removed from it.
BulletScene::~BulletScene() {
    for (auto& c : colliders_)
        if (c && c->object) world_->removeCollisionObject(c->object.get());
    for (auto& b : bodies_)
        if (b && b->inWorld && !b->free) world_->removeRigidBody(b->body.get());
}

// Closes the null slots left by Remove. The loops over bodies_ and colliders_ in the step and
// query code test for no nulls, so this has to run before them. With records A, null, C, C moves
// to slot 1, its index becomes 1 and the size 2. Only the owning pointers move, so record
// addresses held elsewhere stay valid.
void BulletScene::CompactRecords() {
    if (!recordsRemoved_) return;
    recordsRemoved_ = false;
    auto compact = [](auto& records) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!records[i]) continue;
            if (out != i) records[out] = std::move(records[i]);
            records[out]->index = out;
            ++out;
        }
        records.resize(out);
    };
    compact(bodies_);
    compact(colliders_);
}

PairSide BulletScene::SideOf(const ColliderRecord& record) const {
    PairSide side;
    side.id = record.id;
    side.collider = Ref<Collider>(record.collider);
    side.rigidbody = Ref<Rigidbody>(record.body ? record.body->rigidbody : nullptr);
    return side;
}

// Keeps a replaced shape alive while a collision object or compound may still point at it.
// SyncStructure and SyncColliders free the retired shapes once bodies are rebuilt; null is
// ignored.
void BulletScene::Retire(std::unique_ptr<btCollisionShape> shape) {
    if (shape) retired_.push_back(std::move(shape));
}

// Creates the record without entering the world; the next SyncStructure finds the body active but
// not inWorld and rebuilds it.
BodyRecord* BulletScene::Add(Rigidbody& rigidbody) {
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.rigidbody = &rigidbody;
    b.id = nextId_++;
    const btTransform pose = PoseOf(rigidbody.transform());
    b.motion.transform = pose;
    // Mass, inertia and shape are placeholders until RebuildBody and ApplyKind run. The motion
    // state already holds the pose, because Bullet's constructor reads it from there.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, &b.motion, &standIn_, btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(TAG_BODY);
    // All poses start equal, so the first sweep and interpolation do not run from the origin.
    b.previous = b.current = b.sweepFrom = b.sweepTo = pose;
    CompactRecords();
    b.index = bodies_.size();
    bodies_.push_back(std::move(record));
    structureChanged_ = true;
    return &b;
}

void BulletScene::Remove(BodyRecord* record) {
    if (record->inWorld && !record->free) world_->removeRigidBody(record->body.get());
    record->inWorld = false;
    record->free = false;
    // Its colliders become static, or join another body, at the next look at the structure.
    const std::vector<ColliderRecord*> attached = [&] {
        std::vector<ColliderRecord*> all = record->solids;
        all.insert(all.end(), record->triggers.begin(), record->triggers.end());
        return all;
    }();
    for (ColliderRecord* c : attached) Unplace(*c);
    Retire(std::move(record->shape));
    // Destroys the record, so the caller's pointer is dead from here on. The slot stays null,
    // which keeps the other records' indices right until CompactRecords.
    bodies_[record->index].reset();
    recordsRemoved_ = true;
    structureChanged_ = true;
}

ColliderRecord* BulletScene::Add(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = nextId_++;
    CompactRecords();
    record->index = colliders_.size();
    colliders_.push_back(std::move(record));
    structureChanged_ = true;
    return colliders_.back().get();
}

void BulletScene::Remove(ColliderRecord* record) {
    Unplace(*record);
    // A compound may still point at the shape until its body is rebuilt.
    Retire(std::move(record->shape));
    colliders_[record->index].reset();
    recordsRemoved_ = true;
    structureChanged_ = true;
}

// Builds the scaled Bullet shape and stores what it was built from, so SyncColliders can tell when
// it is out of date. Mirrored scale counts by its size, and the thinnest half size is kept for the
// sweep decisions. The center plays no part here; ColliderPose handles it.
void BulletScene::BuildShape(ColliderRecord& record, const ColliderShape& from, const glm::vec3& scale) {
    const glm::vec3 k = glm::abs(scale);
    std::unique_ptr<btConvexShape> shape;
    float thinnest = MIN_EXTENT;
    switch (from.kind) {
        case ColliderShape::Kind::Box: {
            // A box of size 2 with scale 0 on one axis gets a half size of 0.001 there, not 0.
            const glm::vec3 half = glm::max(glm::abs(from.size) * k * 0.5f, glm::vec3(MIN_EXTENT));
            thinnest = std::min({half.x, half.y, half.z});
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // A half size of 1 takes the usual 0.04; a half size of 0.02 takes 0.01, so the margin
            // cannot eat up the box.
            box->setMargin(std::min(BOX_MARGIN, 0.5f * thinnest));  // a thin box keeps its thickness
            shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 with scale (1, 3,
            // 2) gives 1.5.
            thinnest = std::max(std::abs(from.radius) * std::max({k.x, k.y, k.z}), MIN_EXTENT);
            shape = std::make_unique<btSphereShape>(thinnest);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = from.direction;
            // Checked before the value indexes the scale vector. builtFrom keeps the direction as
            // given, so the warning comes back only when the shape is built again, not each step.
            if (axis < 0 || axis > 2) {
                Log::Warning("physics", "capsule collider on '" + record.collider->gameObject().name +
                                            "' has direction " + std::to_string(axis) +
                                            " (not 0, 1 or 2); using 1 (y)");
                axis = 1;
            }
            const float along = k[axis];
            const float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
            thinnest = std::max(std::abs(from.radius) * across, MIN_EXTENT);
            // Bullet wants the distance between the cap centers, not the full height. Height 2,
            // radius 0.5 and scale (1, 2, 1) along y give 4 - 2 * 0.5 = 3. A height under two
            // radii gives 0, which is a sphere.
            const float between = std::max(std::abs(from.height) * along - 2.0f * thinnest, 0.0f);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(thinnest, between);
            else if (axis == 1)
                shape = std::make_unique<btCapsuleShape>(thinnest, between);
            else
                shape = std::make_unique<btCapsuleShapeZ>(thinnest, between);
            break;
        }
    }
    Retire(std::move(record.shape));
    record.shape = std::move(shape);
    record.builtFrom = from;
    record.builtScale = scale;
    record.minHalfExtent = thinnest;
}

// A collider without a body gets its world pose, one with a body its pose relative to that body.
// For a body at (1, 0, 0) turned 90 degrees about y and a collider centered at (3, 0, 0), the
// offset (2, 0, 0) turns back into (0, 0, 2).
btTransform BulletScene::ColliderPose(const ColliderRecord& record) const {
    const Collider& c = *record.collider;
    const Transform& t = c.transform();
    // On the body's own object the offset needs no trip through world space, so the body's motion
    // adds no rounding and SyncColliders sees no false change.
    if (record.body && &record.body->rigidbody->gameObject() == &c.gameObject())
        return btTransform(btQuaternion::getIdentity(), ToBt(t.lossyScale() * c.center));
    const glm::vec3 p = t.TransformPoint(c.center);
    const glm::quat q = t.rotation();
    if (!record.body) return btTransform(ToBt(q), ToBt(p));
    const Transform& bt = record.body->rigidbody->transform();
    const glm::quat inverse = glm::inverse(bt.rotation());
    return btTransform(ToBt(glm::normalize(inverse * q)), ToBt(inverse * (p - bt.position())));
}

// Gives a record its place in the world. It must be unplaced, with body and trigger already set,
// since these choose the list and the flags.
void BulletScene::Place(ColliderRecord& record, Placement placement) {
    record.placement = placement;
    if (placement == Placement::None) return;
    if (!record.shape) {
        ColliderShape from = record.collider->shape();
        // The center belongs to the pose, so moving it does not rebuild the shape.
        from.center = glm::vec3(0.0f);
        BuildShape(record, from, record.collider->transform().lossyScale());
    }
    record.pose = ColliderPose(record);
    record.poseKnown = false;
    if (placement == Placement::CompoundChild) {
        record.body->solids.push_back(&record);
        // Nothing enters Bullet yet: RebuildBody makes the compound once all the body's colliders
        // are placed.
        record.body->shapeDirty = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.get());
    object->setUserPointer(&record);
    object->setUserIndex(TAG_COLLIDER);
    int flags = object->getCollisionFlags();
    if (record.body) {
        // A trigger of a body: a collision object of its own that follows the body each step.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        record.body->triggers.push_back(&record);
        // The stored pose is relative to the body, so the body's pose comes first in the product.
        object->setWorldTransform(record.body->body->getWorldTransform() * record.pose);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setWorldTransform(record.pose);
    }
    // Bullet still finds the contacts, but the solver does not push.
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // With forced bounds updates off, updateAabbs skips sleeping objects. Kept awake, a collider
    // that is moved gets new bounds.
    object->forceActivationState(DISABLE_DEACTIVATION);
    record.object = std::move(object);
}

// Undoes Place and clears the body link, so a caller that places the collider again must set the
// body afterwards. On a record that is not placed and has no body it changes nothing of note.
void BulletScene::Unplace(ColliderRecord& record) {
    if (record.placement == Placement::Object) {
        // Out of the world before the object is freed, as Bullet would otherwise keep a dangling
        // pointer.
        world_->removeCollisionObject(record.object.get());
        record.object.reset();
    }
    if (record.body) {
        auto& list =
            record.placement == Placement::CompoundChild ? record.body->solids : record.body->triggers;
        list.erase(std::remove(list.begin(), list.end(), &record), list.end());
        if (record.placement == Placement::CompoundChild) record.body->shapeDirty = true;
    }
    record.placement = Placement::None;
    record.body = nullptr;
    record.childIndex = -1;
}

// Loads kind, mass and velocity from the Rigidbody into Bullet. The body's collision shape must be
// up to date, because the inertia is computed from it.
void BulletScene::ApplyKind(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const int flags = body.getCollisionFlags();
    if (rb.isKinematic) {
        // A zero mass makes Bullet flag the body static, which is why that flag is cleared right
        // after.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // Not static: Bullet then keeps it among the moving bodies and reads its motion state each step.
        body.setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
        // Motion state and interpolation pose start where the body stands, so the first kinematic
        // step derives no velocity from an old pose.
        b.motion.transform = body.getWorldTransform();
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setCcdMotionThreshold(0.0f);
    } else {
        const float mass = std::max(rb.mass, MIN_MASS);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        // Taken from the Rigidbody, so a rebuild does not lose the body's motion.
        body.setLinearVelocity(ToBt(rb.velocity_));
        body.setAngularVelocity(ToBt(rb.angularVelocity_));
        // Bullet's own sweep keeps fast velocity-driven bodies from passing through solids.
        float thinnest = 0.0f;
        // The thinnest solid decides; 0 means none seen yet. With a half size of 0.5, moves over
        // 0.25 in a step are swept with a sphere of radius 0.25. A body without solids ends at 0,
        // which switches Bullet's sweep off.
        for (const ColliderRecord* c : b.solids)
            thinnest = thinnest == 0.0f ? c->minHalfExtent : std::min(thinnest, c->minHalfExtent);
        body.setCcdMotionThreshold(SWEEP_SHARE * thinnest);
        body.setCcdSweptSphereRadius(SWEEP_SHARE * thinnest);
    }
    b.kinematic = rb.isKinematic;
    b.mass = rb.mass;
}

// Takes the body out of the world, replaces its compound if that is dirty, and puts it back if it
// is active. Leaving and returning also makes the broadphase judge its pairs anew. An inactive
// body still gets its new shape but stays outside.
void BulletScene::RebuildBody(BodyRecord& b) {
    if (b.resting) {
        b.resting = false;
        b.body->setCollisionFlags(b.body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    }
    if (b.inWorld) {
        if (!b.free) world_->removeRigidBody(b.body.get());
        b.inWorld = false;
        b.free = false;
    }
    if (b.shapeDirty) {
        auto byId = [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; };
        // Ids follow creation, so the child order does not depend on the order in which colliders
        // were attached.
        std::sort(b.solids.begin(), b.solids.end(), byId);
        std::sort(b.triggers.begin(), b.triggers.end(), byId);
        std::unique_ptr<btCollisionShape> shape;
        if (b.solids.empty()) {
            b.body->setCollisionShape(&standIn_);
        } else {
            auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
            for (std::size_t i = 0; i < b.solids.size(); ++i) {
                compound->addChildShape(b.solids[i]->pose, b.solids[i]->shape.get());
                // Must equal the position in solids: ColliderAt turns Bullet's child index back
                // into a collider through that list.
                b.solids[i]->childIndex = static_cast<int>(i);
            }
            b.body->setCollisionShape(compound.get());
            shape = std::move(compound);
        }
        // Retired after the body has been pointed at its new shape.
        Retire(std::move(b.shape));
        b.shape = std::move(shape);
        b.shapeDirty = false;
    }
    if (!b.active) return;
    // Before the body is added, because the pair filter reads the kinematic flag set here while
    // the broadphase takes the body in.
    ApplyKind(b);
    // A body without solids has nothing to collide with, so it stays out of Bullet's world and
    // StepFreeBodies moves it. It still counts as inWorld.
    b.free = b.solids.empty();
    if (!b.free)
        world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.body->forceActivationState(DISABLE_DEACTIVATION);
    b.inWorld = true;
}

// Decides for every collider whether it is unplaced, a compound child or an object of its own, and
// moves those whose answer changed. When neither the records, the trigger flags nor the scene
// hierarchy changed, it stops early.
void BulletScene::SyncStructure() {
    CompactRecords();
    // A collider turned into a trigger (or back) changes where it stands: a child of its body's
    // compound, or an object of its own.
    for (const auto& c : colliders_)
        if (c->placement != Placement::None && c->collider->isTrigger != c->trigger) structureChanged_ = true;
    if (!structureChanged_ && scene_.hierarchyVersion() == seenHierarchyVersion_) return;
    structureChanged_ = false;
    seenHierarchyVersion_ = scene_.hierarchyVersion();
    // Bodies come first, because a collider joins a body only if that body's record is active;
    // otherwise it is treated as static.
    for (auto& b : bodies_) {
        const Rigidbody& rb = *b->rigidbody;
        b->active = rb.gameObject().activeInHierarchy() && !rb.isDestroyed();
    }
    for (auto& c : colliders_) {
        Collider& collider = *c->collider;
        const bool active =
            collider.enabled() && collider.gameObject().activeInHierarchy() && !collider.isDestroyed();
        BodyRecord* body = nullptr;
        if (active) {
            Rigidbody* rb = collider.attachedRigidbody();
            if (rb && rb->record_ && rb->record_->active) body = rb->record_;
        }
        // A solid under an active body becomes a compound child. A trigger, or a collider without
        // a body, becomes an object of its own.
        const Placement want =
            !active ? Placement::None
                    : (body && !collider.isTrigger ? Placement::CompoundChild : Placement::Object);
        // An unchanged collider stays put, which keeps its pairs and contacts.
        if (want == c->placement && body == c->body && collider.isTrigger == c->trigger) continue;
        // Unplace needs the old body and clears it, so the new values are set between the two
        // calls.
        Unplace(*c);
        c->body = body;
        c->trigger = collider.isTrigger;
        Place(*c, want);
    }
    // After all colliders have found their places, so a body that gained or lost several is
    // rebuilt once.
    for (auto& b : bodies_)
        if (b->shapeDirty || b->active != b->inWorld) RebuildBody(*b);
    retired_.clear();
}

// Brings shapes and poses of placed colliders up to date with their fields and Transforms. Run it
// after SyncStructure, which settles the placements and removes null records.
void BulletScene::SyncColliders() {
    for (auto& c : colliders_) {
        if (c->placement == Placement::None) continue;
        ColliderShape from = c->collider->shape();
        from.center = glm::vec3(0.0f);
        const glm::vec3 scale = c->collider->transform().lossyScale();
        if (!(from == c->builtFrom) || scale != c->builtScale) {
            BuildShape(*c, from, scale);
            if (c->placement == Placement::Object) {
                // Pairs keep algorithms made for the old shape: leave the world and come back.
                world_->removeCollisionObject(c->object.get());
                c->object->setCollisionShape(c->shape.get());
                world_->addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter,
                                           btBroadphaseProxy::AllFilter);
            } else {
                // The compound still points at the old shape, now retired, so the body has to be
                // rebuilt before the retired shapes are freed below.
                c->body->shapeDirty = true;
            }
        }
        const Transform& t = c->collider->transform();
        // A pose relative to a body depends on both Transforms, so both versions are watched.
        const Transform* bodyTransform = c->body ? &c->body->rigidbody->transform() : nullptr;
        const std::uint32_t bodyVersion = bodyTransform ? bodyTransform->poseVersion() : 0;
        if (c->poseKnown && c->poseVersion == t.poseVersion() && c->bodyPoseVersion == bodyVersion &&
            c->poseCenter == c->collider->center)
            continue;  // nothing it is computed from has changed
        const btTransform pose = ColliderPose(*c);
        // Read after the pose: reading it fills the caches the versions watch.
        c->poseKnown = true;
        c->poseVersion = t.poseVersion();
        c->bodyPoseVersion = bodyTransform ? bodyTransform->poseVersion() : 0;
        c->poseCenter = c->collider->center;
        if (pose == c->pose) continue;
        c->pose = pose;
        if (c->placement == Placement::CompoundChild) {
            // A dirty compound is about to be rebuilt from the stored poses, and its child indices
            // may not match yet, so it is not updated in place.
            if (!c->body->shapeDirty)
                static_cast<btCompoundShape*>(c->body->shape.get())
                    ->updateChildTransform(c->childIndex, pose, true);
        } else if (!c->body) {
            // For static colliders only. A body's trigger gets its world pose from PlaceTriggers,
            // out of the relative pose stored above.
            c->object->setWorldTransform(pose);
        }
    }
    for (auto& b : bodies_)
        if (b->shapeDirty) RebuildBody(*b);
    retired_.clear();
}

// Moves a body's triggers to its present Bullet pose. Call it after the body is moved and after
// SyncColliders has refreshed the relative poses.
void BulletScene::PlaceTriggers(BodyRecord& b) {
    const btTransform& pose = b.body->getWorldTransform();
    for (ColliderRecord* c : b.triggers) c->object->setWorldTransform(pose * c->pose);
}

bool BulletScene::StaysAtRest(const BodyRecord& b, const glm::vec3& gravity) const {
    const Rigidbody& rb = *b.rigidbody;
    // A body with any collider does not qualify, as it may be pushed or has triggers that others
    // can meet. Without one, just its own requests, gravity or its Transform can set it moving.
    if (b.kinematic || rb.isKinematic || rb.mass != b.mass || !b.solids.empty() || !b.triggers.empty())
        return false;
    if (rb.hasMovePosition_ || rb.hasMoveRotation_ || rb.velocityChanged_ || rb.angularVelocityChanged_ ||
        rb.pendingAcceleration_ != glm::vec3(0.0f) || (rb.useGravity && gravity != glm::vec3(0.0f)))
        return false;
    // Exactly zero: drag merely shrinks a velocity, so a body that still creeps is not yet at
    // rest.
    if (!b.body->getLinearVelocity().isZero() || !b.body->getAngularVelocity().isZero()) return false;
    return !rb.TransformMovedByGame();
}

// Carries the game's wishes into Bullet: Transform changes, MovePosition and MoveRotation,
// velocities, accelerations, mass and kind. It also sets both ends of the sweep and the start pose
// for interpolation. Requests are consumed here, so each counts for one step.
void BulletScene::SyncBodiesBeforeStep(float stepSeconds, const glm::vec3& gravity) {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        Rigidbody& rb = *b.rigidbody;
        if (b.inWorld && b.resting) {
            // Nothing asked of it and its Transform untouched (its velocity cannot change meanwhile).
            if (!rb.hasMovePosition_ && !rb.hasMoveRotation_ && !rb.velocityChanged_ &&
                !rb.angularVelocityChanged_ && rb.pendingAcceleration_ == glm::vec3(0.0f) &&
                (!rb.useGravity || gravity == glm::vec3(0.0f)) && !rb.isKinematic && rb.mass == b.mass &&
                rb.transform().poseVersion() == b.restingPoseVersion)
                continue;
            // Waking undoes the static flag and the sleep state set when the body came to rest.
            b.resting = false;
            b.body->setCollisionFlags(b.body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
            b.body->forceActivationState(DISABLE_DEACTIVATION);
        }
        if (!b.inWorld) {
            // Moves and forces asked of a body that is not simulated are dropped, not saved for later.
            rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
            rb.pendingAcceleration_ = glm::vec3(0.0f);
            continue;
        }
        if (rb.isKinematic != b.kinematic) {
            // A body turning kinematic stops: when it turns back it starts from what is set meanwhile.
            if (rb.isKinematic && !rb.velocityChanged_) rb.velocity_ = glm::vec3(0.0f);
            if (rb.isKinematic && !rb.angularVelocityChanged_) rb.angularVelocity_ = glm::vec3(0.0f);
            RebuildBody(b);  // back into the world, so the broadphase re-judges its pairs
        } else if (!b.kinematic && rb.mass != b.mass)
            ApplyKind(b);
        btRigidBody& body = *b.body;

        const btTransform start = body.getWorldTransform();
        // Asked before the written pose is replaced below, as that pose is what the Rigidbody
        // remembers of the last write.
        const bool teleported = rb.TransformMovedByGame();
        btTransform target = start;
        if (teleported) {
            const Transform& t = rb.transform();
            rb.writtenPosition_ = t.position();
            rb.writtenRotation_ = t.rotation();
            target = PoseOf(t);
            b.sweepFrom = target;  // a teleport jumps: nothing on the way is touched
        }
        // The pose after a teleport but before a requested move, so interpolation shows the move
        // and does not glide across the teleport.
        b.previous = target;
        b.physicsMoved = rb.hasMovePosition_ || rb.hasMoveRotation_;
        // Position and rotation are replaced separately: a body asked only to move keeps its
        // rotation, including one just set by a teleport.
        if (rb.hasMovePosition_) target.setOrigin(ToBt(rb.movePosition_));
        if (rb.hasMoveRotation_) target.setRotation(ToBt(rb.moveRotation_));
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
        b.sweepTo = target;

        if (b.kinematic) {
            // Bullet reads a kinematic body's pose from the motion state during the step, so
            // setting the world transform alone would not last.
            b.motion.transform = target;
            body.setWorldTransform(target);
            // Bullet gives a kinematic body the velocity from its last pose to the motion state's:
            // a teleport must not count as motion.
            if (teleported) body.setInterpolationWorldTransform(b.previous);
            rb.pendingAcceleration_ = glm::vec3(0.0f);
        } else {
            if (teleported || b.physicsMoved) {
                // The body jumps to the target without gaining velocity. SweepMoves may still pull
                // it back to the first solid on the way.
                body.setWorldTransform(target);
                body.setInterpolationWorldTransform(target);
            }
            // A velocity set by the game replaces Bullet's; acceleration is added next, and drag
            // divides the sum. With speed 10, drag 1 and a step of 0.02 the result is 10 / 1.02,
            // about 9.80. The divisor is at least 1, so drag cannot reverse the motion.
            btVector3 v = rb.velocityChanged_ ? ToBt(rb.velocity_) : body.getLinearVelocity();
            v += ToBt(rb.pendingAcceleration_ * stepSeconds);
            v /= 1.0f + std::max(rb.drag, 0.0f) * stepSeconds;
            body.setLinearVelocity(v);
            btVector3 w = rb.angularVelocityChanged_ ? ToBt(rb.angularVelocity_) : body.getAngularVelocity();
            w /= 1.0f + std::max(rb.angularDrag, 0.0f) * stepSeconds;
            body.setAngularVelocity(w);
            // Gravity is handed over as a setting and takes effect inside the step, after the drag
            // above.
            body.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
            rb.pendingAcceleration_ = glm::vec3(0.0f);
            rb.velocityChanged_ = rb.angularVelocityChanged_ = false;
        }
        // Even a kinematic body's triggers are moved now, so that this step's contacts are looked
        // for at the target.
        PlaceTriggers(b);
        // Asleep from this step on when nothing moves it; the step then leaves its pose as it is.
        // (Static to Bullet, which then neither integrates nor moves it: it has no pairs to lose.)
        if (!b.kinematic && !teleported && !b.physicsMoved && StaysAtRest(b, gravity)) {
            b.resting = true;
            rb.transform().position();  // read, so that any later change moves the pose version on
            rb.transform().rotation();
            b.restingPoseVersion = rb.transform().poseVersion();
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            body.forceActivationState(ISLAND_SLEEPING);
        }
    }
}

// Finds what long moves would skip. sweepFrom is where the last step looked for contacts and
// sweepTo where this one will, so the distance a velocity covered at the end of the last step is
// included. A body at x 0 with speed 10 and a step of 0.02 ends at 0.2, and the next step sweeps
// from 0 to 0.2.
void BulletScene::SweepMoves(std::vector<ContactCandidate>& found) {
    auto needsSweep = [](const BodyRecord& b, const ColliderRecord& c, float length) {
        // For a half size of 0.5 a move must exceed 0.25. A kinematic body is swept only when
        // MovePosition or MoveRotation moved it.
        return length > SWEEP_SHARE * c.minHalfExtent && (b.physicsMoved || !b.kinematic);
    };
    bool aabbsUpdated = false;
    std::vector<SweepHit> hits;
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.inWorld || b.resting) continue;
        const btVector3 way = b.sweepTo.getOrigin() - b.sweepFrom.getOrigin();
        const float length = way.length();
        hits.clear();
        auto sweep = [&](ColliderRecord& c) {
            if (!needsSweep(b, c, length)) return;
            // Before the first sweep of the step (nothing has moved yet): the sweeps see everything
            // where this step's contacts will be looked for.
            if (!aabbsUpdated) {
                world_->updateAabbs();
                aabbsUpdated = true;
            }
            SweepCallback callback(c, hits);
            // One sweep per collider, so a hit names the very collider that made it.
            world_->convexSweepTest(c.shape.get(), b.sweepFrom * c.pose, b.sweepTo * c.pose, callback, 0.0f);
        };
        for (ColliderRecord* c : b.solids) sweep(*c);
        for (ColliderRecord* c : b.triggers) sweep(*c);
        if (hits.empty()) continue;

        // A non-kinematic body moved by MovePosition stops short of the first solid on its way.
        float stop = 1.0f;
        if (!b.kinematic && b.physicsMoved)
            for (const SweepHit& h : hits)
                if (!h.mover->trigger && !h.other->trigger) stop = std::min(stop, h.fraction);
        if (stop < 1.0f) {
            btTransform stopped = b.sweepTo;
            // For a way of length 2 with a hit at 0.5, the body goes 0.5 - 0.005 / 2 = 0.4975 of
            // it, or 0.995 units. The lower bound keeps it from backing off behind its start. The
            // length is above zero, since hits exist only for moves long enough to sweep.
            stopped.setOrigin(b.sweepFrom.getOrigin() + way * std::max(0.0f, stop - STOP_SHORT / length));
            b.sweepTo = stopped;
            b.body->setWorldTransform(stopped);
            b.body->setInterpolationWorldTransform(stopped);
            PlaceTriggers(b);
        }
        for (const SweepHit& h : hits) {
            // Colliders behind the stopping point were not reached; the solid that stopped the
            // body has this very fraction and is kept.
            if (h.fraction > stop) continue;
            const bool moverFirst = h.mover->id < h.other->id;
            ContactCandidate c;
            c.a = SideOf(moverFirst ? *h.mover : *h.other);
            c.b = SideOf(moverFirst ? *h.other : *h.mover);
            c.trigger = h.mover->trigger || h.other->trigger;
            // A sweep measures no separation; infinity ranks behind any distance taken from a
            // manifold.
            c.distance = std::numeric_limits<float>::infinity();
            c.swept = true;
            c.point = ToGlm(h.point);
            // The sweep's normal points at the mover. Flipped when the mover is b, it runs from b
            // toward a, as in CollectManifolds.
            c.normal = moverFirst ? ToGlm(h.normal) : -ToGlm(h.normal);
            found.push_back(c);
        }
    }
}

// The part of Bullet's step that reaches a body alone, in Bullet's order: gravity becomes a force,
// damping, the velocities take the forces over the step, the pose follows the new velocities, the
// forces are cleared. (Bullet's gyroscopic term vanishes for the stand-in sphere.)
void BulletScene::StepFreeBodies(float stepSeconds) {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        // Bodies with solids are moved by Bullet itself, and a kinematic body already stands at
        // its target.
        if (!b.inWorld || !b.free || b.resting || b.kinematic) continue;
        btRigidBody& body = *b.body;
        body.applyGravity();
        body.applyDamping(stepSeconds);
        // Velocity first, then position from the new velocity: gravity -10 over 0.02 seconds gives
        // -0.2, and the body moves by -0.004 in the same step. The mass cancels out.
        body.setLinearVelocity(body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * stepSeconds);
        body.setAngularVelocity(body.getAngularVelocity() +
                                body.getInvInertiaTensorWorld() * body.getTotalTorque() * stepSeconds);
        btTransform predicted;
        body.predictIntegratedTransform(stepSeconds, predicted);
        body.proceedToTransform(predicted);
        body.clearForces();
        // Kept equal to the body's pose, as Bullet's own step does for the bodies in its world.
        b.motion.transform = predicted;
    }
}

// Hands the simulated poses and velocities back to the Rigidbodies and their Transforms, and
// records the end pose for Interpolate. Resting bodies are skipped because the step left them
// alone.
void BulletScene::SyncBodiesAfterStep() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.inWorld || b.resting) continue;
        Rigidbody& rb = *b.rigidbody;
        const btTransform now = b.body->getWorldTransform();
        b.current = now;
        b.sweepFrom = b.sweepTo;  // this step's contacts were looked for there
        rb.position_ = ToGlm(now.getOrigin());
        rb.rotation_ = ToGlm(now.getRotation());
        // A kinematic body's velocity stays what the game set; Bullet's value is derived from its
        // poses.
        if (!b.kinematic) {
            rb.velocity_ = ToGlm(b.body->getLinearVelocity());
            rb.angularVelocity_ = ToGlm(b.body->getAngularVelocity());
        }
        // A kinematic body that was only teleported already stands where its Transform says.
        if (!b.kinematic || b.physicsMoved) WritePose(rb, now, rb.writtenPosition_, rb.writtenRotation_);
    }
}

// Turns each contact point into a candidate, so a pair with four points gives four, and a pair
// already found by a sweep can appear again.
void BulletScene::CollectManifolds(std::vector<ContactCandidate>& found) {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderRecord* c0 = ColliderAt(m->getBody0(), pt.m_index0);
            ColliderRecord* c1 = ColliderAt(m->getBody1(), pt.m_index1);
            // A null means no collider stands behind that index, so there is nothing to report.
            if (!c0 || !c1 || c0 == c1) continue;
            // The lower id becomes a, as in SweepMoves, so a pair comes out the same way round
            // whichever order Bullet used.
            const bool swap = c0->id > c1->id;
            ContactCandidate c;
            c.a = SideOf(swap ? *c1 : *c0);
            c.b = SideOf(swap ? *c0 : *c1);
            c.trigger = c0->trigger || c1->trigger;
            c.distance = pt.getDistance();
            // Midway between the two surface points, which differ when the shapes overlap or stand
            // slightly apart.
            c.point = ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            const glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);  // from body 1 toward body 0
            c.normal = swap ? -normal : normal;
            found.push_back(c);
        }
    }
}

void BulletScene::Step(float stepSeconds, const glm::vec3& gravity, std::vector<ContactCandidate>& found) {
    // Before the bodies get their own gravity: the world's setting overwrites every body's.
    world_->setGravity(ToBt(gravity));
    // The order matters: placements first, then the shapes and relative poses of placed colliders,
    // then the body poses that carry them, then the sweeps between those poses. Sweeps and
    // manifolds both append to found, which is not cleared here.
    SyncStructure();
    SyncColliders();
    SyncBodiesBeforeStep(stepSeconds, gravity);
    SweepMoves(found);
    // With zero allowed substeps Bullet simulates the whole time as one step and saves no
    // remainder, so the caller decides the step length.
    world_->stepSimulation(stepSeconds, 0, stepSeconds);
    StepFreeBodies(stepSeconds);
    SyncBodiesAfterStep();
    CollectManifolds(found);
}

// Shows bodies between their last two step poses: from x 2 to x 4 a fraction of 0.25 gives 2.5.
// Only the Transform is written; Bullet's pose stays at the step's end. Records may have been
// removed since the step, hence the compaction.
void BulletScene::Interpolate(float fraction) {
    CompactRecords();
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.inWorld || b.resting) continue;
        Rigidbody& rb = *b.rigidbody;
        // A Transform the game has moved since the last write is left alone, so the next step can
        // still see it as a teleport.
        if (!rb.interpolation || rb.TransformMovedByGame()) continue;
        btTransform pose;
        pose.setOrigin(b.previous.getOrigin().lerp(b.current.getOrigin(), fraction));
        pose.setRotation(b.previous.getRotation().slerp(b.current.getRotation(), fraction));
        // Recording what was written keeps this write from being taken for a move by the game.
        WritePose(rb, pose, rb.writtenPosition_, rb.writtenRotation_);
    }
}

// Makes structure, colliders, trigger poses and bounds current without a step. Bodies are queried
// at their Bullet poses; a body Transform set since the last step is loaded by the next one.
void BulletScene::PrepareQuery() {
    SyncStructure();
    SyncColliders();
    for (auto& b : bodies_)
        if (b->inWorld && !b->resting) PlaceTriggers(*b);
    world_->updateAabbs();
}

bool BulletScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          RaycastHit& hit, bool hitTriggers) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN fails too. On false, hit is left untouched.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length) || !std::isfinite(maxDistance))
        return false;
    PrepareQuery();
    const btVector3 from = ToBt(origin);
    // The direction is normalized, so its length does not stretch the ray: (0, 0, 2) with a
    // maximum of 10 ends 10 units away.
    const btVector3 to = ToBt(origin + direction / length * maxDistance);
    RayCallback callback(from, to, hitTriggers);
    world_->rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.collider) return false;
    hit.collider = callback.collider->collider;
    hit.rigidbody = callback.collider->body ? callback.collider->body->rigidbody : nullptr;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = ToGlm(callback.m_hitNormalWorld);
    // The ray is maxDistance long, so a fraction of 0.25 with a maximum of 10 means 2.5 units.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return true;
}

std::vector<Collider*> BulletScene::OverlapSphere(const glm::vec3& center, float radius,
                                                  bool includeTriggers) {
    PrepareQuery();
    // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
    btSphereShape shape(std::max(radius, MIN_EXTENT));
    // Not added to the world, so it forms no lasting pairs and can live on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback(probe, includeTriggers);
    world_->contactTest(&probe, callback);
    std::vector<ColliderRecord*>& found = callback.found;
    // Several contact points can name the same collider. Sorting by id puts equal pointers side by
    // side for unique, and gives results in the order the colliders were added.
    std::sort(found.begin(), found.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const ColliderRecord* c : found) out.push_back(c->collider);
    return out;
}

}  // namespace engine::physics_detail
