/*
 * Renders shop item pictures on demand by dressing one figure in a private scene and drawing it
 * into a texture per slot. Request marks a slot and queues its callback; at each drawn frame
 * DrawTextures leads to DrawWaiting, which picks slots in order of urgency, and DrawOne dresses,
 * paints, renders and delivers. The stage is built at the first draw and reused, so DrawOne must
 * set whatever an earlier picture may have changed. waiting_ equals the number of slots marked
 * wanted: Want raises it and DrawOne lowers it. Once failed_ is set, no more pictures are drawn.
 */
#include "game/shop/ItemPictures.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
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
    // The bounds start inside out, so the first shape sets both corners. With no shapes they stay
    // that way, and the lo.x > hi.x test below returns the default unit sphere.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Transform& t = r->transform();
        const bool tall =
            r->primitive == engine::PrimitiveType::Capsule || r->primitive == engine::PrimitiveType::Cylinder;
        // Capsules and cylinders are taken as 2 units tall before scaling, other shapes as 1, so
        // half the height is 1.0 or 0.5.
        const glm::vec3 half =
            glm::abs(t.lossyScale()) * (tall ? glm::vec3(0.5f, 1.0f, 0.5f) : glm::vec3(0.5f));
        // For an unscaled cube or sphere, half has length 0.87 and the reach is 0.65, between the
        // sphere's 0.5 and the cube corner's 0.87.
        const float reach = glm::length(half) * 0.75f;  // between the box's and the round shape's reach
        lo = glm::min(lo, t.position() - reach);
        hi = glm::max(hi, t.position() + reach);
    }
    if (lo.x > hi.x) return {};
    return {(lo + hi) * 0.5f, std::max(MIN_FRAME_RADIUS, glm::length(hi - lo) * 0.5f)};
}

// The camera in front of the figure (which faces the camera's way back), fitting `frame`.
void PlaceCamera(engine::Transform& camera, const Framing& frame) {
    // At this distance half the view height equals the radius plus its margin. The whole figure
    // gives 1.12 * 1.12 / tan(15 degrees), about 4.68 units.
    const float distance = frame.radius * FRAME_MARGIN / std::tan(glm::radians(CAMERA_FOV * 0.5f));
    const float pitch = glm::radians(CAMERA_PITCH);
    camera.SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
    // The vector is the view direction tilted down by the pitch, so subtracting it moves the
    // camera back along z and up: about 4.64 back and 0.65 up for the whole figure.
    camera.SetPosition(frame.centre - glm::vec3(0.0f, -std::sin(pitch), std::cos(pitch)) * distance);
}

// The garment object and material list of each section; the body section has neither.
struct SectionParts {
    engine::GameObject* garment = nullptr;
    const OutfitMaterials::List* materials = nullptr;
};

// The returned pointers are borrowed from `clothing` and `m`, so both must outlive the result. A
// null garment marks a picture of the whole figure.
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

}  // namespace

// The figure's own scene: the sun, a camera and one bare figure, nothing of the game around it.
struct ItemPictures::Stage {
    engine::Scene scene;
    // Both pointers lead to objects owned by `scene` and are valid only as long as it lives.
    engine::Transform* camera = nullptr;
    ClothingInGame* clothing = nullptr;
    Framing frames[SHOP_SECTION_COUNT];
};

ItemPictures::ItemPictures() = default;
ItemPictures::ItemPictures(Source source) : source_(std::move(source)) {
    // Without a figure slots_ stays empty, so itemCount() is 0 and each index is out of range. The
    // test reads source_, because the parameter has already been moved from.
    if (source_.figure) slots_.resize(static_cast<std::size_t>(SHOP_SECTION_COUNT) * source_.colors.size());
}
ItemPictures::~ItemPictures() = default;

int ItemPictures::itemCount() const { return static_cast<int>(slots_.size()) / SHOP_SECTION_COUNT; }

int ItemPictures::IndexOf(ShopSection section, int item) const {
    const int s = static_cast<int>(section);
    // The item needs its own range test: with 9 items per section, item 9 of section 1 would
    // otherwise land on item 0 of section 2. Section 2, item 4 gives index 22, which DrawOne
    // splits again by 22 / 9 and 22 % 9.
    if (s < 0 || s >= SHOP_SECTION_COUNT || item < 0 || item >= itemCount()) return -1;
    return s * itemCount() + item;
}

std::shared_ptr<const engine::Texture> ItemPictures::Picture(ShopSection section, int item) const {
    const int index = IndexOf(section, item);
    if (index < 0) return nullptr;
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    // The texture exists from the first request on, so the drawn flag, not a null test, tells
    // whether it holds a picture.
    return slot.drawn ? slot.texture : nullptr;
}

void ItemPictures::Want(Slot& slot) {
    if (!slot.texture) {
        slot.texture = engine::Texture::Target(PICTURE_SIZE, PICTURE_SIZE, 4);
        slot.texture->repeat = false;
    }
    // A slot is counted once however often it is asked for, which keeps waiting_ in step with the
    // wanted flags.
    if (slot.wanted || slot.drawn) return;
    slot.wanted = true;
    ++waiting_;
}

void ItemPictures::Request(ShopSection section, int item, Deliver deliver, bool now) {
    const int index = IndexOf(section, item);
    if (index < 0 || failed_) return;
    Slot* slot = &slots_[static_cast<std::size_t>(index)];
    if (slot->drawn) {
        if (deliver) deliver(slot->texture);
        return;
    }
    Want(*slot);
    // Urgency is only ever raised here, so a later ordinary request cannot put a picture back in
    // the queue. It is cleared once the picture is drawn.
    slot->urgent = slot->urgent || now;
    if (deliver) slot->waiting.push_back(std::move(deliver));
}

bool ItemPictures::EnsureStage() {
    if (stage_) return true;
    // The stage is built in a local and moved to stage_ only when complete, so a failed build
    // leaves stage_ null.
    auto stage = std::make_unique<Stage>();
    engine::Scene& scene = stage->scene;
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
        stage->camera = &cameraObject.transform();
        figure = &scene.Instantiate(source_.figure, {0.0f, 0.0f, 0.0f},
                                    engine::Transform::FromEuler({0.0f, FIGURE_YAW, 0.0f}));
    });
    scene.GetSystem<engine::RenderSystem>().settings.ambientSky = {0.7f, 0.72f, 0.8f};
    stage->clothing = figure ? figure->GetComponent<ClothingInGame>() : nullptr;
    if (!stage->clothing) {
        engine::Log::Error(MODULE, "the figure has no garments to show; the shop shows colour swatches");
        return false;
    }
    stage->clothing->UpdateClothing(nullptr);  // bare
    // Each garment is framed where its pieces sit once shown on the bones.
    for (ShopSection section : ALL_SHOP_SECTIONS) {
        const SectionParts parts = PartsOf(section, *stage->clothing, source_.materials);
        Framing& frame = stage->frames[static_cast<int>(section)];
        // This framing stays for the body section and for a garment the figure does not have.
        frame = WHOLE_FIGURE;
        if (!parts.garment) continue;
        parts.garment->SetActive(true);
        frame = FrameAround(*parts.garment);
        parts.garment->SetActive(false);
    }
    stage_ = std::move(stage);
    return true;
}

bool ItemPictures::DrawOne(engine::RenderDevice& device, int index) {
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    const auto section = static_cast<ShopSection>(index / itemCount());
    const int item = index % itemCount();
    ClothingInGame& clothing = *stage_->clothing;
    const OutfitMaterials& m = source_.materials;
    const SectionParts parts = PartsOf(section, clothing, m);
    // The picture drawn before may have left its garment on, so the others are hidden first.
    for (ShopSection other : ALL_SHOP_SECTIONS)
        if (const SectionParts o = PartsOf(other, clothing, m); o.garment && o.garment != parts.garment)
            o.garment->SetActive(false);
    PlaceCamera(*stage_->camera, stage_->frames[static_cast<int>(section)]);
    const ColorContainer& record = source_.colors[static_cast<std::size_t>(item)];
    // The body material is shared by all pictures and has to be set each time, or a garment
    // picture would keep the last body colour.
    if (m.body) m.body->color = parts.garment ? source_.bareBodyColor : record.bodyColor;
    if (parts.garment) {
        ClothColorManager::SetColors(*parts.materials, record);
        parts.garment->SetActive(item != 0);  // item 0 is no garment
    }
    // A failed draw returns before any bookkeeping, so the slot stays wanted and keeps its
    // callbacks.
    if (!engine::RenderSystem::DrawSceneInto(device, stage_->scene, slot.texture)) return false;
    // The flags change before the callbacks run, so a callback that requests this same picture
    // gets it at once instead of queueing again.
    slot.drawn = true;
    slot.wanted = false;
    slot.urgent = false;
    --waiting_;
    ++drawn_;
    // Whoever asked may ask again from its call: the list is taken out first.
    std::vector<Deliver> waiting = std::move(slot.waiting);
    slot.waiting.clear();
    for (const Deliver& deliver : waiting) deliver(slot.texture);
    return true;
}

void ItemPictures::DrawWaiting(engine::RenderDevice& device, bool everything) {
    // Pictures a backend drew before are not this one's: draw them again for it.
    if (device.Serial() != deviceSerial_) {
        deviceSerial_ = device.Serial();
        drawn_ = 0;
        for (Slot& slot : slots_)
            if (slot.drawn) {
                // The flag must be cleared before Want, which ignores drawn slots. The texture
                // object is kept, so whoever holds it sees the new drawing without another
                // delivery.
                slot.drawn = false;
                Want(slot);
            }
    }
    if (waiting_ == 0 || failed_) return;
    if (!EnsureStage()) {
        failed_ = true;
        return;
    }
    // The clock starts after EnsureStage, so building the stage does not use up the frame's
    // budget.
    const auto started = std::chrono::steady_clock::now();
    auto spent = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    const int count = itemCount();
    const int preferred = static_cast<int>(preferred_) * count;
    int shared = 0;  // pictures drawn from this frame's share
    int drawnNow = 0;
    // Those asked for at once, then the preferred section's, then the others in section order.
    for (int pass = 0; pass < 3 && waiting_ > 0; ++pass) {
        for (int k = 0; k < static_cast<int>(slots_.size()) && waiting_ > 0; ++k) {
            // With 9 items and section 2 preferred, the second pass visits indices 18 to 26 and
            // then stops. The last pass scans all slots again, and those already drawn are skipped
            // because they are no longer wanted.
            const int index = pass == 1 ? preferred + k % count : k;
            if (pass == 1 && k >= count) break;
            const Slot& slot = slots_[static_cast<std::size_t>(index)];
            if (!slot.wanted || (pass == 0 && !slot.urgent)) continue;
            // The limits are tested before a picture starts, so the last one may overrun the time.
            // Urgent pictures do not count in `shared`, but the time they took does count in
            // spent().
            if (pass > 0 && !everything && (shared >= picturesPerFrame || spent() >= frameBudgetSeconds)) {
                // The break leaves only the inner loop; a pass number past the last one ends the
                // outer loop too.
                pass = 3;
                break;
            }
            if (!DrawOne(device, index)) {
                engine::Log::Warning(MODULE, "the renderer draws no texture targets; the shop shows colour swatches");
                failed_ = true;
                return;
            }
            ++drawnNow;
            if (pass > 0) ++shared;
        }
    }
    // Frames that drew nothing stay out of the statistics.
    if (drawnNow == 0) return;
    ++framesDrawing_;
    mostInOneFrame_ = std::max(mostInOneFrame_, drawnNow);
    renderSeconds_ += spent();
}

void ItemPictures::DrawTextures(engine::RenderSystem& render, bool everything) {
    // With no device the requests simply stay queued.
    if (engine::RenderDevice* device = render.device()) DrawWaiting(*device, everything);
}

bool ItemPictures::DrawAll(engine::RenderDevice& device) {
    if (slots_.empty()) return false;
    // Slots already drawn are passed over here; DrawWaiting queues them again if `device` is not
    // the one that drew them.
    for (Slot& slot : slots_) Want(slot);
    DrawWaiting(device, true);
    if (waiting_ == 0)
        engine::Log::Info(MODULE, std::to_string(drawn_) + " pictures in " +
                                      std::to_string(static_cast<int>(renderSeconds_ * 1000.0)) + " ms");
    return waiting_ == 0 && !failed_;
}

}  // namespace huck
