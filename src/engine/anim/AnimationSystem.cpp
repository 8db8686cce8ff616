#include "engine/anim/AnimationSystem.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Animator.hpp"

namespace engine {

void AnimationSystem::Register(Animator& animator) { animators_.emplace_back(animator); }

void AnimationSystem::Unregister(Animator& animator) {
    // The slot is cleared, not erased: this may run from an animation event in the middle of OnAnimate.
    for (Ref<Animator>& a : animators_)
        if (a == &animator) a.Reset();
}

void AnimationSystem::OnAnimate(float deltaSeconds) {
    // Animators switched on during this pass start with the next one.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i].Get();
        if (a && a->isActiveAndEnabled()) a->Advance(deltaSeconds);
    }
    animators_.erase(
        std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return !a; }),
        animators_.end());
}

void AnimationSystem::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Warn(message);
}

void AnimationSystem::Warn(const std::string& message) {
    std::fprintf(stderr, "[warning] anim: %s\n", message.c_str());
}

}  // namespace engine
