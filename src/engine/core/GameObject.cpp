/*
 * Builds objects with their Transform in place, attaches components and carries activity changes
 * down the hierarchy. SetActive changes the object's own flag; RefreshActiveInHierarchy combines
 * it with the parent's state, enables or disables the components through the scene, then recurses
 * into the children. Objects still in a build run no callbacks here, as Scene::EndBuild wakes them
 * later.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {
    auto t = std::make_unique<Transform>();
    // The Transform bypasses Attach, so its links are set here and Scene::CreateGameObject gives
    // it its sequence number.
    t->gameObject_ = this;
    t->typeTag_ = &TypeTag<Transform>;
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->RegisterComponent(c);
    if (!building_ && activeInHierarchy_) scene_->WakeComponent(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_->parent();
    RefreshActiveInHierarchy(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (transform_->isLayoutNode()) scene_->MarkLayoutChanged();
    if (!building_) {
        // Index loop: a callback may add components.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed_) continue;
            if (now) {
                scene_->WakeComponent(c);
            } else {
                if (c.onEnableCalled_) {
                    c.onEnableCalled_ = false;
                    scene_->ComponentDisabling(c);
                    c.OnDisable();
                }
                c.StopAllRoutines();
            }
            // The nested change has already handled the components and children, so going on would
            // apply a stale state.
            if (activeInHierarchy_ != now) return;  // a callback switched this object again
        }
    }
    // Copied because callbacks further down may reparent; a child that has moved away is skipped.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        if (child->parent() != transform_) continue;
        child->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
    }
}

}  // namespace engine
