#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class MeshRenderer;

// Merges the static mesh renderers below its object (MeshRenderer::isStatic, enabled, on active
// objects) into one world-space mesh per material and tint, cut into square cells of the ground
// plan (centred on the origin) so the view can still leave far parts out. Round primitives are merged
// at their full detail. It merges once, before the first frame that draws
// it; from then on the merged renderers add nothing themselves. Switched off or destroyed, it hands
// them back, and it merges afresh when it is switched on again.
class StaticBatch final : public Renderer {
public:
    float cellSize = 32.0f;  // world units along x and z

    // Merged meshes that batches over the very same parts may share, as the copies of one template
    // are: the first to merge fills it, the others take its meshes instead of merging again (and a
    // renderer that drew them before needs no upload). Set before the batch first draws.
    struct SharedMerge;
    static std::shared_ptr<SharedMerge> MakeSharedMerge();
    std::shared_ptr<SharedMerge> shared;

    void Collect(RenderContext& context) const override;
    // Merges now if it has not yet (the render system calls it before collecting a frame).
    void Build();
    bool built() const { return built_; }
    int mergedRendererCount() const { return static_cast<int>(members_.size()); }
    int mergedMeshCount() const { return static_cast<int>(parts_.size()); }

    void OnDestroy() override { Release(); }

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override { Release(); }

private:
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        glm::vec4 tint{1.0f};
        glm::vec3 center{0.0f};
        float radius = 0.0f;
    };
    void Release();

    bool built_ = false;
    std::vector<Part> parts_;
    std::vector<Ref<MeshRenderer>> members_;
};

}  // namespace engine
