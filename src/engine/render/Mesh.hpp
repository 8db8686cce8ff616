#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// The built-in shapes. Sizes follow the usual unit primitives: box 1x1x1, sphere diameter 1,
// capsule and cylinder 2 high and 1 across, plane 10x10 facing +y, quad 1x1 facing -z, cone 1 high
// with a base 1 across, disc 1 across and 0.1 thick (a frisbee profile). All are centred on the origin.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Disc, Plane, Cone, Quad };

// How finely the round primitives are cut: segments around the axis (4, 6, 8, 12, 20 and 32).
// Renderers pick the coarsest cut whose outline stays within about a pixel of the true round shape at
// the size the object is drawn: the limbs of far figures and the crowd, a few pixels across, take the
// four- and six-sided ones. Boxes, planes and quads have one cut.
enum class MeshDetail { Least, Lesser, Coarse, Low, Medium, Full };
inline constexpr int MESH_DETAIL_COUNT = 6;

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// Triangle geometry on the CPU. The backend uploads it on first use and again when `version` moves;
// each mesh has a process-unique id so caches never confuse two meshes.
class Mesh {
public:
    Mesh();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles; outward faces by the right-hand rule

    std::uint64_t Id() const { return id_; }
    std::uint32_t Version() const { return version_; }
    // Call after changing vertices or indices.
    void MarkChanged();

    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

    // Appends a triangle, flipping it if needed so its face points along its vertices' normals.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends another mesh as placed by `placement` (normals turned with it, faces kept outward under a
    // mirroring placement). Call MarkChanged when done.
    void AppendPlaced(const Mesh& source, const glm::mat4& placement);

    static Mesh Create(PrimitiveType type, MeshDetail detail = MeshDetail::Full);
    // One shared instance per type and detail, built on first use.
    static const std::shared_ptr<const Mesh>& Primitive(PrimitiveType type, MeshDetail detail = MeshDetail::Full);
    // Segments around the axis of a round primitive at a detail.
    static int Segments(MeshDetail detail);
    // The coarsest detail whose outline strays at most about a pixel from a circle of this radius
    // in pixels.
    static MeshDetail DetailForPixelRadius(float radiusPixels);
    // The largest radius in pixels a detail is chosen for (infinite for the full cut).
    static float MaxPixelRadius(MeshDetail detail);

private:
    std::uint64_t id_;
    std::uint32_t version_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

// One shape at every detail, coarsest first (indexed by MeshDetail).
using MeshDetails = std::array<std::shared_ptr<const Mesh>, MESH_DETAIL_COUNT>;

}  // namespace engine
