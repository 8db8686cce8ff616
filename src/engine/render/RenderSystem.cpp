#include "engine/render/RenderSystem.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {
namespace {

void CollectTree(const GameObject& object, RenderContext& context) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (const auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->enabled()) r->Collect(context);
    }
    for (const Transform* child : object.transform().children()) CollectTree(child->gameObject(), context);
}

}  // namespace

void RenderSystem::OnRender() {
    if (device_) RenderNow();
}

bool RenderSystem::RenderNow() {
    if (!device_) return false;
    BuildFrame(frame_, device_->TargetSize());
    device_->Render(frame_);
    ++framesDrawn_;
    return true;
}

void RenderSystem::BuildFrame(RenderFrame& frame, glm::ivec2 size) {
    frame.Clear();
    frame.width = std::max(1, size.x);
    frame.height = std::max(1, size.y);
    frame.font = Font::Of(scene());
    frame.pictures = &pictures_;
    scene().SetScreenSize(frame.width, frame.height);

    if (Camera* cam = Camera::Main(scene())) {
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
        frame.light.ambientSky = settings.ambientSky;
        frame.light.ambientGround = settings.ambientGround;
        for (Light* light : scene().FindObjectsOfType<Light>()) {
            if (!light->isActiveAndEnabled()) continue;
            frame.light.direction = light->transform().forward();
            frame.light.color = glm::vec3(light->color) * light->intensity;
            break;
        }

        RenderContext context{frame, settings, {}, {}, {}, {}, 0.0, {}};
        context.cameraPosition = frame.cameraPosition;
        context.cameraRight = ct.right();
        context.cameraUp = ct.up();
        context.cameraForward = ct.forward();
        context.time = scene().time().time;
        for (const GameObject* root : scene().roots()) CollectTree(*root, context);

        // Opaque meshes keep their order; blended ones follow far to near.
        std::stable_partition(frame.meshes.begin(), frame.meshes.end(),
                              [](const MeshDraw& d) { return d.blend == BlendMode::Opaque; });
        auto firstBlended = std::find_if(frame.meshes.begin(), frame.meshes.end(),
                                         [](const MeshDraw& d) { return d.blend != BlendMode::Opaque; });
        std::stable_sort(firstBlended, frame.meshes.end(),
                         [](const MeshDraw& a, const MeshDraw& b) { return a.sortDepth > b.sortDepth; });
        std::stable_sort(context.sprites.begin(), context.sprites.end(),
                         [](const RenderContext::SortedSprite& a, const RenderContext::SortedSprite& b) {
                             return a.depth > b.depth;
                         });
        frame.worldSprites.reserve(context.sprites.size());
        for (const auto& s : context.sprites) frame.worldSprites.push_back(s.quad);
    }
    if (overlay_) overlay_->AppendOverlay(frame);
}

}  // namespace engine
