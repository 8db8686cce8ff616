/*
 * Owns a white and a black full-screen cover and starts the fade on either. Both are built hidden,
 * each with a component that holds its colours and duration and runs the fade. The two public
 * calls meet in Show, which switches a hidden cover on or restarts one that is already showing.
 */
#include "game/ui/FlashUI.hpp"

#include <string>

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "game/ui/Flash.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {
namespace {

engine::GameObject& BuildFlash(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                               const glm::vec4& start, const glm::vec4& finish, float seconds) {
    engine::Image& image = UiKit::Cover(scene, name, parent, start);
    // Flash is the component type here. Inside FlashUI the plain name means the method, which is
    // why Show has to write huck::Flash.
    Flash& flash = image.gameObject().AddComponent<Flash>();
    flash.flash = &image;
    flash.startColor = start;
    flash.finishColor = finish;
    flash.flashTimer = seconds;
    image.gameObject().SetActive(false);
    return image.gameObject();
}

}  // namespace

FlashUI::Parts FlashUI::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "Flashes", canvas);
    FlashUI& flashes = host.AddComponent<FlashUI>();
    flashes.flash = &BuildFlash(scene, "Flash", host.transform(), {1.0f, 1.0f, 1.0f, 0.9f},
                                {1.0f, 1.0f, 1.0f, 0.0f}, 0.3f);
    flashes.blackFlash = &BuildFlash(scene, "BlackFlash", host.transform(), {0.0f, 0.0f, 0.0f, 1.0f},
                                     {0.0f, 0.0f, 0.0f, 0.0f}, 0.45f);
    return {&flashes};
}

void FlashUI::Flash() { Show(flash.Get()); }

void FlashUI::BlackFlash() { Show(blackFlash.Get()); }

void FlashUI::Show(engine::GameObject* object) {
    if (!object) return;
    // Switching a hidden cover on already starts its fade through OnEnable, so this branch returns
    // early; going on to Replay would start the fade a second time.
    if (!object->activeSelf()) {
        object->SetActive(true);  // the flash starts its fade when shown
        return;
    }
    // Shown again while fading: the fade starts over.
    if (auto* fade = object->GetComponent<huck::Flash>()) fade->Replay();
}

}  // namespace huck
