#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Start-up settings of the frame loop.
class MainCore final : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int VSYNC_COUNT = -1;  // the platform decides

    void Awake() override;
};

}  // namespace huck
