/*
 * Forwards a component's calls to the object it sits on and, through that object, to the scene,
 * which provides the clock, input, routines and delayed calls. The component itself keeps only
 * flags, which decide when its hooks run. Its object pointer must be set before these calls are
 * made.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
engine::Time& Component::Time() const { return gameObject_->scene().time(); }
engine::Input& Component::Input() const { return gameObject_->scene().input(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is kept, but no hook runs while the component is destroyed, not yet awake or on
    // an inactive object.
    if (destroyed_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (on && !onEnableCalled_) {
        // Set before the hook runs: if OnEnable switches the component off again, OnDisable still
        // follows.
        onEnableCalled_ = true;
        scene().ComponentEnabling(*this);
        OnEnable();
    } else if (!on && onEnableCalled_) {
        onEnableCalled_ = false;
        scene().ComponentDisabling(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) return {};  // an inactive object runs no routines
    routinesStarted_ = true;
    return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) scene().routines().Stop(handle);
    // An emptied handle makes a repeated stop do nothing.
    handle = {};
}

void Component::StopAllRoutines() {
    if (routinesStarted_) scene().routines().StopAll(this);  // most components never start one
}

bool Component::IsRunning(RoutineHandle handle) const { return handle && scene().routines().IsRunning(handle); }

void Component::ScheduleInvoke(std::string key, std::function<void()> call, float delaySeconds,
                               float repeatSeconds) {
    scene().ScheduleInvoke(*this, std::move(key), std::move(call), delaySeconds, repeatSeconds);
}

void Component::CancelInvokeKey(const std::string& key) { scene().CancelInvokes(*this, key); }

bool Component::IsInvokingKey(const std::string& key) const { return scene().IsInvoking(*this, key); }

}  // namespace engine
