#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace huck {

// Sound cues at the moments the haptic cues mark. The game is silent: each cue returns at once and
// plays nothing. The clips are named per scene so a later sound build knows what to play.
class AudioManager final : public engine::Component {
public:
    std::vector<std::string> fireworks;
    std::string tap;
    std::string gameOver;
    std::string levelPassed1;
    std::string levelPassed2;

    engine::Ref<engine::Component> gameData;  // the data hub, found at creation
    engine::Ref<engine::Transform>
        audioListenerTransform;  // where the scene's listener is, found at creation

    void Awake() override;

    void Tap() {}
    void GameOver() {}
    void Fireworks() {}
    void LevelPassed() {}
};

}  // namespace huck
