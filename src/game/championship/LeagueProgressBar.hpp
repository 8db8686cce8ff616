#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The four games of the current league as a row of stages joined by a filling line, with the
// championship and league names above. A compact build: stages change their tint and show a cross
// when lost; the line runs between stages over `progressLineShiftingTimer`.
class LeagueProgressBar final : public engine::Component {
public:
    // The league bar of the start screen and the result panels: a dark card with the championship and the
    // league over four stages on a line, at `position` from the parent's centre.
    static LeagueProgressBar& Build(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    glm::vec2 position);

    enum class State { Idle = 0, Current = 1, Passed = 2, Lost = 3 };

    struct Stage {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> stageName;
        engine::Ref<engine::GameObject> cross;
        State state = State::Idle;
    };

    std::vector<Stage> stages;                // one per game of the league, in game order
    engine::Ref<engine::Image> progressLine;  // fill 0 to 1
    engine::Ref<engine::Text> leagueName;
    engine::Ref<engine::Text> championshipName;
    std::vector<float> solidProgressLineCompletedStates{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> solidProgressLineShouldCompleteStates{0.0f, 0.0f, 0.0f, 0.0f};
    float progressLineShiftingTimer = 1.0f;  // seconds, game time
    glm::vec4 idleColor{0.55f, 0.6f, 0.75f, 1.0f};
    glm::vec4 currentColor{1.0f, 0.75f, 0.15f, 1.0f};
    glm::vec4 passedColor{0.3f, 0.8f, 0.45f, 1.0f};
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;
    void OnEnable() override;

    void UpdateChampionshipSolid();
    void UpdateLeagueStagesGeneral();
    void ResetBar();
    void UpdateLeagueStagesSolid(int solidStates);
    void UpdateLeagueStagesAnimated(int animateToStage);
    void UpdateLeagueStagesAnimatedPassed(int animateToStage);
    void UpdateLeagueStagesAnimatedLost(int animateToStage);
    void ProgressLineShiftFromTo(float startFillamount, float shiftTo, int animateToStage);

    State StageState(int index) const;

private:
    void SetStage(int index, State state);
    float Entry(const std::vector<float>& table, int index) const;
    engine::Routine ProgressLineShiftCoroutine(float shiftTo, int animateToStage);
    engine::RoutineHandle progressLineShiftingCoroutine;
};

}  // namespace huck
