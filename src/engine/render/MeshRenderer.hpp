#pragma once
#include <memory>

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class StaticBatch;

// Draws a mesh at its object's placement, lit by the scene's light. The drawn colour is the
// renderer's own `color` times its shared material's main colour (both white by default), so a
// theme repaints every renderer of a material while an outfit or an animation tints one renderer.
// A renderer outside the camera's view adds nothing to the frame; a round primitive is drawn at the
// detail its size on screen needs (Mesh::DetailForPixelRadius).
class MeshRenderer final : public Renderer, public Tintable {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    std::shared_ptr<const Mesh> customMesh;  // drawn instead of the primitive when set
    // Drawn instead of the primitive when set (and no custom mesh is): the one for the size on screen.
    std::shared_ptr<const MeshDetails> detailMeshes;
    glm::vec4 color{1.0f};
    std::shared_ptr<Material> sharedMaterial;
    bool castShadow = false;    // a soft blob on the ground under the object
    float shadowRadius = 0.0f;  // world units; 0 takes it from the mesh's footprint
    // Never moves, changes or switches off once drawn: a StaticBatch above it may merge it into one
    // mesh with the other static renderers of its material.
    bool isStatic = false;

    // The mesh at its full detail.
    std::shared_ptr<const Mesh> mesh() const {
        if (customMesh) return customMesh;
        return detailMeshes ? detailMeshes->back() : Mesh::Primitive(primitive);
    }
    glm::vec4 drawnColor() const { return sharedMaterial ? color * sharedMaterial->color : color; }
    // The batch that draws this renderer as part of its merged meshes; null when it draws itself.
    const StaticBatch* batch() const { return batch_; }

    glm::vec4 GetTint() const override { return color; }
    void SetTint(const glm::vec4& c) override { color = c; }

    void Collect(RenderContext& context) const override;

private:
    friend class StaticBatch;
    const StaticBatch* batch_ = nullptr;
};

}  // namespace engine
