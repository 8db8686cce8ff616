#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Full-screen flashes between rounds.
class FlashUI : public engine::Component {
public:
    // The screen flash work fills these.
    void Flash() {}
    void BlackFlash() {}
};

}  // namespace huck
