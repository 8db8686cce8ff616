#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Font.hpp"
#include "engine/render/GroundCover.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class PictureLibrary;

// Shapes the sprite pass draws procedurally, by signed distance in the fragment shader. The same
// pass draws UI images and text, particles, world text and blob shadows. The layers above add
// pictures of their own (PictureLibrary): shapes from PictureLibrary::FIRST_SHAPE on.
enum class SpriteShape : std::int32_t {
    Rect = 0,
    RoundedRect = 1,
    Circle = 2,
    Ring = 3,
    Glyph = 4,  // a character from the font atlas
    Glow = 5,   // soft radial falloff
    Flame = 6,
    Hand = 7,  // a pointing hand
    Gear = 9,
    Check = 11,
    Star = 12,
    Cross = 13,
    Triangle = 14,  // pointing right (a play arrow)
    Lock = 15,
    Picture = 18,  // a texture of its own (SpriteQuad::picture), drawn in its colour
};

enum class FillMethod : std::int32_t { None = 0, Horizontal, Vertical, Radial360 };

// One quad of the sprite pass. Corners are bottom-left, bottom-right, top-right, top-left in the
// pass's space (pixels for the UI, world units for the 3D sprites).
struct SpriteQuad {
    glm::vec3 corners[4];
    glm::vec4 colors[4];    // per corner, for gradients
    glm::vec2 uvMin{0.0f};  // at the bottom-left corner (glyphs: atlas coordinates)
    glm::vec2 uvMax{1.0f};  // at the top-right corner
    glm::vec2 size{1.0f};   // the shape's size in its own units, for distances
    SpriteShape shape = SpriteShape::Rect;
    float param = 0.0f;     // corner radius, ring thickness or glyph units per atlas pixel
    float grow = 0.0f;      // pushes the outline outward (outlines)
    float softness = 0.0f;  // blur width in shape units (soft shadows, glows)
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    std::int32_t fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top;
                                  // Radial360: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool additive = false;
    std::shared_ptr<const Texture> picture;  // Picture: what it shows, straight alpha, clamped
    // Layers under the shape, drawn by the same quad (see SpriteLayers.hpp): an outline band
    // `outlineWidth` wide around it and a soft drop shadow of the outlined shape. Only the basic
    // shapes (rectangles, circles and rings, filled along x or y or whole) carry them, in quads grown
    // to hold them.
    glm::vec4 outlineColor{0.0f};
    float outlineWidth = 0.0f;
    glm::vec4 shadowColor{0.0f};
    glm::vec2 shadowOffset{0.0f};
    float shadowSoftness = 0.0f;

    bool HasLayers() const { return shadowColor.a > 0.0f || (outlineWidth > 0.0f && outlineColor.a > 0.0f); }
};

enum class BlendMode : std::int32_t { Opaque = 0, Alpha, Additive };

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> texture;  // null: plain colour
    glm::vec4 uvScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    BlendMode blend = BlendMode::Opaque;
    bool unlit = false;
    float sortDepth = 0.0f;  // distance along the view, for transparent ordering
    // Among opaque meshes, lower first (drawing what covers others first spares the shading of what
    // it hides); 0 for meshes that stand on the ground, above the static surfaces.
    int drawOrder = 0;
};

struct StripVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// A camera-facing ribbon (line or trail) already expanded to a triangle strip.
struct StripDraw {
    std::vector<StripVertex> vertices;
    std::shared_ptr<const Texture> texture;
    glm::vec4 uvScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    glm::vec4 tint{1.0f};
    BlendMode blend = BlendMode::Alpha;
};

struct SkyData {
    glm::vec4 top{0.45f, 0.72f, 0.98f, 1.0f};
    glm::vec4 bottom{0.86f, 0.94f, 1.0f, 1.0f};
};

struct LightData {
    glm::vec3 direction{0.3f, -0.8f, 0.5f};  // the way the light travels
    glm::vec3 color{1.0f};
    glm::vec3 ambientSky{0.55f, 0.6f, 0.7f};
    glm::vec3 ambientGround{0.35f, 0.33f, 0.3f};
};

struct FogData {
    bool enabled = false;
    glm::vec3 color{0.86f, 0.94f, 1.0f};
    float start = 40.0f;
    float end = 160.0f;
};

// Everything one frame draws, gathered by the render system: the 3D scene (if a camera is on),
// then the UI in pixels with the origin at the bottom-left.
struct RenderFrame {
    int width = 1;
    int height = 1;
    bool hasCamera = false;
    bool clearToSky = true;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    SkyData sky;
    LightData light;
    FogData fog;
    GroundCover ground;
    std::vector<MeshDraw> meshes;     // in any order: the backend sorts them
    std::vector<SpriteQuad> shadows;  // flat on the ground
    std::vector<StripDraw> strips;
    std::vector<SpriteQuad> worldSprites;  // far to near
    std::vector<SpriteQuad> ui;            // in drawing order
    std::shared_ptr<const Font> font;      // atlas for glyph quads
    const PictureLibrary* pictures = nullptr;  // the registered pictures' shapes; none when null

    void Clear();
};

inline void RenderFrame::Clear() {
    hasCamera = false;
    meshes.clear();
    shadows.clear();
    strips.clear();
    worldSprites.clear();
    ui.clear();
}

// A drawing backend. Components never see it; the render system hands it a frame.
class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    // Pixel size of what the next frame draws into.
    virtual glm::ivec2 TargetSize() const = 0;
    virtual void Render(const RenderFrame& frame) = 0;

    // Draws `frame` (sized as `target`) into a texture target (Texture::Target) with the same
    // context, shaders and caches as Render, and leaves whatever Render draws into as it was; a
    // frame it then renders shows the target's picture. False when this backend cannot.
    virtual bool RenderInto(const RenderFrame& frame, const std::shared_ptr<const Texture>& target);
    // True once this backend has drawn `target` (a new backend holds no target's picture).
    virtual bool Holds(const Texture& target) const;
    // The drawn target as RGBA8, bottom row first, premultiplied; empty when not drawn here. It waits
    // for the GPU: tests and tools only.
    virtual std::vector<std::uint8_t> ReadTarget(const Texture& target);

    // Unique to this backend for the process's life, so a pass can tell a new backend from the old.
    std::uint64_t Serial() const { return serial_; }

private:
    std::uint64_t serial_;
};

}  // namespace engine
