#pragma once

namespace engine {

class Scene;

// An engine service that lives with a scene (physics world, renderer, UI, animators) and takes its
// turn at fixed points of the frame. Created on first use by Scene::GetSystem<T>().
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    virtual void OnInput() {}                          // after the frame's input state is set
    virtual void OnPhysicsStep(float /*stepSeconds*/) {}  // each fixed step, after FixedUpdate
    virtual void OnAfterPhysicsSteps() {}              // once per frame after the fixed steps
    virtual void OnAnimate(float /*deltaSeconds*/) {}  // after Update and the timed calls
    virtual void OnRender() {}                         // after LateUpdate
    virtual void OnEndOfFrame() {}                     // before destroyed objects are removed

    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

}  // namespace engine
