#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Marks an object of a panel that takes taps; a tap on it changes nothing.
class TapHandler final : public engine::Component {
public:
    void OnTap() {}
};

}  // namespace huck
