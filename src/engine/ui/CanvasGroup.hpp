#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// Governs a whole UI subtree at once: fades it (`alpha` multiplies every graphic below), makes its
// controls inert, or lets the pointer pass through it. Nested groups multiply and combine.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
