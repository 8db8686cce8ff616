#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The fever gauge on the play screen.
class FeverGainUI : public engine::Component {
public:
    // The fever gauge work fills these.
    void GainToOn() {}
    void OnToGain() {}
    void PopUpFever() {}
};

}  // namespace huck
