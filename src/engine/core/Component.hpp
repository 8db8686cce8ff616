#pragma once
#include <cstdint>
#include <cstring>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Time.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
class Rigidbody;
class Input;

// What a collision call reports about the other side.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its rigid body, if any
    glm::vec3 contactPoint{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

// The per-frame lifecycle calls a component type overrides: the frame loop visits a component only in
// the passes it has (a component without its own Update is never visited for Update).
enum ComponentPhase : std::uint8_t {
    PHASE_START = 1,
    PHASE_UPDATE = 2,
    PHASE_LATE_UPDATE = 4,
    PHASE_FIXED_UPDATE = 8,
};

// A behaviour on a GameObject. The engine calls the lifecycle operations in the order the frame
// loop documents (see Scene::RunFrame); each is empty by default.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    engine::Time& Time() const;
    engine::Input& Input() const;

    // Switching a component off skips its updates and calls OnDisable; its routines keep running.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The look-ups below are defined in GameObject.hpp, which brings in the scene for the finds.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Routines: owned by this component, stopped when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);  // also clears the handle
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Delayed calls by operation, in game time; cancelled with the component.
    template <class T>
    void Invoke(void (T::*operation)(), float delaySeconds) {
        T* self = static_cast<T*>(this);
        ScheduleInvoke(InvokeKey(operation), [self, operation] { (self->*operation)(); }, delaySeconds, 0.0f);
    }
    template <class T>
    void InvokeRepeating(void (T::*operation)(), float delaySeconds, float repeatSeconds) {
        T* self = static_cast<T*>(this);
        ScheduleInvoke(InvokeKey(operation), [self, operation] { (self->*operation)(); }, delaySeconds,
                       repeatSeconds);
    }
    template <class T>
    void CancelInvoke(void (T::*operation)()) {
        CancelInvokeKey(InvokeKey(operation));
    }
    void CancelInvoke() { CancelInvokeKey({}); }
    template <class T>
    bool IsInvoking(void (T::*operation)()) const {
        return IsInvokingKey(InvokeKey(operation));
    }

    // Start has run (a component with none of Start, Update, LateUpdate and FixedUpdate never starts).
    bool started() const { return started_; }
    // Set by Scene::Destroy(component) at once, and for every component of an object being torn down.
    bool isDestroyed() const { return destroyed_; }

private:
    friend class GameObject;
    friend class Scene;

    template <class T>
    static std::string InvokeKey(void (T::*operation)()) {
        std::string key(sizeof(operation), '\0');
        std::memcpy(key.data(), &operation, sizeof(operation));
        return std::string(typeid(T).name()) + ":" + key;
    }
    void ScheduleInvoke(std::string key, std::function<void()> call, float delaySeconds, float repeatSeconds);
    void CancelInvokeKey(const std::string& key);
    bool IsInvokingKey(const std::string& key) const;

    GameObject* gameObject_ = nullptr;
    const void* typeTag_ = nullptr;  // &TypeTag<T> of its exact type (see GameObject::AddComponent)
    std::uint64_t sequence_ = 0;  // creation number in its scene: the order of the update passes
    std::uint8_t phases_ = 0;     // ComponentPhase bits of its type
    bool listed_ = false;         // in the scene's pass lists (enabled, active, not destroyed)
    bool routinesStarted_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
};

// One address per component type: a look-up for a final type compares it instead of a dynamic_cast.
template <class T>
inline constexpr char TypeTag = 0;

// The ComponentPhase bits of T: those of its lifecycle calls that T (or a base between it and
// Component) overrides. An override the engine cannot see (a private one) counts as present.
template <class T>
constexpr std::uint8_t PhasesOf() {
    std::uint8_t phases = 0;
    if (!requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; }) phases |= PHASE_START;
    if (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) phases |= PHASE_UPDATE;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        phases |= PHASE_LATE_UPDATE;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        phases |= PHASE_FIXED_UPDATE;
    return phases;
}

// Something with a colour that an animation clip may key (UI graphics, mesh renderers).
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual glm::vec4 GetTint() const = 0;
    virtual void SetTint(const glm::vec4& color) = 0;
};

}  // namespace engine
