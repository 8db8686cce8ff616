#pragma once
#include "engine/ui/Graphic.hpp"

namespace huck {

// The pictures the settings switches show.
enum class SwitchPicture { SoundOn, SoundOff, VibrationOn, VibrationOff };

// The symbol of a settings switch, drawn in its colour from the UI's shapes: a loudspeaker with two
// sound waves or a cross, a phone with vibration marks on both sides or struck through. It fits the
// shorter side of its rectangle.
class SwitchSymbol final : public engine::Graphic {
public:
    SwitchPicture picture = SwitchPicture::SoundOn;

    SwitchSymbol() { raycastTarget = false; }
    void Paint(engine::UiPaint& paint) const override;
};

}  // namespace huck
