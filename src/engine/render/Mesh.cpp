#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <limits>
#include <array>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

std::atomic<std::uint64_t> nextMeshId{1};

// One point of a lathe profile: radius and height, with the profile's outward normal in (r, y).
// `startsPart` breaks the surface before this point, giving a hard edge.
struct ProfilePoint {
    float r;
    float y;
    float nr;
    float ny;
    bool startsPart = false;
};

// Revolves a profile around the y axis. A ring of a few sides set on the circle would lie inside it
// and make a thin limb look thinner still: the rings of the cuts coarser than eight sides are widened
// until their outline strays as far outside the circle as inside, keeping the width seen on average.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    const float widen = segments < 8 ? 2.0f / (1.0f + std::cos(PI / static_cast<float>(segments))) : 1.0f;
    for (std::size_t p = 0; p < profile.size(); ++p) {
        const ProfilePoint& pt = profile[p];
        const glm::vec2 n = glm::normalize(glm::vec2(pt.nr, pt.ny));
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a);
            const float sn = std::sin(a);
            MeshVertex v;
            v.position = {pt.r * widen * c, pt.y, pt.r * widen * sn};
            v.normal = glm::normalize(glm::vec3(n.x * c, n.y, n.x * sn));
            v.uv = {static_cast<float>(s) / static_cast<float>(segments),
                    static_cast<float>(p) / static_cast<float>(profile.size() - 1)};
            mesh.vertices.push_back(v);
        }
    }
    for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
        if (profile[p + 1].startsPart) continue;
        const std::uint32_t r0 = base + static_cast<std::uint32_t>(p) * ring;
        const std::uint32_t r1 = r0 + ring;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // At a pole (radius 0) one triangle of the quad collapses and is left out.
            if (profile[p].r > 0.0f) mesh.AddTriangle(r0 + s, r0 + s + 1, r1 + s + 1);
            if (profile[p + 1].r > 0.0f) mesh.AddTriangle(r0 + s, r1 + s + 1, r1 + s);
        }
    }
}

// Quarter or half circle of profile points centred at (0, cy), from angle a0 to a1 (radians,
// measured from the +r axis toward +y).
void AddArc(std::vector<ProfilePoint>& out, float radius, float cy, float a0, float a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        const float c = std::cos(a);
        const float s = std::sin(a);
        out.push_back({std::max(0.0f, radius * c), cy + radius * s, c, s});
    }
}

void AddQuad(Mesh& mesh, const std::array<glm::vec3, 4>& corners, const glm::vec3& normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
    mesh.AddTriangle(base, base + 1, base + 2);
    mesh.AddTriangle(base, base + 2, base + 3);
}

Mesh MakeBox() {
    Mesh m;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            glm::vec3 n(0.0f);
            n[axis] = static_cast<float>(sign);
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::array<glm::vec3, 4> c;
            const std::array<glm::vec2, 4> uv{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                                              glm::vec2(-1, 1)};
            for (int i = 0; i < 4; ++i) {
                c[i] = n * h;
                c[i][u] = uv[i].x * h;
                c[i][v] = uv[i].y * h;
            }
            AddQuad(m, c, n);
        }
    }
    return m;
}

Mesh MakeSphere(int segments) {
    Mesh m;
    std::vector<ProfilePoint> profile;
    // Steps of the half circle as long as the segments around at most, and an even number of them,
    // so that the equator is a ring and the sphere keeps its width.
    AddArc(profile, 0.5f, 0.0f, -PI / 2, PI / 2, 2 * ((segments + 3) / 4));
    Lathe(m, profile, segments);
    return m;
}

Mesh MakeCapsule(int segments) {
    Mesh m;
    std::vector<ProfilePoint> profile;
    // Each end a quarter circle in steps no longer than the segments around, and at least two: an
    // end of one step is a cone, and where a figure's limbs meet, cones leave notches.
    const int capSteps = std::max(2, (segments + 3) / 4);
    AddArc(profile, 0.5f, -0.5f, -PI / 2, 0.0f, capSteps);
    AddArc(profile, 0.5f, 0.5f, 0.0f, PI / 2, capSteps);
    Lathe(m, profile, segments);
    return m;
}

Mesh MakeCylinder(int segments) {
    Mesh m;
    Lathe(m,
          {{0.0f, -1.0f, 0, -1},
           {0.5f, -1.0f, 0, -1},
           {0.5f, -1.0f, 1, 0, true},
           {0.5f, 1.0f, 1, 0},
           {0.5f, 1.0f, 0, 1, true},
           {0.0f, 1.0f, 0, 1}},
          segments);
    return m;
}

Mesh MakeCone(int segments) {
    Mesh m;
    // Side normal of a cone 1 high with radius 0.5: perpendicular to the slant (0.5, -1).
    Lathe(m,
          {{0.0f, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, 1, 0.5f, true}, {0.0f, 0.5f, 1, 0.5f}},
          segments);
    return m;
}

Mesh MakeDisc(int segments) {
    Mesh m;
    std::vector<ProfilePoint> profile{{0.0f, -0.05f, 0, -1}, {0.44f, -0.05f, 0, -1}};
    // Rounded rim from underneath, round the outside, to the top.
    const int rimSteps = std::max(4, segments / 4);
    for (int i = 0; i <= rimSteps; ++i) {
        const float a = -PI / 2 + PI * static_cast<float>(i) / static_cast<float>(rimSteps);
        const float c = std::cos(a);
        const float s = std::sin(a);
        profile.push_back({0.44f + 0.06f * c, -0.01f + 0.04f * s, c, s, i == 0});
    }
    profile.push_back({0.25f, 0.04f, 0.05f, 1});
    profile.push_back({0.0f, 0.05f, 0, 1});
    // A little finer than the other shapes (it is the disc in play), and even, so it spans its full width.
    Lathe(m, profile, (segments * 5 / 4 + 1) / 2 * 2);
    return m;
}

Mesh MakePlane() {
    Mesh m;
    AddQuad(m, {glm::vec3(-5, 0, -5), glm::vec3(5, 0, -5), glm::vec3(5, 0, 5), glm::vec3(-5, 0, 5)},
            glm::vec3(0, 1, 0));
    return m;
}

Mesh MakeQuad() {
    Mesh m;
    AddQuad(m,
            {glm::vec3(-0.5f, -0.5f, 0), glm::vec3(0.5f, -0.5f, 0), glm::vec3(0.5f, 0.5f, 0),
             glm::vec3(-0.5f, 0.5f, 0)},
            glm::vec3(0, 0, -1));
    return m;
}

}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

void Mesh::MarkChanged() {
    ++version_;
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    boundsMin_ = boundsMax_ = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3& pa = vertices[a].position;
    const glm::vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    const glm::vec3 normal = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

int Mesh::Segments(MeshDetail detail) {
    static constexpr std::array<int, MESH_DETAIL_COUNT> SEGMENTS{4, 6, 8, 12, 20, 32};
    return SEGMENTS[static_cast<std::size_t>(detail)];
}

namespace {
// How far the outline of a cut may stray from the true circle.
constexpr float TOLERANCE_PIXELS = 1.25f;
}  // namespace

float Mesh::MaxPixelRadius(MeshDetail detail) {
    if (detail == MeshDetail::Full) return std::numeric_limits<float>::infinity();
    // A polygon of n sides inside a circle of radius r strays r (1 - cos(pi / n)) from it.
    return TOLERANCE_PIXELS / (1.0f - std::cos(PI / static_cast<float>(Segments(detail))));
}

MeshDetail Mesh::DetailForPixelRadius(float radiusPixels) {
    for (int d = 0; d + 1 < MESH_DETAIL_COUNT; ++d) {
        const auto detail = static_cast<MeshDetail>(d);
        if (radiusPixels <= MaxPixelRadius(detail)) return detail;
    }
    return MeshDetail::Full;
}

void Mesh::AppendPlaced(const Mesh& source, const glm::mat4& placement) {
    const glm::mat3 linear(placement);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool mirrored = glm::determinant(linear) < 0.0f;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const MeshVertex& v : source.vertices) {
        MeshVertex w = v;
        w.position = glm::vec3(placement * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float length = glm::length(n);
        w.normal = length > 0.0f ? n / length : v.normal;
        vertices.push_back(w);
    }
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        // A mirroring placement turns the winding over.
        indices.insert(indices.end(), {base + source.indices[i], base + source.indices[i + (mirrored ? 2 : 1)],
                                       base + source.indices[i + (mirrored ? 1 : 2)]});
    }
}

Mesh Mesh::Create(PrimitiveType type, MeshDetail detail) {
    Mesh m;
    const int segments = Segments(detail);
    switch (type) {
        case PrimitiveType::Box:
            m = MakeBox();
            break;
        case PrimitiveType::Sphere:
            m = MakeSphere(segments);
            break;
        case PrimitiveType::Capsule:
            m = MakeCapsule(segments);
            break;
        case PrimitiveType::Cylinder:
            m = MakeCylinder(segments);
            break;
        case PrimitiveType::Disc:
            m = MakeDisc(segments);
            break;
        case PrimitiveType::Plane:
            m = MakePlane();
            break;
        case PrimitiveType::Cone:
            m = MakeCone(segments);
            break;
        case PrimitiveType::Quad:
            m = MakeQuad();
            break;
    }
    m.id_ = nextMeshId++;
    m.MarkChanged();
    return m;
}

const std::shared_ptr<const Mesh>& Mesh::Primitive(PrimitiveType type, MeshDetail detail) {
    // Boxes, planes and quads look the same at every detail: one mesh serves them all.
    if (type == PrimitiveType::Box || type == PrimitiveType::Plane || type == PrimitiveType::Quad)
        detail = MeshDetail::Full;
    static std::array<std::array<std::shared_ptr<const Mesh>, MESH_DETAIL_COUNT>, 8> cache;
    auto& slot = cache[static_cast<std::size_t>(type)][static_cast<std::size_t>(detail)];
    if (!slot) slot = std::make_shared<const Mesh>(Create(type, detail));
    return slot;
}

}  // namespace engine
