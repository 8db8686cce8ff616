#pragma once
#include <glm/vec4.hpp>
#include <vector>

namespace huck {

// One outfit colour record, picked by an outfit slot's item index. Designer data, shared by
// reference and never changed by the game.
struct ColorContainer {
    std::vector<glm::vec4> colors;  // entry i paints material i of a garment
    glm::vec4 bodyColor{1.0f};
    glm::vec4 flagColor{1.0f};
    glm::vec4 flagTextColor{1.0f};
};

}  // namespace huck
