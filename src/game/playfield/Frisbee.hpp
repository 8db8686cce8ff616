#pragma once
#include "engine/core/Component.hpp"

namespace huck {

class Stickman;

// The disc of a round; its placement is where the disc is now.
class Frisbee : public engine::Component {
public:
    // Hand, flight and fever trail; the disc flight work fills them.
    void AttachToStickman(Stickman& /*stickman*/) {}
    void UpdateFeverProgressive() {}
    void UpdateFever(float /*progress*/) {}
};

}  // namespace huck
