/*
 * Stores colours and textures by name, with "_Color" kept solely in the public member, so direct
 * writes and named access always agree.
 */
#include "engine/render/Material.hpp"

namespace engine {

void Material::SetColor(const std::string& name, const glm::vec4& value) {
    if (name == "_Color") {
        color = value;
        return;
    }
    colors_[name] = value;
}

glm::vec4 Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color;
    auto it = colors_.find(name);
    // White leaves a product unchanged, so an unset tint has no effect.
    return it != colors_.end() ? it->second : glm::vec4(1.0f);
}

bool Material::HasColor(const std::string& name) const {
    return name == "_Color" || colors_.count(name) != 0;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
    // Copied before the move below, so mainTexture() and GetTexture("_MainTex") return the same
    // texture.
    if (name == "_MainTex") mainTexture_ = texture;
    textures_[name] = std::move(texture);
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

}  // namespace engine
