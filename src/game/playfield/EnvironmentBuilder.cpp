#include "game/playfield/EnvironmentBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/device/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Ground.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/playfield/Fan.hpp"
#include "game/playfield/MeshParts.hpp"
#include "game/playfield/Tribune.hpp"

namespace huck {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using MaterialPtr = std::shared_ptr<engine::Material>;

constexpr float FENCE_HEIGHT = 1.0f;
constexpr float FENCE_OFFSET = 2.0f;  // from the field's edge
constexpr float FAN_DEPTH_IN_ROW = 0.55f;

// A part of the stadium that never moves: merged with the others of its material when first drawn.
GameObject& StaticPart(GameObject& parent, const char* name, PrimitiveType shape, const glm::vec3& localPosition,
                       const glm::vec3& scale, const MaterialPtr& material,
                       const glm::vec3& localEulerDegrees = glm::vec3(0.0f)) {
    GameObject& go = AddMeshPart(parent, name, shape, localPosition, scale, material, localEulerDegrees);
    go.GetComponent<engine::MeshRenderer>()->isStatic = true;
    return go;
}

// A rectangle of the field's ground plan and what it shows; later pieces lie over earlier ones.
struct FlatPiece {
    float x0, x1, z0, z1;
    MaterialPtr material;
};

// The ground plan drawn flat at `y`, with no layer under another: the plan is cut along every edge of
// its pieces into a grid, each cell shows the top piece over it, and the cells of one material make one
// mesh. A covered layer would still be rasterized (and depth-tested) under the one that shows, which a
// software rasterizer pays for at every pixel; cells share the grid's corners, so no seam opens between
// neighbours.
void BuildFlatPlan(GameObject& parent, const std::vector<FlatPiece>& pieces, float y) {
    std::vector<float> xs, zs;
    for (const FlatPiece& p : pieces) {
        xs.insert(xs.end(), {p.x0, p.x1});
        zs.insert(zs.end(), {p.z0, p.z1});
    }
    for (std::vector<float>* edges : {&xs, &zs}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<std::pair<MaterialPtr, std::shared_ptr<engine::Mesh>>> meshes;
    for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const float cx = (xs[i] + xs[i + 1]) * 0.5f, cz = (zs[j] + zs[j + 1]) * 0.5f;
            const FlatPiece* top = nullptr;
            for (const FlatPiece& p : pieces)
                if (cx > p.x0 && cx < p.x1 && cz > p.z0 && cz < p.z1) top = &p;
            if (!top) continue;
            auto it = std::find_if(meshes.begin(), meshes.end(), [&](const auto& m) { return m.first == top->material; });
            if (it == meshes.end()) it = meshes.insert(meshes.end(), {top->material, std::make_shared<engine::Mesh>()});
            engine::Mesh& mesh = *it->second;
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const auto& [x, z] : {std::pair{xs[i], zs[j]}, {xs[i + 1], zs[j]}, {xs[i + 1], zs[j + 1]}, {xs[i], zs[j + 1]}}) {
                engine::MeshVertex v;
                v.position = {x, y, z};
                v.uv = {(x - xs.front()) / (xs.back() - xs.front()), (z - zs.front()) / (zs.back() - zs.front())};
                mesh.vertices.push_back(v);
            }
            mesh.AddTriangle(first, first + 1, first + 2);
            mesh.AddTriangle(first, first + 2, first + 3);
        }
    }
    for (auto& [material, mesh] : meshes) {
        mesh->MarkChanged();
        GameObject& go = AddChild(parent, "plan", {0, 0, 0});
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        renderer.customMesh = mesh;
        renderer.sharedMaterial = material;
        renderer.isStatic = true;
    }
}

void BuildField(GameObject& env, const EnvironmentContent& c, const PlayfieldMaterials& m) {
    GameObject& field = AddChild(env, "field", {0, 0, 0});
    const float hw = c.fieldHalfWidth;
    std::vector<FlatPiece> plan;
    auto piece = [&](float x0, float x1, float z0, float z1, const MaterialPtr& material) {
        plan.push_back({x0, x1, z0, z1, material});
    };
    piece(-400.0f, 400.0f, -300.0f, 600.0f, m.Environment("ground"));
    // Every other piece lies within the ground's, so the plan covers that rectangle whole.
    auto& ground = field.AddComponent<engine::Ground>();
    ground.min = {plan.front().x0, plan.front().z0};
    ground.max = {plan.front().x1, plan.front().z1};
    piece(-hw - 2.5f, hw + 2.5f, c.fieldStartZ - 2.5f, c.fieldEndZ + 2.5f, m.Environment("field"));
    // Mowing stripes across the playing area.
    int band = 0;
    for (float z = c.startZoneEndZ; z < c.finishZoneStartZ - 1e-3f; z += c.stripeLength, ++band) {
        if (band % 2 == 0) continue;
        piece(-hw, hw, z, std::min(z + c.stripeLength, c.finishZoneStartZ), m.Environment("stripes"));
    }
    // The start and finish areas.
    piece(-hw, hw, c.fieldStartZ, c.startZoneEndZ, m.Environment("startFinish"));
    piece(-hw, hw, c.finishZoneStartZ, c.fieldEndZ, m.Environment("startFinish"));
    // White lines.
    const float w = 0.28f;
    piece(-hw - w, -hw, c.fieldStartZ, c.fieldEndZ, m.lines);
    piece(hw, hw + w, c.fieldStartZ, c.fieldEndZ, m.lines);
    piece(-hw - w, hw + w, c.fieldStartZ - w, c.fieldStartZ, m.lines);
    piece(-hw - w, hw + w, c.fieldEndZ, c.fieldEndZ + w, m.lines);
    piece(-hw, hw, c.startZoneEndZ - 0.22f, c.startZoneEndZ + 0.22f, m.lines);
    piece(-hw, hw, c.finishZoneStartZ - 0.3f, c.finishZoneStartZ + 0.3f, m.lines);
    // Brick marks on the centre line every stripe.
    for (float z = c.startZoneEndZ + c.stripeLength; z < c.finishZoneStartZ - 1.0f; z += 2.0f * c.stripeLength)
        piece(-0.5f, 0.5f, z - 0.5f, z + 0.5f, m.lines);
    BuildFlatPlan(field, plan, 0.0f);
    // Lettering on the finish area, read from the throwers' side.
    GameObject& word = AddChild(field, "finishWord", {0.0f, 0.06f, c.fieldEndZ - 3.5f}, {90.0f, 0.0f, 0.0f});
    auto& text = word.AddComponent<engine::TextMesh>();
    text.text = "FINISH";
    text.fontSize = 3.4f;
    text.faceCamera = false;
    text.color = m.lines->color;
    text.outlineColor = {0.0f, 0.0f, 0.0f, 0.18f};
    text.outlineWidth = 0.03f;
}

void BuildFence(GameObject& env, const EnvironmentContent& c, const PlayfieldMaterials& m) {
    GameObject& fence = AddChild(env, "fence", {0, 0, 0});
    const float x = c.fieldHalfWidth + FENCE_OFFSET;
    const float z0 = c.fieldStartZ - FENCE_OFFSET, z1 = c.fieldEndZ + FENCE_OFFSET;
    const MaterialPtr& boards = m.Environment("zabor");
    const float t = 0.2f;
    for (float side : {-1.0f, 1.0f}) {
        StaticPart(fence, "boards", PrimitiveType::Box, {side * x, FENCE_HEIGHT * 0.5f, (z0 + z1) * 0.5f},
                    {t, FENCE_HEIGHT, z1 - z0}, boards);
        StaticPart(fence, "cap", PrimitiveType::Box, {side * x, FENCE_HEIGHT + 0.04f, (z0 + z1) * 0.5f},
                    {t + 0.1f, 0.08f, z1 - z0}, m.lines);
    }
    for (float z : {z0, z1}) {
        StaticPart(fence, "boards", PrimitiveType::Box, {0.0f, FENCE_HEIGHT * 0.5f, z},
                    {2 * x, FENCE_HEIGHT, t}, boards);
        StaticPart(fence, "cap", PrimitiveType::Box, {0.0f, FENCE_HEIGHT + 0.04f, z},
                    {2 * x + 0.1f, 0.08f, t + 0.1f}, m.lines);
    }
}

// One stand: its local +x faces the field (as the fans do) and its rows rise away from it, toward
// local -x; they run along local z from 0 to `length`. `Back(u)` is the local x u units behind the front.
void BuildStand(GameObject& stand, const EnvironmentContent& c, const PlayfieldMaterials& m,
                const std::vector<engine::Template>& spectators, float length, engine::Random& seats) {
    const MaterialPtr& platform = m.Environment("platform");
    const MaterialPtr& stairs = m.Environment("stairs");
    const int seatCount = std::max(1, static_cast<int>(length / c.seatSpacing));
    const float step = length / static_cast<float>(seatCount);
    auto Back = [](float u) { return -u; };
    for (int r = 0; r < c.standRows; ++r) {
        const float x0 = static_cast<float>(r) * c.rowDepth;
        const float top = static_cast<float>(r + 1) * c.rowRise;
        // The concrete step of the row.
        StaticPart(stand, "step", PrimitiveType::Box,
                    {Back(x0 + c.rowDepth * 0.5f), top * 0.5f, length * 0.5f}, {c.rowDepth, top, length},
                    platform);
        const MaterialPtr& seatMaterial = m.Environment(r % 2 == 0 ? "sit1" : "sit2");
        // Benches between the stairways, and the fans on them.
        int aisleStart = 0;
        for (int s = 0; s <= seatCount; ++s) {
            const bool aisle = s % c.aisleEvery == 0 || s == seatCount;
            if (!aisle) continue;
            if (s > aisleStart + 1) {
                const float za = (static_cast<float>(aisleStart) + 0.5f) * step,
                            zb = (static_cast<float>(s) - 0.5f) * step;
                StaticPart(stand, "bench", PrimitiveType::Box,
                            {Back(x0 + c.rowDepth * 0.62f), top + 0.18f, (za + zb) * 0.5f},
                            {0.55f, 0.36f, zb - za}, seatMaterial);
                StaticPart(stand, "backrest", PrimitiveType::Box,
                            {Back(x0 + c.rowDepth * 0.9f), top + 0.45f, (za + zb) * 0.5f},
                            {0.12f, 0.5f, zb - za}, seatMaterial);
            }
            // The stairway: two treads per row.
            const float za = static_cast<float>(s) * step;
            StaticPart(stand, "stairs", PrimitiveType::Box,
                        {Back(x0 + c.rowDepth * 0.25f), top - c.rowRise * 0.5f + 0.02f, za},
                        {c.rowDepth * 0.5f, 0.06f, 0.9f}, stairs);
            StaticPart(stand, "stairs", PrimitiveType::Box, {Back(x0 + c.rowDepth * 0.75f), top + 0.02f, za},
                        {c.rowDepth * 0.5f, 0.06f, 0.9f}, stairs);
            aisleStart = s;
        }
        for (int s = 0; s < seatCount; ++s) {
            if (s % c.aisleEvery == 0) continue;
            const bool taken = seats.Value() < c.fanFill;
            if (!taken || spectators.empty()) continue;
            const float z = (static_cast<float>(s) + 0.5f) * step;
            GameObject& fan = AddChild(stand, "fan", {Back(x0 + FAN_DEPTH_IN_ROW), top + 0.1f, z});
            auto& body = fan.AddComponent<engine::Rigidbody>();
            body.mass = 60.0f;
            body.useGravity = false;
            auto& f = fan.AddComponent<Fan>();
            f.miniHumans = spectators;
        }
    }
    // The walkway behind the top row, with a railing.
    const float back = static_cast<float>(c.standRows) * c.rowDepth;
    const float height = static_cast<float>(c.standRows) * c.rowRise;
    StaticPart(stand, "platform", PrimitiveType::Box, {Back(back + 1.5f), height * 0.5f, length * 0.5f},
                {3.0f, height, length + 6.0f}, platform);
    StaticPart(stand, "railing", PrimitiveType::Box, {Back(back + 2.9f), height + 0.55f, length * 0.5f},
                {0.12f, 1.1f, length + 6.0f}, m.Environment("zabor"));
    // The roof over the stand, on pillars.
    const float roofHeight = height + 5.5f;
    StaticPart(stand, "roof", PrimitiveType::Box, {Back(back * 0.55f), roofHeight, length * 0.5f},
                {back + 4.0f, 0.35f, length + 6.0f}, m.Environment("stage"), {0.0f, 0.0f, 6.0f});
    for (float z = 0.0f; z <= length + 1e-3f; z += length / 4.0f)
        StaticPart(stand, "pillar", PrimitiveType::Cylinder,
                    {Back(back + 2.4f), (height + roofHeight) * 0.5f, z},
                    {0.45f, (roofHeight - height) * 0.5f + 0.2f, 0.45f}, m.Environment("stage"));
}

void BuildStage(GameObject& env, const EnvironmentContent& c, const PlayfieldMaterials& m) {
    GameObject& stage = AddChild(env, "stage", {0.0f, 0.0f, c.fieldEndZ + FENCE_OFFSET + 5.0f});
    const MaterialPtr& deck = m.Environment("stage");
    StaticPart(stage, "deck", PrimitiveType::Box, {0.0f, 0.6f, 0.0f}, {18.0f, 1.2f, 6.0f}, deck);
    StaticPart(stage, "front", PrimitiveType::Box, {0.0f, 0.6f, -3.05f}, {18.2f, 0.3f, 0.12f}, m.lines);
    for (float x : {-8.5f, 8.5f}) {
        StaticPart(stage, "tower", PrimitiveType::Box, {x, 6.0f, 1.5f}, {1.0f, 12.0f, 1.0f}, deck);
        StaticPart(stage, "speaker", PrimitiveType::Box, {x, 2.3f, -1.6f}, {1.6f, 2.2f, 1.4f}, m.screen);
    }
    StaticPart(stage, "truss", PrimitiveType::Box, {0.0f, 12.2f, 1.5f}, {18.0f, 0.8f, 1.0f}, deck);
    StaticPart(stage, "screenFrame", PrimitiveType::Box, {0.0f, 7.6f, 1.6f}, {14.0f, 7.0f, 0.4f}, deck);
    StaticPart(stage, "screen", PrimitiveType::Box, {0.0f, 7.6f, 1.35f}, {13.0f, 6.2f, 0.1f}, m.screen);
    GameObject& title = AddChild(stage, "title", {0.0f, 7.6f, 1.25f});
    auto& text = title.AddComponent<engine::TextMesh>();
    text.text = "HUCK!";
    text.fontSize = 3.6f;
    text.faceCamera = false;
    text.color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Steps up to the deck.
    for (int i = 0; i < 3; ++i)
        StaticPart(stage, "stairs", PrimitiveType::Box,
                    {6.0f, 0.2f + 0.4f * static_cast<float>(i), -3.6f + 0.45f * static_cast<float>(i)},
                    {3.0f, 0.4f, 0.5f}, m.Environment("stairs"));
}

}  // namespace

namespace {

// One piece of a spectator's body, placed in the body.
struct BodyPiece {
    PrimitiveType shape;
    glm::vec3 position;
    glm::vec3 scale;
    MaterialPtr material;
    glm::vec3 euler{0.0f};
};

// A spectator's pieces merged into one mesh per material, at every detail: a fan costs one object and
// a renderer or three, whatever it wears. The renderer picks a detail for the whole merged mesh by its
// width; within it each piece takes the cut its own width needs at that size, so a thin arm or pole
// is not cut as finely as the torso around it.
struct MergedBody {
    MaterialPtr material;
    std::shared_ptr<const engine::MeshDetails> meshes;
};

// The radius of a piece's round outline in the body (none for a box).
float RoundRadius(const BodyPiece& p) {
    if (p.shape == PrimitiveType::Sphere) return 0.5f * std::max({p.scale.x, p.scale.y, p.scale.z});
    return 0.5f * std::max(p.scale.x, p.scale.z);
}

std::shared_ptr<engine::Mesh> MergePieces(const std::vector<BodyPiece>& pieces, const MaterialPtr& material,
                                          engine::MeshDetail detail, float across) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (const BodyPiece& p : pieces) {
        if (p.material != material) continue;
        engine::MeshDetail own = detail;
        if (detail != engine::MeshDetail::Full && across > 0.0f)
            own = std::min(detail, engine::Mesh::DetailForPixelRadius(engine::Mesh::MaxPixelRadius(detail) *
                                                                      RoundRadius(p) / across));
        const glm::mat4 placement = glm::translate(glm::mat4(1.0f), p.position) *
                                    glm::mat4_cast(engine::Transform::FromEuler(p.euler)) *
                                    glm::scale(glm::mat4(1.0f), p.scale);
        mesh->AppendPlaced(*engine::Mesh::Primitive(p.shape, own), placement);
    }
    mesh->MarkChanged();
    return mesh;
}

std::vector<MergedBody> MergeBody(const std::vector<BodyPiece>& pieces) {
    std::vector<MergedBody> out;
    for (const BodyPiece& piece : pieces) {
        if (std::any_of(out.begin(), out.end(), [&](const MergedBody& b) { return b.material == piece.material; }))
            continue;
        auto details = std::make_shared<engine::MeshDetails>();
        // The width the renderer measures the merged mesh by (MeshRenderer: the larger half-extent
        // across, from the full cut).
        auto full = MergePieces(pieces, piece.material, engine::MeshDetail::Full, 0.0f);
        const glm::vec3 half = (full->boundsMax() - full->boundsMin()) * 0.5f;
        const float across = std::max(half.x, half.z);
        for (int d = 0; d + 1 < engine::MESH_DETAIL_COUNT; ++d)
            (*details)[static_cast<std::size_t>(d)] =
                MergePieces(pieces, piece.material, static_cast<engine::MeshDetail>(d), across);
        details->back() = std::move(full);
        out.push_back({piece.material, std::move(details)});
    }
    return out;
}

}  // namespace

std::vector<engine::Template> MakeSpectatorTemplates(std::shared_ptr<PlayfieldMaterials> materials) {
    // Each body: a torso, a head, and what sets it apart; the torso shirt takes the crowd's theme colour.
    struct Variant {
        int skin;
        int shirt;  // -1: the crowd material, else an accent
        int scarf;  // -1: none, -2: the crowd material, else an accent
        bool armsUp;
        bool flag;
        bool cap;
    };
    const Variant variants[] = {
        {0, -1, -1, false, false, false}, {1, -1, 0, true, false, false}, {2, 0, -2, false, false, false},
        {0, -1, -1, false, true, true},   {1, 2, -2, true, false, false}, {2, -1, 1, false, false, true},
    };
    std::vector<engine::Template> out;
    int index = 0;
    for (const Variant& v : variants) {
        const PlayfieldMaterials& m = *materials;
        const MaterialPtr& shirt =
            v.shirt < 0 ? m.Environment("fanat") : m.crowdAccents[static_cast<std::size_t>(v.shirt)];
        const MaterialPtr& skin = m.fanSkins[static_cast<std::size_t>(v.skin)];
        std::vector<BodyPiece> pieces{{PrimitiveType::Capsule, {0.0f, 0.55f, 0.0f}, {0.62f, 0.42f, 0.45f}, shirt},
                                      {PrimitiveType::Sphere, {0.0f, 1.22f, 0.0f}, glm::vec3(0.46f), skin}};
        if (v.scarf != -1) {
            const MaterialPtr& scarf =
                v.scarf == -2 ? m.Environment("fanat") : m.crowdAccents[static_cast<std::size_t>(v.scarf)];
            pieces.push_back({PrimitiveType::Cylinder, {0.0f, 0.95f, 0.0f}, {0.5f, 0.07f, 0.42f}, scarf});
        }
        if (v.armsUp) {
            for (float x : {-0.34f, 0.34f})
                pieces.push_back({PrimitiveType::Capsule, {x, 1.25f, 0.0f}, {0.16f, 0.32f, 0.16f}, shirt,
                                  {0.0f, 0.0f, x > 0 ? 18.0f : -18.0f}});
        }
        if (v.flag) {
            pieces.push_back({PrimitiveType::Cylinder, {0.4f, 1.3f, 0.0f}, {0.05f, 0.75f, 0.05f}, m.crowdAccents[2]});
            pieces.push_back({PrimitiveType::Box, {0.4f, 1.8f, 0.38f}, {0.04f, 0.5f, 0.72f}, m.crowdAccents[1]});
        }
        if (v.cap)
            pieces.push_back({PrimitiveType::Sphere, {0.0f, 1.35f, 0.0f}, {0.48f, 0.28f, 0.48f}, m.crowdAccents[1]});
        auto merged = std::make_shared<const std::vector<MergedBody>>(MergeBody(pieces));
        out.emplace_back("Spectator" + std::to_string(index++), [merged](GameObject& root) {
            for (const MergedBody& body : *merged) {
                auto& r = root.AddComponent<engine::MeshRenderer>();
                r.detailMeshes = body.meshes;
                r.sharedMaterial = body.material;
            }
        });
    }
    return out;
}

void BuildEnvironment(GameObject& root, const EnvironmentContent& c, const PlayfieldMaterials& m,
                      const std::vector<engine::Template>& spectators,
                      const std::shared_ptr<engine::StaticBatch::SharedMerge>& merged) {
    // The stadium's fixed parts draw as a few merged meshes, merged once for every level's copy; the
    // fans stay apart (they jump).
    root.AddComponent<engine::StaticBatch>().shared = merged;
    BuildField(root, c, m);
    BuildFence(root, c, m);
    BuildStage(root, c, m);

    // One tribune over every stand, so the scene's one Tribune sets every fan jumping.
    GameObject& stands = AddChild(root, "stands", {0, 0, 0});
    stands.AddComponent<Tribune>();
    engine::Random seats(c.seed);
    const float sideX = c.fieldHalfWidth + c.standGap;
    const float z0 = c.fieldStartZ - 6.0f, z1 = c.fieldEndZ + 6.0f;
    // Each stand's local +x turns toward the field: no turn on the left, half a turn on the right,
    // a quarter turn (+x to -z) behind the finish, beyond the stage.
    GameObject& left = AddChild(stands, "standLeft", {-sideX, 0.0f, z0});
    BuildStand(left, c, m, spectators, z1 - z0, seats);
    GameObject& right = AddChild(stands, "standRight", {sideX, 0.0f, z1}, {0.0f, 180.0f, 0.0f});
    BuildStand(right, c, m, spectators, z1 - z0, seats);
    const float endZ = c.fieldEndZ + FENCE_OFFSET + 11.0f;
    GameObject& end = AddChild(stands, "standFinish", {-(sideX + 6.0f), 0.0f, endZ}, {0.0f, 90.0f, 0.0f});
    BuildStand(end, c, m, spectators, 2.0f * (sideX + 6.0f), seats);
}

engine::Template MakeEnvironmentTemplate(std::shared_ptr<const EnvironmentContent> content,
                                         std::shared_ptr<PlayfieldMaterials> materials) {
    auto spectators = std::make_shared<std::vector<engine::Template>>(MakeSpectatorTemplates(materials));
    auto merged = engine::StaticBatch::MakeSharedMerge();
    return engine::Template(content->name, [content, materials, spectators, merged](GameObject& root) {
        BuildEnvironment(root, *content, *materials, *spectators, merged);
    });
}

engine::Template MakeFireworksTemplate() {
    return engine::Template("Fireworks", [](GameObject& root) {
        const std::vector<glm::vec4> colors = {{1.0f, 0.3f, 0.3f, 1.0f},  {1.0f, 0.92f, 0.2f, 1.0f},
                                               {0.3f, 0.8f, 1.0f, 1.0f},  {0.5f, 1.0f, 0.4f, 1.0f},
                                               {1.0f, 0.45f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        auto shell = [&](const char* name, glm::vec3 at, float delay, float period) {
            GameObject& go = AddChild(root, name, at);
            auto& p = go.AddComponent<engine::ParticleSystem>();
            p.duration = period;
            p.looping = true;
            p.rateOverTime = 0.0f;
            p.bursts = {{delay, 90}};
            p.startLifetime = {1.0f, 1.6f};
            p.startSpeed = {6.0f, 9.5f};
            p.startSize = {0.7f, 1.2f};
            p.colorChoices = colors;
            p.gravityModifier = 0.22f;
            p.drag = 0.9f;
            p.shape = engine::ParticleSystem::EmitShape::Sphere;
            p.radius = 0.2f;
            p.endSizeFactor = 0.3f;
            p.additive = true;
            p.maxParticles = 240;
        };
        shell("shellHigh", {0.0f, 7.0f, 0.0f}, 0.0f, 1.9f);
        shell("shellLow", {1.8f, 4.6f, 0.8f}, 0.7f, 1.9f);
        shell("shellSide", {-1.8f, 5.8f, -0.8f}, 1.3f, 1.9f);
        // A fountain of sparks from the mortar.
        GameObject& go = AddChild(root, "sparks", {0.0f, 0.6f, 0.0f}, {-90.0f, 0.0f, 0.0f});
        auto& s = go.AddComponent<engine::ParticleSystem>();
        s.rateOverTime = 45.0f;
        s.startLifetime = {0.5f, 0.9f};
        s.startSpeed = {7.0f, 11.0f};
        s.startSize = {0.15f, 0.3f};
        s.startColor = {1.0f, 0.8f, 0.35f, 1.0f};
        s.gravityModifier = 1.0f;
        s.shape = engine::ParticleSystem::EmitShape::Cone;
        s.angle = 12.0f;
        s.radius = 0.1f;
        s.additive = true;
        s.maxParticles = 80;
    });
}

}  // namespace huck
