#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/ads/RewardTargets.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

// The hint shown when a rewarded video is asked for without an internet connection. It only shows
// `hint`; how the hint goes away again is the hint object's own business (in the game scene a
// Disabler hides it after a while or on a tap).
class UI_InternetConnectionErrorUI final : public engine::Component, public NoInternetHint {
public:
    struct Parts {
        UI_InternetConnectionErrorUI* hintUI = nullptr;
    };
    // The toast that says a video needs the internet: a red badge, "NO INTERNET" and a line under it; it
    // hides itself after a while or when tapped, and starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    engine::Ref<engine::GameObject> hint;

    void ShowHint() override;
};

}  // namespace huck
