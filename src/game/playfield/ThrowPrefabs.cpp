/*
 * Builds the throw's objects in code. The dashed aim line is created in the scene at once, while
 * the floating word and the disc are returned as templates whose callbacks fill in a root object.
 * Each builder passes pointers to the parts it creates to a LineManager, PerfectWord or Frisbee
 * component, along with starting colours and other values, and a caller can adjust the finished
 * disc through a tuning function.
 */
#include "game/playfield/ThrowPrefabs.hpp"


#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/MeshParts.hpp"
#include "game/playfield/PerfectWord.hpp"

namespace huck {

namespace {

constexpr float LINE_WIDTH = 0.42f;          // world units: reads clearly from the aim framing
constexpr float DASHES_PER_UNIT = 0.7f;      // dash tiles per world unit along the line
const glm::vec4 LINE_COLOR{1.0f, 1.0f, 1.0f, 0.95f};
const glm::vec4 LINE_END_COLOR{1.0f, 0.92156863f, 0.015686275f, 0.95f};  // fades to yellow at the receiver

const glm::vec4 DISC_COLOR{0.97f, 0.97f, 1.0f, 1.0f};
const glm::vec4 DISC_RING_COLOR{1.0f, 0.32f, 0.12f, 1.0f};
const glm::vec4 TRAIL_COLOR{1.0f, 1.0f, 1.0f, 0.75f};
const glm::vec4 FEVER_COLOR{1.0f, 0.45f, 0.05f, 1.0f};
const glm::vec4 FEVER_GAIN_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// A fire of glowing sparks behind the disc; its base emission rates are what the gauge scales.
void AddFeverFire(engine::GameObject& group, const char* name, float size, float overTime, float overDistance,
                  const glm::vec4& color) {
    auto& fire = AddChild(group, name, {}).AddComponent<engine::ParticleSystem>();
    fire.startLifetime = {0.25f, 0.45f};
    fire.startSpeed = {0.3f, 1.2f};
    fire.startSize = {size * 0.7f, size};
    fire.startColor = color;
    fire.endSizeFactor = 0.2f;
    fire.shape = engine::ParticleSystem::EmitShape::Sphere;
    fire.radius = 0.18f;
    fire.rateOverTime = overTime;
    fire.rateOverDistance = overDistance;
    fire.additive = true;
    fire.particleShape = engine::SpriteShape::Circle;
}

}  // namespace

LineManager& ThrowPrefabs::BuildAimLine(engine::Scene& scene, engine::Transform* parent) {
    LineManager* manager = nullptr;
    // Everything is created and wired inside the callback, which must have run by the time Build
    // returns, because manager is dereferenced below.
    scene.Build([&] {
        engine::GameObject& root = scene.CreateGameObject("AimLine", parent);
        root.transform().SetPosition(glm::vec3(0.0f));
        auto marker = [&](const char* name) { return &scene.CreateGameObject(name, &root.transform()).transform(); };
        engine::GameObject& lineObject = scene.CreateGameObject("Line", &root.transform());
        auto& line = lineObject.AddComponent<engine::LineRenderer>();
        auto material = engine::Material::Create(LINE_COLOR);
        material->SetMainTexture(engine::Texture::Dashes(0.55f));
        // A negative scale runs the texture coordinate backward, so a growing offset carries the dashes
        // from the thrower toward the receiver.
        material->mainTextureScale = {-DASHES_PER_UNIT, 1.0f};
        line.sharedMaterial = material;
        // Tiling repeats the dashes along the length instead of stretching one texture over it, so
        // they keep their size as the line grows. At 0.7 tiles per unit, a 10 unit line carries 7
        // tiles of about 1.43 units each.
        line.textureMode = engine::LineRenderer::TextureMode::Tile;
        line.SetWidth(LINE_WIDTH);
        line.startColor = LINE_COLOR;
        line.endColor = LINE_END_COLOR;
        manager = &lineObject.AddComponent<LineManager>();
        manager->startPoint = marker("StartPoint");
        manager->middlePoint = marker("MiddlePoint");
        manager->finishPoint = marker("FinishPoint");
        manager->lineRenderer = &line;
        // The same material the renderer draws with, so a texture offset changed through the
        // manager shows on the line.
        manager->lineMaterial = material;
    });
    return *manager;
}

engine::Template ThrowPrefabs::PerfectWordTemplate() {
    return engine::Template("PerfectWord", [](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        engine::GameObject& text = scene.CreateGameObject("Text", &root.transform());
        auto& mesh = text.AddComponent<engine::TextMesh>();
        mesh.fontSize = 1.1f;
        mesh.outlineColor = {0.1f, 0.1f, 0.2f, 1.0f};
        mesh.outlineWidth = 0.12f;
        auto& word = root.AddComponent<PerfectWord>();
        word.words = {"PERFECT!", "RISKY!", "CLOSE ONE!", "NICE!", "WOW!"};
        word.body = &text;
        word.textMesh = &mesh;
        // The first two colours share one yellow and differ only in alpha, so a blend between them
        // changes opacity alone. The last is white with alpha 0, so a blend toward it pales as it
        // fades.
        word.startColor = {1.0f, 0.92156863f, 0.015686275f, 0.0f};
        word.appearColor = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        word.disappearColor = {1.0f, 1.0f, 1.0f, 0.0f};
    });
}

engine::Template ThrowPrefabs::FrisbeeTemplate(std::function<void(Frisbee&)> tune) {
    // The function is captured by value because the callback can run after FrisbeeTemplate has
    // returned, when its parameter no longer exists.
    return engine::Template("Frisbee", [tune](engine::GameObject& root) {
        root.tag = GameData::FrisbeeTag;
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.mass = 0.175f;
        // Kinematic and without gravity, so physics does not pull the disc down and it stays where
        // code puts it.
        body.isKinematic = true;
        body.useGravity = false;

        // The visible disc: a white plate with a coloured ring on top, spun by the flight.
        engine::GameObject& visual = AddChild(root, "body", {});
        auto discMaterial = engine::Material::Create(DISC_COLOR);
        auto ringMaterial = engine::Material::Create(DISC_RING_COLOR);
        auto& plate = AddChild(visual, "plate", {}).AddComponent<engine::MeshRenderer>();
        plate.primitive = engine::PrimitiveType::Disc;
        plate.sharedMaterial = discMaterial;
        plate.castShadow = true;
        plate.transform().SetLocalScale(glm::vec3(DISC_DIAMETER));
        auto& ring = AddChild(visual, "ring", {0.0f, 0.035f, 0.0f}).AddComponent<engine::MeshRenderer>();
        ring.primitive = engine::PrimitiveType::Disc;
        ring.sharedMaterial = ringMaterial;
        // The ring is a smaller disc, 62 percent of the plate's width and 40 percent of its height
        // scale, so the plate's rim shows around it.
        ring.transform().SetLocalScale({DISC_DIAMETER * 0.62f, DISC_DIAMETER * 0.4f, DISC_DIAMETER * 0.62f});

        engine::GameObject& colliderObject = AddChild(root, "collider", {});
        // Tagged like the root, so a contact that reports this child and not the body's owner can
        // still be recognised by its tag.
        colliderObject.tag = GameData::FrisbeeTag;
        colliderObject.AddComponent<engine::SphereCollider>().radius = DISC_REACH;

        // Two ribbons from the rim: the ordinary flight trail.
        engine::GameObject& trails = AddChild(root, "trails", {});
        auto trailMaterial = engine::Material::Create(TRAIL_COLOR);
        // One pass per side. The offset of 0.4 diameters lies 80 percent of the way from centre to
        // rim: for a diameter of 1, the ribbons start at x = -0.4 and 0.4, with the rim at 0.5.
        for (float side : {-1.0f, 1.0f}) {
            auto& trail = AddChild(trails, side < 0 ? "trailLeft" : "trailRight",
                                   {side * DISC_DIAMETER * 0.4f, 0.0f, 0.0f})
                              .AddComponent<engine::TrailRenderer>();
            trail.time = 0.35f;
            trail.startWidth = 0.16f;
            trail.endWidth = 0.0f;
            trail.minVertexDistance = 0.15f;
            trail.sharedMaterial = trailMaterial;
        }
        // Starts switched off, so a newly made disc shows no ribbons until code turns the group
        // on.
        trails.SetActive(false);

        engine::GameObject& fever = AddChild(root, "feverTrail", {});
        // Two layers share one shape: orange sparks starting at 0.385 to 0.55 in size, and smaller
        // yellow ones at 0.175 to 0.25 with lower emission rates.
        AddFeverFire(fever, "fire", 0.55f, 60.0f, 10.0f, FEVER_COLOR);
        AddFeverFire(fever, "sparks", 0.25f, 40.0f, 6.0f, FEVER_GAIN_COLOR);

        // A short flash of sparks when the disc enters a risk zone.
        engine::GameObject& gain = AddChild(root, "feverGainTrail", {});
        auto& flash = AddChild(gain, "flash", {}).AddComponent<engine::ParticleSystem>();
        flash.duration = 0.25f;
        // Plays once and not at creation: 120 sparks a second over 0.25 seconds makes about 30 per
        // flash.
        flash.looping = false;
        flash.playOnAwake = false;
        flash.startLifetime = {0.3f, 0.5f};
        flash.startSpeed = {2.0f, 4.0f};
        flash.startSize = {0.2f, 0.35f};
        flash.startColor = FEVER_GAIN_COLOR;
        flash.shape = engine::ParticleSystem::EmitShape::Sphere;
        flash.radius = 0.2f;
        flash.rateOverTime = 120.0f;
        flash.additive = true;
        flash.particleShape = engine::SpriteShape::Circle;

        auto& disc = root.AddComponent<Frisbee>();
        disc.body = &visual;
        disc.colliderObject = &colliderObject;
        disc.trails = &trails;
        disc.feverTrail = &fever;
        disc.feverGainTrail = &gain;
        disc.rotateVector = {0.0f, 36.0f, 0.0f};  // about the disc's own up axis: 720 degrees a second
        // Runs last, so the tuning can override the values set on the disc above; an empty
        // function is skipped.
        if (tune) tune(disc);
    });
}

}  // namespace huck
