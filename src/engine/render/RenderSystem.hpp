#pragma once
#include <glm/glm.hpp>

#include "engine/core/SceneSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {

// Something that draws over the 3D scene in pixels (the UI). Drawn after the scene, in one pass.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual void AppendOverlay(RenderFrame& frame) = 0;
};

// The render step of the frame: gathers the main camera's view, the light, the sky and every enabled
// renderer on an active object, then the overlay, and hands the frame to the drawing backend. With no
// backend set (headless runs) it does nothing at all.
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

private:
    RenderDevice* device_ = nullptr;
    OverlayPass* overlay_ = nullptr;
    RenderFrame frame_;
    PictureLibrary pictures_;
    int framesDrawn_ = 0;
};

}  // namespace engine
