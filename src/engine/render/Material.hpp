#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderFrame.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// A look shared by any number of renderers, held by shared_ptr: changing it repaints every renderer
// that uses it. Named properties follow the usual shader names: "_Color" is the main colour,
// "_TintColor" tints lines, trails and particles, "_MainTex" is the main texture.
class Material {
public:
    Material() = default;
    explicit Material(const glm::vec4& mainColor) : color(mainColor) {}
    static std::shared_ptr<Material> Create(const glm::vec4& mainColor = glm::vec4(1.0f)) {
        return std::make_shared<Material>(mainColor);
    }

    glm::vec4 color{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    BlendMode blend = BlendMode::Opaque;  // meshes; lines and trails always blend
    bool unlit = false;                   // meshes drawn in their flat colour, without light

    void SetColor(const std::string& name, const glm::vec4& value);
    // White for a name never set.
    glm::vec4 GetColor(const std::string& name) const;
    bool HasColor(const std::string& name) const;

    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(const std::string& name) const;
    const std::shared_ptr<const Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }

    // (scale.x, scale.y, offset.x, offset.y) for the shaders.
    glm::vec4 uvScaleOffset() const { return {mainTextureScale, mainTextureOffset}; }

private:
    std::unordered_map<std::string, glm::vec4> colors_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::shared_ptr<const Texture> mainTexture_;  // "_MainTex", read by every draw
};

// The background gradient. The scene's sky is RenderSettings::skybox; swapping the pointer swaps the sky.
struct SkyMaterial {
    glm::vec4 topColor{0.45f, 0.72f, 0.98f, 1.0f};
    glm::vec4 bottomColor{0.86f, 0.94f, 1.0f, 1.0f};
    static std::shared_ptr<SkyMaterial> Create(const glm::vec4& top, const glm::vec4& bottom) {
        auto s = std::make_shared<SkyMaterial>();
        s->topColor = top;
        s->bottomColor = bottom;
        return s;
    }
};

// Scene-wide look, held by the scene's RenderSystem.
struct RenderSettings {
    std::shared_ptr<SkyMaterial> skybox = std::make_shared<SkyMaterial>();
    glm::vec3 ambientSky{0.62f, 0.66f, 0.76f};
    glm::vec3 ambientGround{0.5f, 0.47f, 0.45f};
    FogData fog;
    float shadowPlaneY = 0.0f;      // height of the ground that blob shadows lie on
    float shadowStrength = 0.32f;   // opacity of a blob shadow at the ground
    float shadowFadeHeight = 6.0f;  // a caster this high above the ground casts no shadow
};

}  // namespace engine
