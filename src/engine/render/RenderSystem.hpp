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
class Ground;
class Light;
class RenderSystem;
class StaticBatch;

// Something that draws over the 3D scene in pixels (the UI). Drawn after the scene, in one pass.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual void AppendOverlay(RenderFrame& frame) = 0;
};

// Draws scenes of its own (a stage: its camera, light and renderers) into texture targets that the
// frame then shows (Texture::Target). The render system calls each pass at the start of every frame it
// draws, before it gathers the frame, so a picture drawn there is seen in that very frame; a scene
// that draws no frame (headless runs) never calls a pass, and nothing is drawn.
class TexturePass {
public:
    virtual ~TexturePass() = default;
    // `everything`: draw all that is still to draw now (a screenshot's single frame), not only this
    // frame's share.
    virtual void DrawTextures(RenderSystem& render, bool everything) = 0;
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
    // Draws one frame into the device now (screenshots and tests); false without a device. The texture
    // passes draw all they still have to (`Textures::All`) or this frame's share.
    enum class Textures { Share, All };
    bool RenderNow(Textures textures = Textures::All);

    // Passes register while they have something to show (a pass outlives its registration).
    void AddTexturePass(TexturePass& pass);
    void RemoveTexturePass(TexturePass& pass);
    // Draws `stage`'s own frame (its main camera, light and renderers; the stage's render system needs
    // no device) into `target` with this system's device, in the context the frame is drawn in. False
    // without a device or when the device cannot draw into textures.
    bool DrawSceneInto(Scene& stage, const std::shared_ptr<const Texture>& target);
    // The same with a device of the caller's (tools and tests that draw targets without a scene of their own).
    static bool DrawSceneInto(RenderDevice& device, Scene& stage, const std::shared_ptr<const Texture>& target);
    // True when this system's device has drawn `target`.
    bool Holds(const Texture& target) const { return device_ && device_->Holds(target); }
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
    void Add(Ground& ground);
    void Remove(Ground& ground);
    // The batch merges before the next frame is collected.
    void QueueBuild(StaticBatch& batch);

private:
    RenderDevice* device_ = nullptr;
    OverlayPass* overlay_ = nullptr;
    std::vector<TexturePass*> texturePasses_;
    std::vector<TexturePass*> passScratch_;
    RenderFrame frame_;
    PictureLibrary pictures_;
    int framesDrawn_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;  // in the order they were enabled
    std::vector<Light*> lights_;
    std::vector<Ground*> grounds_;
    std::vector<RenderContext::SortedSprite> spriteScratch_;
    std::vector<Ref<StaticBatch>> pendingBatches_;
};

}  // namespace engine
