#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace huck {

// Adds a child drawn as a primitive shape in a shared material. `scale` multiplies the unit primitive
// (box 1 x 1 x 1, sphere 1 across, capsule and cylinder 2 high and 1 across, cone 1 high).
engine::GameObject& AddMeshPart(engine::GameObject& parent, std::string name, engine::PrimitiveType shape,
                                const glm::vec3& localPosition, const glm::vec3& scale,
                                const std::shared_ptr<engine::Material>& material,
                                const glm::vec3& localEulerDegrees = glm::vec3(0.0f), bool castShadow = false);

// An empty child placed in its parent.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name, const glm::vec3& localPosition,
                             const glm::vec3& localEulerDegrees = glm::vec3(0.0f));

}  // namespace huck
