#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace huck {

class GameData;

// One game of the league bar: its label, its tinted images, the current-game look, the crown of a
// passed game and the cross of a lost one. Set solid (at once) or animated (the tint runs over
// `updateColorAnimatedTimer`, the stage pops, a passed stage shows its money).
class LeagueProgressStage final : public engine::Component {
public:
    enum class State { Idle = 0, Current = 1, Passed = 2, Lost = 3 };

    static constexpr const char* lockedCrownKey = "Locked";
    static constexpr const char* apperCrownKey = "Appear";
    static constexpr const char* unlockedCrownKey = "Unlocked";

    engine::Ref<engine::Animator> stageAnimator;
    engine::Ref<engine::GameObject> animatedStroke;  // optional
    std::string popKey = "AnimPop";
    std::vector<engine::Ref<engine::Animator>> currentStateAnimators;
    std::string idleKey = "Idle";
    std::string animCurrentKey = "AnimCurrent";
    std::vector<engine::Ref<engine::Image>> animatedImages;
    glm::vec4 idleColor{0.55f, 0.6f, 0.75f, 1.0f};
    glm::vec4 currentColor{1.0f, 0.75f, 0.15f, 1.0f};
    glm::vec4 passedColor{0.3f, 0.8f, 0.45f, 1.0f};
    float updateColorAnimatedTimer = 0.5f;  // seconds, game time
    engine::Ref<engine::Animator> crownAnimator;  // optional
    engine::Ref<engine::Text> stageName;
    engine::Ref<engine::GameObject> cross;
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;

    void UpdateStageName(const std::string& name, const glm::vec4& nameColor);
    void SetStageSolid(State state);
    void SetStageAnimated(State state);
    // The money of the game just decided, popping from the stage.
    void AddMoney();
    void UpdateCrownAnimator(const std::string& key);
    void StagePopUp();
    void UpdateAnimatedImagesColor(const glm::vec4& color);
    void UpdateAnimatedImagesColorSmooth(const glm::vec4& color);
    void UpdateAnimators(const std::string& animKey);

    // The state last set.
    State state() const { return state_; }
    bool isPainting() const { return IsRunning(paintCoroutine); }

private:
    void ResetStroke();
    engine::Routine UpdateAnimatedImagesColorSmoothCoroutine(glm::vec4 color);

    State state_ = State::Idle;
    engine::RoutineHandle paintCoroutine;
};

}  // namespace huck
