/*
 * Folds many static meshes into a few world-space ones and draws those in place of the originals.
 * Enabling queues the batch; Build then gathers the child renderers once, marks each one it takes
 * with a pointer back to the batch and sorts the geometry into parts. Collect turns the visible
 * parts into draws, and Release clears the marks and parts so that the next enabling queues a new
 * merge.
 */
#include "engine/render/StaticBatch.hpp"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {
namespace {

// What one merged mesh gathers: one material, one tint, one cell.
struct PartKey {
    const Material* material;
    glm::vec4 tint;
    int cellX;
    int cellZ;

    // The tint is compared byte by byte, so even 0.0 and -0.0 give separate parts. This order
    // serves lookup only; drawing follows the order in parts_.
    bool operator<(const PartKey& o) const {
        if (material != o.material) return material < o.material;
        if (cellX != o.cellX) return cellX < o.cellX;
        if (cellZ != o.cellZ) return cellZ < o.cellZ;
        return std::memcmp(&tint, &o.tint, sizeof(tint)) < 0;
    }
};

}  // namespace

struct StaticBatch::SharedMerge {
    std::vector<Part> parts;
    bool filled = false;
};

std::shared_ptr<StaticBatch::SharedMerge> StaticBatch::MakeSharedMerge() { return std::make_shared<SharedMerge>(); }

void StaticBatch::OnRendererEnable() {
    if (!built_) scene().GetSystem<RenderSystem>().QueueBuild(*this);
}

void StaticBatch::Build() {
    if (built_) return;
    // Set even when nothing is found below, so an empty batch is not searched again until Release.
    built_ = true;
    std::vector<MeshRenderer*> found;
    gameObject().GetComponentsInChildren<MeshRenderer>(found);
    const bool reuse = shared && shared->filled;
    std::map<PartKey, std::size_t> index;
    for (MeshRenderer* r : found) {
        // A renderer that a batch already holds is passed over, so nested batches never merge it
        // twice.
        if (!r->isStatic || !r->enabled() || r->batch_) continue;
        const std::shared_ptr<const Mesh> source = r->mesh();
        if (!source || source->indices.empty()) continue;
        // Only the claim is needed here, as the geometry comes from the shared parts. Their
        // vertices are in world space, so the sharing batches must have identical placements.
        if (reuse) {
            r->batch_ = this;
            members_.emplace_back(r);
            continue;
        }
        const glm::mat4 model = r->transform().localToWorldMatrix();
        // The whole mesh goes to the cell holding its bounds centre and may stick out of it. With
        // cells of 32, x = 15 rounds to cell 0 and x = 20 to cell 1.
        const glm::vec3 center(model * glm::vec4((source->boundsMin() + source->boundsMax()) * 0.5f, 1.0f));
        // Cells are centred on the origin, where a playfield's centre line usually runs.
        const PartKey key{r->sharedMaterial.get(), r->color, static_cast<int>(std::round(center.x / cellSize)),
                          static_cast<int>(std::round(center.z / cellSize))};
        // A new key gets the index its part is about to take, so parts_ stays in order of first
        // appearance, which Collect relies on.
        auto [it, added] = index.try_emplace(key, parts_.size());
        if (added) {
            Part part;
            part.mesh = std::make_shared<Mesh>();
            part.material = r->sharedMaterial;
            part.tint = r->color;
            parts_.push_back(std::move(part));
        }
        parts_[it->second].mesh->AppendPlaced(*source, model);
        r->batch_ = this;
        members_.emplace_back(r);
    }
    if (reuse) {
        parts_ = shared->parts;
        return;
    }
    // The sphere encloses the merged bounds: a box of 8 by 0 by 6 has a diagonal of 10, hence
    // radius 5.
    for (Part& part : parts_) {
        part.mesh->MarkChanged();
        part.center = (part.mesh->boundsMin() + part.mesh->boundsMax()) * 0.5f;
        part.radius = glm::length(part.mesh->boundsMax() - part.mesh->boundsMin()) * 0.5f;
    }
    if (shared) {
        shared->parts = parts_;
        shared->filled = true;
    }
}

void StaticBatch::Release() {
    // A member may be gone by now, or belong to another batch, whose mark must stay.
    for (const Ref<MeshRenderer>& member : members_)
        if (MeshRenderer* r = member.Get(); r && r->batch_ == this) r->batch_ = nullptr;
    members_.clear();
    parts_.clear();
    built_ = false;
}

void StaticBatch::Collect(RenderContext& context) const {
    int order = 1;
    // The last built first: surfaces laid over others (markings on a field, say) are built after
    // what they cover, and drawn first they hide it from the shading.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        const Part& part = *it;
        const glm::vec4 color = part.material ? part.tint * part.material->color : part.tint;
        if (color.a <= 0.0f || !context.SphereVisible(part.center, part.radius)) continue;
        MeshDraw draw;
        draw.mesh = part.mesh;
        draw.color = color;
        if (part.material) {
            draw.texture = part.material->mainTexture();
            draw.uvScaleOffset = part.material->uvScaleOffset();
            draw.blend = part.material->blend;
            draw.unlit = part.material->unlit;
        }
        // A tint alpha of 0.5 on an opaque material still has to blend.
        if (draw.blend == BlendMode::Opaque && draw.color.a < 0.999f) draw.blend = BlendMode::Alpha;
        if (draw.blend != BlendMode::Opaque) draw.sortDepth = context.ViewDepth(part.center);
        // Skipped parts use up no number: with the middle one of three out of view, the last built
        // gets 1 and the first 2.
        draw.drawOrder = order++;
        context.frame.meshes.push_back(std::move(draw));
    }
}

}  // namespace engine
