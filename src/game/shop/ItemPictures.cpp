#include "game/shop/ItemPictures.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ClothingInGame.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "item pictures";
constexpr float CAMERA_FOV = 30.0f;        // degrees, vertical
constexpr float FIGURE_YAW = 205.0f;       // a three-quarter view of the figure's front
constexpr float CAMERA_PITCH = 8.0f;       // looking a little down on it
constexpr float FRAME_MARGIN = 1.12f;      // room around the framed part
constexpr float MIN_FRAME_RADIUS = 0.32f;  // the smallest part still shows what it sits on
constexpr glm::vec4 CUT_OUT{0.0f, 0.0f, 0.0f, 0.0f};

// A sphere around what a picture shows.
struct Framing {
    glm::vec3 centre{0.0f};
    float radius = 1.0f;
};

// The body section shows the whole figure, feet to head (it stands 2.4 units tall).
constexpr Framing WHOLE_FIGURE{{0.0f, 1.22f, 0.0f}, 1.12f};

// Bounds of the shapes drawn under `root` (each a unit primitive scaled by its transform).
Framing FrameAround(const engine::GameObject& root) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Transform& t = r->transform();
        const bool tall =
            r->primitive == engine::PrimitiveType::Capsule || r->primitive == engine::PrimitiveType::Cylinder;
        const glm::vec3 half =
            glm::abs(t.lossyScale()) * (tall ? glm::vec3(0.5f, 1.0f, 0.5f) : glm::vec3(0.5f));
        const float reach = glm::length(half) * 0.75f;  // between the box's and the round shape's reach
        lo = glm::min(lo, t.position() - reach);
        hi = glm::max(hi, t.position() + reach);
    }
    if (lo.x > hi.x) return {};
    return {(lo + hi) * 0.5f, std::max(MIN_FRAME_RADIUS, glm::length(hi - lo) * 0.5f)};
}

// The camera in front of the figure (which faces the camera's way back), fitting `frame`.
void PlaceCamera(engine::Transform& camera, const Framing& frame) {
    const float distance = frame.radius * FRAME_MARGIN / std::tan(glm::radians(CAMERA_FOV * 0.5f));
    const float pitch = glm::radians(CAMERA_PITCH);
    camera.SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
    camera.SetPosition(frame.centre - glm::vec3(0.0f, -std::sin(pitch), std::cos(pitch)) * distance);
}

// The garment object and material list of each section; the body section has neither.
struct SectionParts {
    engine::GameObject* garment = nullptr;
    const OutfitMaterials::List* materials = nullptr;
};

SectionParts PartsOf(ShopSection section, const ClothingInGame& clothing, const OutfitMaterials& m) {
    switch (section) {
        case ShopSection::Body:
            return {};
        case ShopSection::Shorts:
            return {clothing.shorts.Get(), &m.shorts};
        case ShopSection::TShirt:
            return {clothing.tShirt.Get(), &m.tShirt};
        case ShopSection::Boots:
            return {clothing.boots.Get(), &m.boots};
        case ShopSection::Cap:
            return {clothing.cap.Get(), &m.cap};
        case ShopSection::Gloves:
            return {clothing.gloves.Get(), &m.gloves};
    }
    return {};
}

// The resolved frame holds colours premultiplied by coverage (the ground was cleared to nothing);
// textures hold them straight.
std::vector<std::uint8_t> Unpremultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
    return rgba;
}

}  // namespace

ItemPictures::ItemPictures(Source source) : source_(std::move(source)) {}

std::shared_ptr<const engine::Texture> ItemPictures::Picture(ShopSection section, int item) {
    if (!Render()) return nullptr;
    const int s = static_cast<int>(section);
    if (s < 0 || s >= SHOP_SECTION_COUNT || item < 0 || item >= itemCount_) return nullptr;
    return pictures_[static_cast<std::size_t>(s * itemCount_ + item)];
}

bool ItemPictures::Render() {
    if (tried_) return !pictures_.empty();
    tried_ = true;
    const auto started = std::chrono::steady_clock::now();
    const int count = static_cast<int>(source_.colors.size());
    if (!source_.figure || count == 0) return false;
    std::string error;
    std::unique_ptr<engine::OffscreenRenderer> offscreen =
        engine::OffscreenRenderer::Create(PICTURE_SIZE, PICTURE_SIZE, 4, &error);
    if (!offscreen) {
        engine::Log::Warning(MODULE, "no offscreen renderer, the shop shows colour swatches: " + error);
        return false;
    }

    // A scene of its own: the sun, a camera and one bare figure, nothing of the game around it.
    engine::Scene scene;
    engine::Transform* cameraTransform = nullptr;
    engine::GameObject* figure = nullptr;
    scene.Build([&] {
        engine::GameObject& sun = scene.CreateGameObject("Sun");
        sun.transform().SetEulerAngles({40.0f, -30.0f, 0.0f});
        sun.AddComponent<engine::Light>().intensity = 1.1f;
        engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.fieldOfView = CAMERA_FOV;
        camera.nearClipPlane = 0.05f;
        camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera.backgroundColor = CUT_OUT;
        cameraTransform = &cameraObject.transform();
        figure = &scene.Instantiate(source_.figure, {0.0f, 0.0f, 0.0f},
                                    engine::Transform::FromEuler({0.0f, FIGURE_YAW, 0.0f}));
    });
    scene.GetSystem<engine::RenderSystem>().settings.ambientSky = {0.7f, 0.72f, 0.8f};
    scene.SetScreenSize(PICTURE_SIZE, PICTURE_SIZE);
    ClothingInGame* clothing = figure ? figure->GetComponent<ClothingInGame>() : nullptr;
    if (!clothing) {
        engine::Log::Error(MODULE, "the figure has no garments to show");
        return false;
    }
    clothing->UpdateClothing(nullptr);  // bare
    const OutfitMaterials& m = source_.materials;

    std::vector<std::shared_ptr<engine::Texture>> pictures;
    pictures.reserve(static_cast<std::size_t>(SHOP_SECTION_COUNT * count));
    for (ShopSection section : ALL_SHOP_SECTIONS) {
        const SectionParts parts = PartsOf(section, *clothing, m);
        if (parts.garment) parts.garment->SetActive(true);  // its pieces take their places on the bones
        const Framing frame = parts.garment ? FrameAround(*parts.garment) : WHOLE_FIGURE;
        PlaceCamera(*cameraTransform, frame);
        for (int item = 0; item < count; ++item) {
            const ColorContainer& record = source_.colors[static_cast<std::size_t>(item)];
            if (m.body) m.body->color = parts.garment ? source_.bareBodyColor : record.bodyColor;
            if (parts.garment) {
                ClothColorManager::SetColors(*parts.materials, record);
                parts.garment->SetActive(item != 0);  // item 0 is no garment
            }
            offscreen->Render(scene);
            auto picture = std::make_shared<engine::Texture>(PICTURE_SIZE, PICTURE_SIZE);
            picture->repeat = false;
            picture->SetPixels(Unpremultiplied(offscreen->ReadPixels()));
            pictures.push_back(std::move(picture));
        }
        if (parts.garment) parts.garment->SetActive(false);
    }
    pictures_ = std::move(pictures);
    itemCount_ = count;
    renderSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info(MODULE, std::to_string(pictures_.size()) + " pictures in " +
                                  std::to_string(static_cast<int>(renderSeconds_ * 1000.0)) + " ms");
    return true;
}

}  // namespace huck
