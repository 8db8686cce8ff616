#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneSystem.hpp"

namespace engine {

class Animator;

// Advances the scene's animators in the frame's animation step, in the order they were switched on.
// Animators register themselves when enabled and leave when disabled.
class AnimationSystem final : public SceneSystem {
public:
    explicit AnimationSystem(Scene& scene) : SceneSystem(scene) {}

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void OnAnimate(float deltaSeconds) override;

    // Content problems are reported once per key per scene, not once per figure and frame.
    void WarnOnce(const std::string& key, const std::string& message);
    static void Warn(const std::string& message);

private:
    std::vector<Ref<Animator>> animators_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
