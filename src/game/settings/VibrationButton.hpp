#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "game/settings/SwitchSymbol.hpp"

namespace huck {

class GameData;

// The vibration switch of the settings bar: a symbol (no background of its own) whose colour and
// picture follow the saved vibration setting, faded like the sound switch's.
class VibrationButton final : public engine::Component {
public:
    engine::Ref<SwitchSymbol> vibrationImageForw;
    glm::vec4 vibrationForwOnColor{1.0f};
    glm::vec4 vibrationForwOffColor{1.0f};
    SwitchPicture vibrationOnSprite = SwitchPicture::VibrationOn;
    SwitchPicture vibrationOffSprite = SwitchPicture::VibrationOff;
    float animTimer = 0.5f;          // seconds of game time
    engine::Ref<GameData> gameData;  // found when enabled
    engine::RoutineHandle processTapCoroutine;

    void OnEnable() override;
    void UpdateButtonOnStart();
    void VibrationOn();
    void VibrationOff();
    void UpdateButton();

private:
    engine::Routine ProcessTapCoroutine();
};

}  // namespace huck
