#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.hpp"

namespace huck {

// The shared materials one side's figures are drawn with: the body, and a list per garment (main
// colour first, trim second). Painting them recolours every figure of the side at once.
struct OutfitMaterials {
    using List = std::vector<std::shared_ptr<engine::Material>>;
    std::shared_ptr<engine::Material> body;
    List boots, shorts, tShirt, gloves, cap;
};

}  // namespace huck
