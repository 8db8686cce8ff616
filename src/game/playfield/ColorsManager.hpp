#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Paints the environment with the colour theme of the saved theme index.
class ColorsManager : public engine::Component {
public:
    void UpdateColors() {}  // the colour theme work fills this
};

}  // namespace huck
