/*
 * Gathers a scene into a RenderFrame and hands it to the drawing backend. Renderers, cameras,
 * lights, grounds and texture passes are held as plain pointers, so each must be removed before it
 * is destroyed. RenderNow runs the texture passes, then BuildFrame, then the device. BuildFrame
 * builds waiting static batches, lets the renderers collect through the main camera's context,
 * sorts the world sprites and adds the overlay. DrawSceneInto does the same with another scene's
 * own system, into a texture.
 */
#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Ground.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/StaticBatch.hpp"

namespace engine {
namespace {

// Atomic, so backends created on different threads still get different serials.
std::atomic<std::uint64_t> nextDeviceSerial{1};

}  // namespace

RenderDevice::RenderDevice() : serial_(nextDeviceSerial++) {}
// The defaults suit a backend without texture targets: it reports that nothing was drawn and has
// no pixels to give.
bool RenderDevice::RenderInto(const RenderFrame&, const std::shared_ptr<const Texture>&) { return false; }
bool RenderDevice::Holds(const Texture&) const { return false; }
std::vector<std::uint8_t> RenderDevice::ReadTarget(const Texture&) { return {}; }

void RenderContext::SetView(const glm::mat4& viewProjection, const glm::mat4& projection, float heightPixels,
                            float near) {
    // Planes of the clip volume -w <= x, y, z <= w, read off the rows of the matrix.
    const glm::mat4 m = glm::transpose(viewProjection);
    // After the transpose m[i] is a row, and inside is positive: x >= -w becomes row 3 + row 0
    // dotted with the point >= 0. The order is left, right, bottom, top, near, far.
    frustum = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : frustum) {
        const float length = glm::length(glm::vec3(p));
        // With a unit normal the plane gives a true distance, which can be compared with a
        // sphere's radius. A zero normal is left alone to avoid dividing by it.
        if (length > 0.0f) p /= length;
    }
    // Pixels covered by one unit at depth 1: a 90 degree vertical view has a projection term of 1,
    // so 1080 pixels give 540.
    focalPixels = projection[1][1] * heightPixels * 0.5f;
    nearPlane = near;
}

void Renderer::OnEnable() {
    scene().GetSystem<RenderSystem>().Add(*this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    OnRendererDisable();
    // With no render system there is no list to leave, so a null result is accepted here.
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->Remove(*this);
}

void RenderSystem::Add(Renderer& renderer) {
    // A negative index means not listed, which makes adding twice harmless.
    if (renderer.listIndex_ >= 0) return;
    renderer.listIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    if (renderer.listIndex_ < 0) return;
    const auto i = static_cast<std::size_t>(renderer.listIndex_);
    // The last entry fills the gap, so removal takes constant time but changes the order: taking B
    // from A, B, C, D leaves A, D, C. The moved entry's index must follow it.
    renderers_[i] = renderers_.back();
    renderers_[i]->listIndex_ = static_cast<int>(i);
    renderers_.pop_back();
    // Must come last: when the renderer is itself the last entry, the lines above have just
    // written its old index back.
    renderer.listIndex_ = -1;
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::Add(Light& light) {
    if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}

void RenderSystem::Remove(Light& light) { std::erase(lights_, &light); }

void RenderSystem::Add(Ground& ground) {
    if (std::find(grounds_.begin(), grounds_.end(), &ground) == grounds_.end()) grounds_.push_back(&ground);
}

void RenderSystem::Remove(Ground& ground) { std::erase(grounds_, &ground); }

void RenderSystem::QueueBuild(StaticBatch& batch) {
    // Headless runs never build a frame: keep the queue from filling up with batches long gone.
    std::erase_if(pendingBatches_, [](const Ref<StaticBatch>& b) { return !b; });
    pendingBatches_.emplace_back(batch);
}

// The greatest depth wins and a tie goes to the camera added first. Null when there are no
// cameras, and then BuildFrame leaves the 3D scene out.
Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_)
        if (!best || c->depth > best->depth) best = c;
    return best;
}

void RenderSystem::OnRender() {
    if (device_) RenderNow(Textures::Share);
}

bool RenderSystem::RenderNow(Textures textures) {
    if (!device_) return false;
    // A pass may leave (or add another) while it draws: walk a copy of the few there are.
    if (!texturePasses_.empty()) {
        passScratch_ = texturePasses_;
        // The second lookup skips a pass that an earlier one removed, whose pointer may no longer
        // be valid. A pass added meanwhile waits for the next RenderNow.
        for (TexturePass* pass : passScratch_)
            if (std::find(texturePasses_.begin(), texturePasses_.end(), pass) != texturePasses_.end())
                pass->DrawTextures(*this, textures == Textures::All);
    }
    // Built after the passes, so the frame can show the pictures they have just drawn.
    BuildFrame(frame_, device_->TargetSize());
    device_->Render(frame_);
    ++framesDrawn_;
    return true;
}

void RenderSystem::AddTexturePass(TexturePass& pass) {
    if (std::find(texturePasses_.begin(), texturePasses_.end(), &pass) == texturePasses_.end())
        texturePasses_.push_back(&pass);
}

void RenderSystem::RemoveTexturePass(TexturePass& pass) { std::erase(texturePasses_, &pass); }

bool RenderSystem::DrawSceneInto(Scene& stage, const std::shared_ptr<const Texture>& target) {
    return device_ && DrawSceneInto(*device_, stage, target);
}

bool RenderSystem::DrawSceneInto(RenderDevice& device, Scene& stage, const std::shared_ptr<const Texture>& target) {
    if (!target || !target->isTarget()) return false;
    // The stage's own frame store, kept from one drawing to the next.
    RenderSystem& other = stage.GetSystem<RenderSystem>();
    // The stage's own settings, camera and renderers are used, and its screen size becomes the
    // target's.
    other.BuildFrame(other.frame_, {target->width(), target->height()});
    return device.RenderInto(other.frame_, target);
}

void RenderSystem::BuildFrame(RenderFrame& frame, glm::ivec2 size) {
    // Empties the lists but keeps their storage. The view, sky and fog keep old values, so they
    // count only when hasCamera is set again below.
    frame.Clear();
    frame.width = std::max(1, size.x);
    frame.height = std::max(1, size.y);
    frame.font = Font::Of(scene());
    frame.pictures = &pictures_;
    // Set before the camera is asked for its projection and before the overlay is added, so both
    // can go by this frame's size.
    scene().SetScreenSize(frame.width, frame.height);

    // Built before the renderers collect: one that a batch has taken over skips its own draw from
    // this frame on. An inactive batch leaves the queue unbuilt and must be queued again.
    for (const Ref<StaticBatch>& batch : pendingBatches_)
        if (StaticBatch* b = batch.Get(); b && b->isActiveAndEnabled()) b->Build();
    pendingBatches_.clear();

    if (Camera* cam = MainCamera()) {
        const Transform& ct = cam->transform();
        frame.hasCamera = true;
        frame.view = cam->worldToCameraMatrix();
        frame.projection = cam->projectionMatrix();
        frame.cameraPosition = ct.position();
        frame.clearToSky = cam->clearFlags == Camera::ClearFlags::Skybox && settings.skybox;
        frame.clearColor = cam->backgroundColor;
        if (settings.skybox) {
            frame.sky.top = settings.skybox->topColor;
            frame.sky.bottom = settings.skybox->bottomColor;
        }
        frame.fog = settings.fog;
        frame.ground = grounds_.empty() ? GroundCover{} : grounds_.front()->Cover();
        frame.light.ambientSky = settings.ambientSky;
        frame.light.ambientGround = settings.ambientGround;
        if (const Light* light = MainLight()) {
            frame.light.direction = light->transform().forward();
            frame.light.color = glm::vec3(light->color) * light->intensity;
        }

        RenderContext context(frame, settings);
        context.cameraPosition = frame.cameraPosition;
        context.cameraRight = ct.right();
        context.cameraUp = ct.up();
        context.cameraForward = ct.forward();
        context.time = scene().time().time;
        context.SetView(frame.projection * frame.view, frame.projection, static_cast<float>(frame.height),
                        std::max(cam->nearClipPlane, 1e-4f));
        // The sprite list is lent to the context and taken back after sorting, so its storage is
        // reused from frame to frame.
        context.sprites = std::move(spriteScratch_);
        context.sprites.clear();
        for (const Renderer* r : renderers_) r->Collect(context);

        // The backend orders the meshes; world sprites go far to near, each item's quads in their order.
        std::sort(context.sprites.begin(), context.sprites.end(),
                  [](const RenderContext::SortedSprite& a, const RenderContext::SortedSprite& b) {
                      // std::sort may reorder equals, so `order` settles ties: depths 5, 9, 5 with
                      // orders 0, 1, 2 come out as 1, 0, 2.
                      return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
                  });
        frame.worldSprites.reserve(context.sprites.size());
        for (const auto& s : context.sprites) frame.worldSprites.push_back(s.quad);
        spriteScratch_ = std::move(context.sprites);
    }
    // Outside the camera branch, so the overlay is drawn even when the scene has no camera.
    if (overlay_) overlay_->AppendOverlay(frame);
}

}  // namespace engine
