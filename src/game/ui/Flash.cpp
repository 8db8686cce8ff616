#include "game/ui/Flash.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/GameObject.hpp"

namespace huck {

void Flash::OnEnable() { Replay(); }

void Flash::Replay() {
    StopRoutine(flashRoutine);
    flashRoutine = StartRoutine(FlashCoroutine());
}

engine::Routine Flash::FlashCoroutine() {
    if (flash) flash->color = startColor;
    // A sum of frame times misses the timer by rounding; a hair below it counts as there.
    constexpr float ROUNDING = 1e-4f;
    if (flashPause > 0.0f) co_await engine::Seconds(flashPause);
    float t = 0.0f;
    do {
        co_await engine::NextFrame();
        t += Time().deltaTime;
        const bool done = t + ROUNDING >= flashTimer;
        if (flash)
            flash->color = done ? finishColor
                                : glm::mix(startColor, finishColor, std::clamp(t / flashTimer, 0.0f, 1.0f));
    } while (t + ROUNDING < flashTimer);
    co_await engine::NextFrame();
    gameObject().SetActive(false);
}

}  // namespace huck
