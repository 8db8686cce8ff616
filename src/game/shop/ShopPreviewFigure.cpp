/*
 * Draws a dressed, turning figure into a texture and shows that texture on the shop panel. Build
 * makes the panel's picture and its target; while the component is enabled it is registered with
 * the render system, whose DrawTextures call builds the stage on first use, turns the figure and
 * draws it. UpdateClothing may come before or after that first draw: it keeps the outfit, and
 * Dress puts it on as soon as there is a stage. A failed stage build is remembered and not tried
 * again.
 */
#include "game/shop/ShopPreviewFigure.hpp"

#include <chrono>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ClothingInGame.hpp"
#include "game/shop/ShopSection.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "shop preview";
using engine::SpriteShape;

// The stage seen a little from above: the figure (2.4 units tall) on its pedestal, filling the height.
constexpr float CAMERA_FOV = 30.0f;  // degrees, vertical
constexpr float CAMERA_PITCH = 9.0f;
constexpr glm::vec3 LOOK_AT{0.0f, 1.08f, 0.0f};
// At this distance 30 degrees show about 3.0 units of height (2 x 5.6 x tan 15), enough for the
// 2.4 unit figure and the pedestal below it.
constexpr float CAMERA_DISTANCE = 5.6f;
constexpr float FRONT_YAW = 180.0f;  // the figure faces the camera
constexpr float PEDESTAL_RADIUS = 1.05f;
// On the panel, in reference pixels: the target's own shape.
constexpr glm::vec2 PICTURE_SIZE{600.0f, 540.0f};

// Which garment a shop section dresses; the body section has none.
engine::GameObject* GarmentOf(const ClothingInGame& clothing, int section) {
    switch (static_cast<ShopSection>(section)) {
        case ShopSection::Body: return nullptr;
        case ShopSection::Shorts: return clothing.shorts.Get();
        case ShopSection::TShirt: return clothing.tShirt.Get();
        case ShopSection::Boots: return clothing.boots.Get();
        case ShopSection::Cap: return clothing.cap.Get();
        case ShopSection::Gloves: return clothing.gloves.Get();
    }
    return nullptr;
}

}  // namespace

// The stage's own scene: a warm key light, a cool fill of ambient, the pedestal and the figure.
struct ShopPreviewFigure::Stage {
    // Owns the objects the two pointers below lead to, so they must not be used after the stage is
    // gone.
    engine::Scene scene;
    engine::Transform* figure = nullptr;
    ClothingInGame* clothing = nullptr;
};

// Defined here because destroying stage_ needs the full Stage type, which the header only
// declares.
ShopPreviewFigure::ShopPreviewFigure() = default;
ShopPreviewFigure::~ShopPreviewFigure() = default;

ShopPreviewFigure& ShopPreviewFigure::Build(engine::Scene& scene, engine::Transform& parent) {
    engine::RectTransform& stage = UiKit::Group(scene, "Preview", parent);
    ShopPreviewFigure& preview = stage.gameObject().AddComponent<ShopPreviewFigure>();
    engine::Transform& s = stage.transform();
    // The stage's light falls from above behind the figure.
    engine::Image& spot = UiKit::Box(scene, "Spot", s, {1.0f, 0.97f, 0.88f, 0.7f}, SpriteShape::Glow, UiKit::CENTER,
                                     {0.0f, 30.0f}, {620.0f, 620.0f});
    spot.additive = true;
    engine::Image& figure = UiKit::Box(scene, "Figure", s, UiKit::WHITE, SpriteShape::Picture, UiKit::CENTER,
                                       {0.0f, 0.0f}, PICTURE_SIZE);
    figure.raycastTarget = false;
    // The 400 x 360 target has the same 10:9 shape as the 600 x 540 picture, so the drawing is
    // enlarged 1.5 times without being stretched.
    preview.texture_ = engine::Texture::Target(TARGET_WIDTH, TARGET_HEIGHT, 4);
    preview.texture_->repeat = false;
    figure.picture = preview.texture_;
    preview.image_ = &figure;
    return preview;
}

void ShopPreviewFigure::Awake() {
    if (!colors_) colors_ = FindObjectOfType<ClothColorManager>();
}

void ShopPreviewFigure::OnEnable() { scene().GetSystem<engine::RenderSystem>().AddTexturePass(*this); }

void ShopPreviewFigure::OnDisable() {
    if (auto* render = scene().FindSystem<engine::RenderSystem>()) render->RemoveTexturePass(*this);
}

void ShopPreviewFigure::Update() {
    // Unscaled time keeps the figure turning when game time is slowed or stopped. Only the
    // fraction of a lap is kept: from 0.94, 0.6 s at 6 s per lap gives 1.04, which becomes 0.04.
    // turnSecondsPerLap must not be 0.
    turn_ += Time().unscaledDeltaTime / turnSecondsPerLap;
    turn_ -= static_cast<float>(static_cast<int>(turn_));
}

bool ShopPreviewFigure::EnsureStage() {
    if (stage_) return true;
    // Without this, a missing figure would be looked up and logged again at every draw. A source
    // set after a failure is therefore not picked up.
    if (failed_) return false;
    if (!source)
        if (const ClothColorManager* colors = colors_.Get()) source = colors->previewSource;
    if (!source || !source->figure) {
        failed_ = true;
        engine::Log::Warning(MODULE, "no figure to show");
        return false;
    }
    // Built in a local and moved to stage_ only when complete, so Dress, Wears and DrawTextures
    // never meet half a stage. The local `scene` hides the component's own scene(), so the objects
    // below go into the stage.
    auto stage = std::make_unique<Stage>();
    engine::Scene& scene = stage->scene;
    engine::GameObject* figure = nullptr;
    scene.Build([&] {
        engine::GameObject& key = scene.CreateGameObject("Key");
        key.transform().SetEulerAngles({38.0f, 32.0f, 0.0f});
        engine::Light& light = key.AddComponent<engine::Light>();
        light.color = {1.0f, 0.94f, 0.84f, 1.0f};
        light.intensity = 1.15f;
        engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.fieldOfView = CAMERA_FOV;
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 30.0f;
        camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};  // the panel shows through
        const float pitch = glm::radians(CAMERA_PITCH);
        cameraObject.transform().SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
        // Steps back from LOOK_AT against the viewing direction of a 9 degree downward pitch,
        // which puts the camera near (0, 1.96, -5.53). The vector must agree with the angles set
        // above, or the figure leaves the centre of the picture.
        cameraObject.transform().SetPosition(LOOK_AT -
                                             glm::vec3(0.0f, -std::sin(pitch), std::cos(pitch)) * CAMERA_DISTANCE);
        // A round pedestal, its top at the figure's feet: a lighter top on a darker, wider base (a
        // cylinder primitive is one unit across and two tall).
        struct Tier {
            glm::vec4 colour;
            float radius, top, height;
        };
        // The base's top lies at -0.09, exactly the upper tier's height below 0, so the two stack
        // without a gap from 0 down to -0.21.
        const Tier tiers[] = {{{0.32f, 0.46f, 0.9f, 1.0f}, PEDESTAL_RADIUS, 0.0f, 0.09f},
                              {{0.1f, 0.16f, 0.42f, 1.0f}, PEDESTAL_RADIUS + 0.08f, -0.09f, 0.12f}};
        for (const Tier& t : tiers) {
            engine::GameObject& tier = scene.CreateGameObject("Pedestal");
            auto& r = tier.AddComponent<engine::MeshRenderer>();
            r.primitive = engine::PrimitiveType::Cylinder;
            r.sharedMaterial = engine::Material::Create(t.colour);
            tier.transform().SetLocalScale({t.radius * 2.0f, t.height * 0.5f, t.radius * 2.0f});
            tier.transform().SetPosition({0.0f, t.top - t.height * 0.5f, 0.0f});
        }
        figure = &scene.Instantiate(source->figure, {0.0f, 0.0f, 0.0f},
                                    engine::Transform::FromEuler({0.0f, FRONT_YAW, 0.0f}));
    });
    auto& settings = scene.GetSystem<engine::RenderSystem>().settings;
    settings.ambientSky = {0.6f, 0.66f, 0.86f};
    settings.ambientGround = {0.3f, 0.3f, 0.42f};
    stage->figure = figure ? &figure->transform() : nullptr;
    stage->clothing = figure ? figure->GetComponent<ClothingInGame>() : nullptr;
    // Covers a null figure too, since clothing is then null as well; DrawTextures relies on this
    // when it uses stage_->figure unchecked.
    if (!stage->clothing) {
        failed_ = true;
        engine::Log::Error(MODULE, "the figure has no garments to show");
        return false;
    }
    // Dress returns at once while stage_ is empty, so the move comes first. An outfit received
    // before the stage existed is put on here.
    stage_ = std::move(stage);
    Dress();
    return true;
}

// The figure wears the record in the preview's own materials, painted as the player side is.
void ShopPreviewFigure::Dress() {
    if (!stage_) return;
    stage_->clothing->UpdateClothing(state_);
    if (state_) ClothColorManager::PaintOutfit(source->materials, *state_, records_);
}

void ShopPreviewFigure::UpdateClothing(const std::shared_ptr<ClothingState>& state,
                                       const std::vector<ColorContainer>& colors) {
    state_ = state;
    records_ = colors;
    // Starts at 1 because the body's flag stays true from its initial value. These flags answer
    // Wears until a stage exists; after that the garments themselves do.
    for (int s = 1; s < SHOP_SECTION_COUNT; ++s) {
        const std::shared_ptr<ClothingItem> slot = state ? SlotOf(*state, static_cast<ShopSection>(s)) : nullptr;
        wears_[s] = slot && slot->UnlockedState && slot->ItemIndex != 0;
    }
    Dress();  // seen in the next drawn frame
}

bool ShopPreviewFigure::Wears(int section) const {
    if (section < 0 || section >= SHOP_SECTION_COUNT) return false;
    if (!stage_) return wears_[section];
    const engine::GameObject* garment = GarmentOf(*stage_->clothing, section);
    return section == 0 || (garment && garment->activeSelf());
}

void ShopPreviewFigure::DrawTextures(engine::RenderSystem& render, bool) {
    // The order matters: without a device or a target no stage is tried, so nothing is marked as
    // failed. The clock starts afterwards, which keeps the one-time build out of lastDrawSeconds_.
    if (!render.device() || !texture_ || !EnsureStage()) return;
    const auto started = std::chrono::steady_clock::now();
    // A turn of 0.94 gives 180 + 338.4 degrees, which is 21.6 short of facing the camera.
    stage_->figure->SetRotation(engine::Transform::FromEuler({0.0f, FRONT_YAW + turn_ * 360.0f, 0.0f}));
    if (!render.DrawSceneInto(stage_->scene, texture_)) return;
    lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++framesDrawn_;
}

}  // namespace huck
