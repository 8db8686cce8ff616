#pragma once
#include <glm/vec3.hpp>

namespace huck_test {

// Where a test figure's hand (the disc's attach position) sits on him: raised and in front.
constexpr glm::vec3 HAND_OFFSET{0.3f, 1.4f, 0.5f};

}  // namespace huck_test
