#include "game/settings/AudioManager.hpp"

#include "engine/core/Scene.hpp"
#include "game/data/VibrationSetting.hpp"
#include "game/settings/AudioListener.hpp"

namespace huck {

void AudioManager::Awake() {
    gameData = dynamic_cast<engine::Component*>(FindObjectOfType<VibrationSetting>());
    if (auto* listener = FindObjectOfType<AudioListener>()) audioListenerTransform = &listener->transform();
}

}  // namespace huck
