/*
 * Adds the light to the scene's RenderSystem on enable and, if one is found, removes it on
 * disable.
 */
#include "engine/render/Light.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {

void Light::OnEnable() { scene().GetSystem<RenderSystem>().Add(*this); }

void Light::OnDisable() {
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->Remove(*this);
}

}  // namespace engine
