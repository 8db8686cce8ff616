/*
 * Writes the frame-rate and vsync settings when the component wakes.
 */
#include "game/publisher/MainCore.hpp"

namespace huck {

void MainCore::Awake() {
    Time().targetFrameRate = TARGET_FRAME_RATE;
    Time().vSyncCount = VSYNC_COUNT;
}

}  // namespace huck
