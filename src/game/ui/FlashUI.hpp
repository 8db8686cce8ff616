#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

// The two full-screen flashes between rounds: white at the end of every level reset, black first
// on a revive. Each flash object carries a Flash that fades and hides it.
class FlashUI final : public engine::Component {
public:
    struct Parts {
        FlashUI* flashUI = nullptr;
    };
    // The white and the black flash over the whole canvas, both hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    engine::Ref<engine::GameObject> flash;       // the white flash
    engine::Ref<engine::GameObject> blackFlash;  // the black flash

    void Flash();
    void BlackFlash();

private:
    static void Show(engine::GameObject* object);
};

}  // namespace huck
