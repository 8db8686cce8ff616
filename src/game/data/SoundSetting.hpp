#pragma once

namespace huck {

// The player's sound switch, as the sound cues read it. The data hub (GameData) provides it; the
// cues find it by this type, so they need nothing else of the hub.
class SoundSetting {
public:
    virtual bool Sound() const = 0;

protected:
    ~SoundSetting() = default;
};

}  // namespace huck
