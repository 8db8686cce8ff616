#pragma once
// Private to engine/physics (Bullet inside): only its .cpp files include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTrackerInternal.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {
class Scene;
}

namespace engine::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

struct BodyRecord;

// Where a collider stands in the Bullet world.
enum class Placement {
    None,           // off, inactive, or not yet placed
    CompoundChild,  // a solid collider of a body: a child of the body's compound shape
    Object,         // a static collider, or a trigger of a body: a collision object of its own
};

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;  // creation number: orders pairs and calls
    std::size_t index = 0;  // its place in the scene's list

    Placement placement = Placement::None;
    BodyRecord* body = nullptr;
    bool trigger = false;

    // The Bullet shape and what it was built from (the collider's shape without its centre, and the
    // object's scale).
    std::unique_ptr<btConvexShape> shape;
    ColliderShape builtFrom;
    glm::vec3 builtScale{0.0f};
    float minHalfExtent = 0.0f;  // thinnest half size: decides when a move needs a sweep

    std::unique_ptr<btCollisionObject> object;      // Placement::Object
    btTransform pose = btTransform::getIdentity();  // relative to the body, or the world pose if static
    int childIndex = -1;                            // Placement::CompoundChild
    // What `pose` was computed from: while the centre and both transforms' pose versions are the
    // same, it holds.
    glm::vec3 poseCenter{0.0f};
    std::uint32_t poseVersion = 0;
    std::uint32_t bodyPoseVersion = 0;
    bool poseKnown = false;
};

// Kinematic bodies are moved through their motion state: Bullet derives their velocity from it.
class BodyMotionState final : public btMotionState {
public:
    btTransform transform = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = transform; }
    void setWorldTransform(const btTransform& t) override { transform = t; }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::size_t index = 0;  // its place in the scene's list
    bool active = false;    // its object is active
    // At rest and touching nothing (no colliders, no velocity, no gravity, nothing asked of it): Bullet
    // leaves it asleep and the steps neither read nor write its Transform until something wakes it.
    bool resting = false;
    std::uint32_t restingPoseVersion = 0;  // its Transform's pose version when it came to rest

    BodyMotionState motion;
    std::unique_ptr<btCollisionShape> shape;  // the compound of its solid colliders, or a stand-in
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids;    // in creation order = child order of the compound
    std::vector<ColliderRecord*> triggers;  // its triggers, collision objects that follow it
    bool shapeDirty = true;
    bool inWorld = false;  // simulated: in Bullet's world, or stepped alone when free
    // Without solid colliders it can touch nothing: it stays out of Bullet's world (no broadphase
    // entry, no island, no solver row) and each step moves it as Bullet would move a body alone.
    bool free = false;
    bool kinematic = false;  // as it stands in the world
    float mass = 0.0f;       // as it stands in the world

    btTransform previous = btTransform::getIdentity();   // pose before the last step, for interpolation
    btTransform current = btTransform::getIdentity();    // pose after the last step
    btTransform sweepFrom = btTransform::getIdentity();  // where its contacts were last looked for
    btTransform sweepTo = btTransform::getIdentity();
    bool physicsMoved = false;  // MovePosition/MoveRotation this step
};

// The Bullet world behind a PhysicsWorld: records of the bodies and colliders, the sync with their
// Transforms, the swept moves and the step itself.
class BulletScene {
public:
    explicit BulletScene(Scene& scene);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    BodyRecord* Add(Rigidbody& rigidbody);
    void Remove(BodyRecord* record);
    ColliderRecord* Add(Collider& collider);
    void Remove(ColliderRecord* record);
    void MarkStructureChanged() { structureChanged_ = true; }

    // One step of `stepSeconds`; appends the contacts it finds (manifold points and swept hits).
    void Step(float stepSeconds, const glm::vec3& gravity, std::vector<ContactCandidate>& found);
    // Shows interpolated poses on the Transforms of bodies with interpolation on.
    void Interpolate(float fraction);

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, bool includeTriggers);

    PairSide SideOf(const ColliderRecord& record) const;

private:
    void SyncStructure();
    void SyncColliders();
    void Place(ColliderRecord& record, Placement placement);
    void Unplace(ColliderRecord& record);
    void BuildShape(ColliderRecord& record, const ColliderShape& shape, const glm::vec3& scale);
    btTransform ColliderPose(const ColliderRecord& record) const;
    void RebuildBody(BodyRecord& record);
    void ApplyKind(BodyRecord& record);
    void PlaceTriggers(BodyRecord& record);
    void SyncBodiesBeforeStep(float stepSeconds, const glm::vec3& gravity);
    void SweepMoves(std::vector<ContactCandidate>& found);
    void StepFreeBodies(float stepSeconds);
    void SyncBodiesAfterStep();
    void CollectManifolds(std::vector<ContactCandidate>& found);
    void PrepareQuery();
    void Retire(std::unique_ptr<btCollisionShape> shape);
    void CompactRecords();
    bool StaysAtRest(const BodyRecord& record, const glm::vec3& gravity) const;

    Scene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btSphereShape standIn_{0.05f};  // the shape of a body without solid colliders (it touches nothing)

    // Creation order; a removed record leaves a null until the next compaction (removal is O(1)).
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    bool recordsRemoved_ = false;
    std::vector<std::unique_ptr<btCollisionShape>> retired_;  // replaced shapes, freed once unused
    std::uint64_t nextId_ = 1;
    bool structureChanged_ = true;
    std::uint64_t seenHierarchyVersion_ = ~std::uint64_t{0};
};

}  // namespace engine::physics_detail
