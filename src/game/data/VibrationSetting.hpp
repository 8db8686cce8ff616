#pragma once

namespace huck {

// The player's vibration switch, as the haptic cues read it. The data hub (GameData) provides it;
// the cues find it by this type, so they need nothing else of the hub.
class VibrationSetting {
public:
    virtual bool Vibration() const = 0;

protected:
    ~VibrationSetting() = default;
};

}  // namespace huck
