/*
 * Builds small object hierarchies in code: AddMeshPart makes its object through AddChild, then
 * adds scale and a renderer, so both place children in the same way.
 */
#include "game/playfield/MeshParts.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace huck {

// The parent is given at creation, so position and angles are set as local values, relative to
// that parent.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name, const glm::vec3& localPosition,
                             const glm::vec3& localEulerDegrees) {
    engine::GameObject& go = parent.scene().CreateGameObject(std::move(name), &parent.transform());
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles(localEulerDegrees);
    return go;
}

// The scale sits on the new object itself, so anything parented under it is scaled too. The
// material pointer is shared, not copied: repainting it changes each part that holds it.
engine::GameObject& AddMeshPart(engine::GameObject& parent, std::string name, engine::PrimitiveType shape,
                                const glm::vec3& localPosition, const glm::vec3& scale,
                                const std::shared_ptr<engine::Material>& material, const glm::vec3& localEulerDegrees,
                                bool castShadow) {
    engine::GameObject& go = AddChild(parent, std::move(name), localPosition, localEulerDegrees);
    go.transform().SetLocalScale(scale);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.primitive = shape;
    renderer.sharedMaterial = material;
    renderer.castShadow = castShadow;
    return go;
}

}  // namespace huck
