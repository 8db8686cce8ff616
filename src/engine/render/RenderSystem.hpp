#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/SceneSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/render/RenderFrame.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class Camera;
class Light;
class StaticBatch;

// Something that draws over the 3D scene in pixels (the UI). Drawn after the scene, in one pass.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual void AppendOverlay(RenderFrame& frame) = 0;
};

// The render step of the frame: gathers the main camera's view, the light, the sky and every renderer
// on its list (enabled, on an active object) that the view can see, then the overlay, and hands the
// frame to the drawing backend. With no backend set (headless runs) it does nothing at all.
// Renderers, cameras and lights join its lists when they are enabled and leave when disabled, so a
// frame never searches the scene.
class RenderSystem final : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene) : SceneSystem(scene) {}

    RenderSettings settings;

    void SetDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* device() const { return device_; }
    // The UI system sets itself here; there is one overlay per scene.
    void SetOverlay(OverlayPass* overlay) { overlay_ = overlay; }

    void OnRender() override;
    // Draws one frame into the device now (screenshots and tests); false without a device.
    bool RenderNow();
    // Fills `frame` for a target of `size` pixels; the scene's screen size follows the target.
    void BuildFrame(RenderFrame& frame, glm::ivec2 size);
    const RenderFrame& lastFrame() const { return frame_; }
    // The pictures the layers above registered for this scene's sprites.
    PictureLibrary& pictures() { return pictures_; }
    const PictureLibrary& pictures() const { return pictures_; }
    int framesDrawn() const { return framesDrawn_; }

    // The camera that draws: the enabled one on an active object with the highest depth (the first
    // enabled among equals); null when none.
    Camera* MainCamera() const;
    // The first enabled light on an active object; null when none.
    Light* MainLight() const { return lights_.empty() ? nullptr : lights_.front(); }
    std::size_t rendererCount() const { return renderers_.size(); }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    // The batch merges before the next frame is collected.
    void QueueBuild(StaticBatch& batch);

private:
    RenderDevice* device_ = nullptr;
    OverlayPass* overlay_ = nullptr;
    RenderFrame frame_;
    PictureLibrary pictures_;
    int framesDrawn_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;  // in the order they were enabled
    std::vector<Light*> lights_;
    std::vector<RenderContext::SortedSprite> spriteScratch_;
    std::vector<Ref<StaticBatch>> pendingBatches_;
};

}  // namespace engine
