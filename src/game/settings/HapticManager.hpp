#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/sdk/Haptics.hpp"

namespace huck {

// Short haptic cues, each felt only while the player's vibration switch is on. The operations are
// static so any part of the game gives a cue without a reference; the manager must be created with
// the scene, before the first cue.
class HapticManager final : public engine::Component {
public:
    // The data hub whose switch gates the cues (a component that is a VibrationSetting), found by
    // type when the manager is created. Reads null once the hub is gone: no cue is then felt.
    static engine::Ref<engine::Component> gameData;

    void Awake() override;

    static void HapticTap();          // light impact
    static void HapticMedium();       // medium impact
    static void HapticHeavy();        // heavy impact
    static void HapticLevelPassed();  // success
    static void HapticGameOver();     // failure
    static void HapticSuperLight();   // selection tick

    static bool VibrationOn();

private:
    static void Play(engine::HapticPattern pattern);
};

}  // namespace huck
