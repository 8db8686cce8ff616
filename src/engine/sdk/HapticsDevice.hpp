#pragma once

namespace engine {

// Something that can rumble: a gamepad's two motors. The platform layer provides the real one.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual bool IsConnected() const = 0;
    // Motor strengths in [0, 1]: low = the heavy low-frequency motor, high = the light one.
    virtual void Rumble(float low, float high, int durationMs) = 0;
};

// No hardware: nothing is felt.
class NullHapticsDevice final : public HapticsDevice {
public:
    bool IsConnected() const override { return false; }
    void Rumble(float, float, int) override {}
};

}  // namespace engine
