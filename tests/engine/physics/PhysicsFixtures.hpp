#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace physics_test {

// Lines "<receiver object> <call> <other collider's object>", in call order.
struct CallLog {
    std::vector<std::string> lines;
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// Writes every physics call its object gets into a log.
struct Listener final : engine::Component {
    CallLog* log = nullptr;
    std::function<void(const std::string& call, engine::Collider& other)> onCall;
    engine::Collision lastCollision;

    void OnCollisionEnter(const engine::Collision& c) override {
        lastCollision = c;
        Note("collision", *c.collider);
    }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

private:
    void Note(const std::string& call, engine::Collider& other) {
        log->lines.push_back(gameObject().name + " " + call + " " + other.gameObject().name);
        if (onCall) onCall(call, other);
    }
};

enum class BodyKind { Dynamic, Kinematic, Static };

// A root object (with the Rigidbody unless static) and a child "<name>.col" with the collider, so the
// collider's object and the body's object differ. Both carry a Listener. Gravity is off.
struct Actor {
    engine::GameObject* root = nullptr;
    engine::GameObject* colliderObject = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Collider* collider = nullptr;
};

template <class ColliderT>
inline Actor MakeActor(engine::Scene& scene, CallLog& log, const std::string& name, BodyKind kind,
                       bool trigger, const glm::vec3& position,
                       const std::function<void(ColliderT&)>& shape = {}) {
    Actor a;
    scene.Build([&] {
        a.root = &scene.CreateGameObject(name);
        a.root->transform().SetPosition(position);
        a.colliderObject = &scene.CreateGameObject(name + ".col", &a.root->transform());
        if (kind != BodyKind::Static) {
            a.body = &a.root->AddComponent<engine::Rigidbody>();
            a.body->isKinematic = kind == BodyKind::Kinematic;
            a.body->useGravity = false;
        }
        auto& c = a.colliderObject->AddComponent<ColliderT>();
        c.isTrigger = trigger;
        if (shape) shape(c);
        a.collider = &c;
        a.root->AddComponent<Listener>().log = &log;
        a.colliderObject->AddComponent<Listener>().log = &log;
    });
    return a;
}

// Moves a body by MovePosition at a fixed speed every physics step.
struct Mover final : engine::Component {
    glm::vec3 velocity{0.0f};
    void FixedUpdate() override {
        auto* body = GetComponent<engine::Rigidbody>();
        body->MovePosition(body->position() + velocity * Time().deltaTime);
    }
};

}  // namespace physics_test
