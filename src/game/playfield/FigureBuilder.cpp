/*
 * Assembles a playable athlete from primitive shapes: a jointed rig, garments that ride on its
 * joints, colliders, foot dust and the components that drive them. The rig comes first, because
 * its joint pointers are what the garments, the hand's attach point and the dust emitters are hung
 * on. Stickman is added near the end and wired to the parts made before it. Player and opponent go
 * through the same steps and differ in tag, team materials and the isOpponent flag.
 */
#include "game/playfield/FigureBuilder.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/BoneFollower.hpp"
#include "game/playfield/MeshParts.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/shop/ClothingInGame.hpp"

namespace huck {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Rig proportions: a 2.4 unit tall athlete, feet at the origin. The animation clips key these
// joints by their paths under "body".
constexpr float HIP_HEIGHT = 1.22f;
constexpr float SPINE_LENGTH = 0.64f;
constexpr float SHOULDER_HALF_WIDTH = 0.22f;
constexpr float UPPER_ARM = 0.42f;
constexpr float FOREARM = 0.42f;
constexpr float LEG_SPREAD = 0.12f;
constexpr float THIGH = 0.56f;
constexpr float SHIN = 0.56f;
constexpr float HEAD_SIZE = 0.46f;
constexpr float LIMB = 0.17f;  // arm thickness; legs are a little thicker

// Only the joints that later steps hang something on; chest, neck, elbows and knees are left out.
// The pointers are borrowed from the object tree. In the arrays index 0 is L and 1 is R.
struct Bones {
    GameObject* hips = nullptr;
    GameObject* spine = nullptr;
    GameObject* head = nullptr;
    GameObject* shoulder[2] = {};
    GameObject* hand[2] = {};
    GameObject* hip[2] = {};
    GameObject* foot[2] = {};
};

// A limb segment: a capsule hanging from its joint.
void Segment(GameObject& joint, const char* name, float length, float thickness,
             const MaterialPtr& material) {
    // The centre lies half a length below the joint, so turning the joint swings the limb from its
    // top end. For the upper arm that is y = -0.21, with a y scale of 0.21 + 0.0425 = 0.2525.
    AddMeshPart(joint, name, PrimitiveType::Capsule, {0.0f, -length * 0.5f, 0.0f},
                {thickness, length * 0.5f + thickness * 0.25f, thickness}, material);
}

// Builds the joints as a tree of plain objects and hangs the meshes on them as separate children,
// so a mesh's stretched scale never reaches the joints below it.
Bones BuildRig(GameObject& body, const MaterialPtr& skin) {
    Bones b;
    GameObject& hips = AddChild(body, "hips", {0.0f, HIP_HEIGHT, 0.0f});
    b.hips = &hips;
    auto& pelvis = AddMeshPart(hips, "pelvis", PrimitiveType::Sphere, {0, 0, 0}, {0.36f, 0.26f, 0.25f}, skin);
    // The pelvis alone gets shadow settings here. Its radius of 0.75 is far wider than the 0.36
    // mesh, and being on the hips it moves with the whole figure.
    if (auto* r = pelvis.GetComponent<engine::MeshRenderer>()) {
        r->castShadow = true;
        r->shadowRadius = 0.75f;
    }
    GameObject& spine = AddChild(hips, "spine", {0.0f, 0.02f, 0.0f});
    b.spine = &spine;
    AddMeshPart(spine, "torso", PrimitiveType::Capsule, {0.0f, 0.33f, 0.0f}, {0.34f, 0.37f, 0.25f}, skin);
    GameObject& chest = AddChild(spine, "chest", {0.0f, SPINE_LENGTH, 0.0f});
    GameObject& neck = AddChild(chest, "neck", {0.0f, 0.08f, 0.0f});
    AddMeshPart(neck, "neckMesh", PrimitiveType::Capsule, {0.0f, 0.05f, 0.0f}, {0.11f, 0.09f, 0.11f}, skin);
    GameObject& head = AddChild(neck, "head", {0.0f, 0.25f, 0.0f});
    b.head = &head;
    AddMeshPart(head, "headMesh", PrimitiveType::Sphere, {0, 0, 0}, glm::vec3(HEAD_SIZE), skin);

    const char* side[2] = {"L", "R"};
    for (int s = 0; s < 2; ++s) {
        const float x = s == 0 ? -1.0f : 1.0f;
        // The suffix becomes part of the path the clips look up, such as
        // hips/spine/chest/shoulderL/elbowL/handL. Renaming a joint or putting another object
        // between two of them detaches it from its keys.
        const std::string suffix = side[s];
        GameObject& shoulder = AddChild(chest, "shoulder" + suffix, {x * SHOULDER_HALF_WIDTH, -0.02f, 0.0f});
        b.shoulder[s] = &shoulder;
        AddMeshPart(shoulder, "shoulderMesh", PrimitiveType::Sphere, {0, 0, 0}, glm::vec3(0.2f), skin);
        Segment(shoulder, "upperArm", UPPER_ARM, LIMB, skin);
        GameObject& elbow = AddChild(shoulder, "elbow" + suffix, {0.0f, -UPPER_ARM, 0.0f});
        Segment(elbow, "forearm", FOREARM, LIMB * 0.9f, skin);
        GameObject& hand = AddChild(elbow, "hand" + suffix, {0.0f, -FOREARM, 0.0f});
        b.hand[s] = &hand;
        AddMeshPart(hand, "handMesh", PrimitiveType::Sphere, {0, 0, 0}, glm::vec3(0.19f), skin);

        GameObject& hip = AddChild(hips, "hip" + suffix, {x * LEG_SPREAD, -0.04f, 0.0f});
        b.hip[s] = &hip;
        Segment(hip, "thigh", THIGH, LIMB * 1.2f, skin);
        GameObject& knee = AddChild(hip, "knee" + suffix, {0.0f, -THIGH, 0.0f});
        Segment(knee, "shin", SHIN, LIMB * 1.05f, skin);
        GameObject& foot = AddChild(knee, "foot" + suffix, {0.0f, -SHIN, 0.0f});
        b.foot[s] = &foot;
        AddMeshPart(foot, "footMesh", PrimitiveType::Box, {0.0f, -0.01f, 0.07f}, {0.16f, 0.09f, 0.32f}, skin);
    }
    return b;
}

// A garment piece that rides on a bone.
GameObject& Piece(GameObject& garment, const char* name, GameObject& bone) {
    // The parent is the garment, not the bone, so one SetActive on the garment switches pieces
    // that ride on different bones, such as both boots.
    GameObject& piece = AddChild(garment, name, {0, 0, 0});
    piece.AddComponent<BoneFollower>().bone = &bone.transform();
    return piece;
}

// Builds all five garments for the figure, each switched off, and leaves it to ClothingInGame to
// hold them. In each material pair, entry 0 paints the main cloth and entry 1 the trim: sole, hem,
// cuff, collar or brim.
GameObject& BuildGarments(GameObject& root, const Bones& b, const TeamMaterials& team,
                          ClothingInGame& clothing) {
    GameObject& garments = AddChild(root, "garments", {0, 0, 0});
    auto garment = [&](const char* name) -> GameObject& {
        GameObject& g = AddChild(garments, name, {0, 0, 0});
        g.SetActive(false);
        return g;
    };
    GameObject& boots = garment("boots");
    GameObject& shorts = garment("shorts");
    GameObject& gloves = garment("gloves");
    GameObject& tShirt = garment("tShirt");
    GameObject& cap = garment("cap");
    for (int s = 0; s < 2; ++s) {
        // Garment meshes are a little larger than the body parts they cover, or the skin would
        // show through: the boot is 0.2 wide over a 0.16 foot, the shirt 0.38 over a 0.34 torso.
        // Resizing the rig means resizing these too.
        GameObject& boot = Piece(boots, s == 0 ? "bootL" : "bootR", *b.foot[s]);
        AddMeshPart(boot, "upper", PrimitiveType::Box, {0.0f, 0.01f, 0.07f}, {0.2f, 0.13f, 0.36f},
                    team.boots[0]);
        AddMeshPart(boot, "sole", PrimitiveType::Box, {0.0f, -0.055f, 0.08f}, {0.21f, 0.04f, 0.38f},
                    team.boots[1]);

        GameObject& leg = Piece(shorts, s == 0 ? "legL" : "legR", *b.hip[s]);
        AddMeshPart(leg, "leg", PrimitiveType::Capsule, {0.0f, -0.17f, 0.0f}, {0.25f, 0.2f, 0.25f},
                    team.shorts[0]);
        AddMeshPart(leg, "hem", PrimitiveType::Cylinder, {0.0f, -0.34f, 0.0f}, {0.26f, 0.025f, 0.26f},
                    team.shorts[1]);

        GameObject& glove = Piece(gloves, s == 0 ? "gloveL" : "gloveR", *b.hand[s]);
        AddMeshPart(glove, "glove", PrimitiveType::Sphere, {0, 0, 0}, glm::vec3(0.23f), team.gloves[0]);
        AddMeshPart(glove, "cuff", PrimitiveType::Cylinder, {0.0f, 0.1f, 0.0f}, {0.2f, 0.04f, 0.2f},
                    team.gloves[1]);

        GameObject& sleeve = Piece(tShirt, s == 0 ? "sleeveL" : "sleeveR", *b.shoulder[s]);
        AddMeshPart(sleeve, "sleeve", PrimitiveType::Capsule, {0.0f, -0.1f, 0.0f}, {0.22f, 0.16f, 0.22f},
                    team.tShirt[0]);
    }
    GameObject& pants = Piece(shorts, "pants", *b.hips);
    AddMeshPart(pants, "pants", PrimitiveType::Sphere, {0, 0, 0}, {0.4f, 0.3f, 0.29f}, team.shorts[0]);
    GameObject& shirt = Piece(tShirt, "shirt", *b.spine);
    AddMeshPart(shirt, "shirt", PrimitiveType::Capsule, {0.0f, 0.34f, 0.0f}, {0.38f, 0.36f, 0.29f},
                team.tShirt[0]);
    AddMeshPart(shirt, "collar", PrimitiveType::Cylinder, {0.0f, 0.66f, 0.0f}, {0.2f, 0.025f, 0.2f},
                team.tShirt[1]);
    GameObject& hat = Piece(cap, "hat", *b.head);
    AddMeshPart(hat, "crown", PrimitiveType::Sphere, {0.0f, 0.06f, 0.0f}, {0.5f, 0.36f, 0.5f}, team.cap[0]);
    AddMeshPart(hat, "brim", PrimitiveType::Box, {0.0f, 0.04f, 0.26f}, {0.36f, 0.03f, 0.24f}, team.cap[1]);

    // These are the garment groups rather than their pieces, so toggling one of them shows or
    // hides the whole garment.
    clothing.boots = &boots;
    clothing.shorts = &shorts;
    clothing.gloves = &gloves;
    clothing.tShirt = &tShirt;
    clothing.cap = &cap;
    return garments;
}

engine::ParticleSystem& FootDust(GameObject& foot, const char* name) {
    // The -90 degree pitch turns local +z upward while the foot is level.
    GameObject& go = AddChild(foot, name, {0.0f, -0.04f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    auto& dust = go.AddComponent<engine::ParticleSystem>();
    // Dust comes from distance covered, not time, so a foot at rest raises none. At 1.2 per unit,
    // 5 units of travel give about 6 particles.
    dust.rateOverTime = 0.0f;
    dust.rateOverDistance = 1.2f;
    dust.startLifetime = {0.35f, 0.6f};
    dust.startSpeed = {0.3f, 0.9f};
    dust.startSize = {0.25f, 0.45f};
    dust.startColor = {0.93f, 0.9f, 0.8f, 0.45f};
    dust.endSizeFactor = 1.8f;
    dust.drag = 2.0f;
    dust.shape = engine::ParticleSystem::EmitShape::Cone;
    dust.angle = 60.0f;
    dust.radius = 0.1f;
    dust.maxParticles = 24;
    return dust;
}

}  // namespace

// Expects a root that is already in a scene, since the animation tempo is drawn from that scene's
// random source, and a kit whose materials are set.
void BuildStickman(GameObject& root, const FigureKit& kit, bool opponent) {
    const FigureContent& c = kit.content;
    const TeamMaterials& team = opponent ? kit.materials->opponent : kit.materials->player;
    root.tag = opponent ? GameData::OpponentTag : GameData::StickmanTag;

    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = c.mass;
    // Kinematic and without gravity, the figure starts out moved by code and not by forces.
    body.isKinematic = true;
    body.useGravity = false;

    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = kit.controller;
    // A touch of tempo of its own, so a row of idle figures does not breathe in step.
    animator.speed = root.scene().random().Range(0.92f, 1.08f);

    // Collider, risk zone and garments are siblings of this object, so clips keyed under "body" do
    // not move them directly.
    GameObject& visual = AddChild(root, "body", {0, 0, 0});
    const Bones bones = BuildRig(visual, team.body);
    // A child of the R hand, so whatever is placed by it follows the throwing animation.
    GameObject& attach = AddChild(*bones.hand[1], "attach", {0.0f, -0.06f, 0.08f});

    GameObject& colliderObject = AddChild(root, "collider", {0, 0, 0});
    // The capsule sits on this child, so the tag is repeated for code that looks at the object
    // that was hit and not at the root.
    colliderObject.tag = root.tag;
    auto& capsule = colliderObject.AddComponent<engine::CapsuleCollider>();
    capsule.radius = c.colliderRadius;
    capsule.height = c.colliderHeight;
    // Raised by half its height to stand on the origin: a height of 2.4 puts the centre at 1.2.
    capsule.center = {0.0f, c.colliderHeight * 0.5f, 0.0f};

    GameObject& perfect = AddChild(root, "perfect", {0.0f, c.riskZoneHeight, 0.0f});
    perfect.tag = GameData::PerfectTag;
    auto& risk = perfect.AddComponent<engine::SphereCollider>();
    risk.radius = c.riskZoneRadius;
    // As a trigger it reports overlaps without pushing anything away. The object starts inactive
    // and is reached later through stickman.perfect.
    risk.isTrigger = true;
    perfect.SetActive(false);

    auto& clothing = root.AddComponent<ClothingInGame>();
    BuildGarments(root, bones, team, clothing);

    auto& stickman = root.AddComponent<Stickman>();
    const FigureKeys& k = c.keys;
    stickman.isOpponent = opponent;
    stickman.attachPosition = &attach.transform();
    stickman.runKey = k.runKey;
    stickman.hammerThrowKey = k.hammerThrowKey;
    stickman.victoryThrowKey = k.victoryThrowKey;
    stickman.idleKey = k.idleKey;
    stickman.throwKey = k.throwKey;
    stickman.throwKeySlow = k.throwKeySlow;
    stickman.catchKey = k.catchKey;
    stickman.aimKey = k.aimKey;
    stickman.dive_l = k.dive_l;
    stickman.dive_r = k.dive_r;
    stickman.sideStepRight = k.sideStepRight;
    stickman.sideStepLeft = k.sideStepLeft;
    stickman.victoryKeys = k.victoryKeys;
    stickman.sadKeys = k.sadKeys;
    stickman.body = &visual;
    stickman.colliderObject = &colliderObject;
    stickman.perfect = &perfect;
    // Each emitter hangs on its foot joint, so the animated stride itself supplies the distance
    // that raises dust.
    stickman.footstepLeft = &FootDust(*bones.foot[0], "footstepLeft");
    stickman.footstepRight = &FootDust(*bones.foot[1], "footstepRight");
    stickman.clothing = &clothing;
}

engine::Template MakeStickmanTemplate(std::shared_ptr<const FigureKit> kit, bool opponent) {
    // The builder runs when a figure is made, possibly long after this call, so it holds its own
    // share of the kit to keep it alive. The kit must not be null, as it is dereferenced there.
    return engine::Template(opponent ? "Opponent" : "Stickman", [kit, opponent](engine::GameObject& root) {
        BuildStickman(root, *kit, opponent);
    });
}

}  // namespace huck
