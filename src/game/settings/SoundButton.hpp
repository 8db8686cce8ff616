#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "game/settings/SwitchSymbol.hpp"

namespace engine {
class Image;
}

namespace huck {

class GameData;

// The sound switch of the settings bar: a background and a symbol whose colours and picture follow
// the saved sound setting. A press changes the picture at once and fades the colours to the new
// state in game time.
class SoundButton final : public engine::Component {
public:
    engine::Ref<engine::Image> soundImageBack;
    glm::vec4 soundBackOnColor{1.0f};
    glm::vec4 soundBackOffColor{1.0f};
    engine::Ref<SwitchSymbol> soundImageForw;
    glm::vec4 soundForwOnColor{1.0f};
    glm::vec4 soundForwOffColor{1.0f};
    SwitchPicture soundOnSprite = SwitchPicture::SoundOn;
    SwitchPicture soundOffSprite = SwitchPicture::SoundOff;
    float animTimer = 0.5f;          // seconds of game time
    engine::Ref<GameData> gameData;  // found when enabled
    engine::RoutineHandle processTapCoroutine;

    // Each time the bar shows: the look of the saved setting, without a fade.
    void OnEnable() override;
    void UpdateButtonOnStart();
    void SoundOn();
    void SoundOff();
    // After the setting was flipped: restarts the fade from the colours reached so far.
    void UpdateButton();

private:
    engine::Routine ProcessTapCoroutine();
};

}  // namespace huck
