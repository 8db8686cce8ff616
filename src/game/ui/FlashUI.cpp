#include "game/ui/FlashUI.hpp"

#include "game/ui/Flash.hpp"

namespace huck {

void FlashUI::Flash() { Show(flash.Get()); }

void FlashUI::BlackFlash() { Show(blackFlash.Get()); }

void FlashUI::Show(engine::GameObject* object) {
    if (!object) return;
    if (!object->activeSelf()) {
        object->SetActive(true);  // the flash starts its fade when shown
        return;
    }
    // Shown again while fading: the fade starts over.
    if (auto* fade = object->GetComponent<huck::Flash>()) fade->Replay();
}

}  // namespace huck
