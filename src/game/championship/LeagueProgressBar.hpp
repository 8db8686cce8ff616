#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/championship/LeagueProgressStage.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class CountryFlag;
class GameData;

// The four games of the current league as a row of stages joined by a filling line, with the
// championship's flag and name and the league's name above.
class LeagueProgressBar final : public engine::Component {
public:
    // The league bar of the start screen and the result panels: a dark card with the championship and the
    // league over four stages on a line, at `position` from the parent's centre.
    static LeagueProgressBar& Build(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                    glm::vec2 position, const engine::AnimationLibrary& animations);

    using State = LeagueProgressStage::State;

    std::vector<engine::Ref<LeagueProgressStage>> stages;  // one per game of the league, in game order
    engine::Ref<engine::Image> progressLine;               // fill 0 to 1
    engine::Ref<engine::Text> leagueName;
    engine::Ref<engine::Text> championshipName;
    engine::Ref<CountryFlag> championshipFlag;
    std::vector<float> solidProgressLineCompletedStates{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> solidProgressLineShouldCompleteStates{0.0f, 0.0f, 0.0f, 0.0f};
    float progressLineShiftingTimer = 1.0f;  // seconds, game time
    engine::Ref<GameData> gameData;          // found at creation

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

    // The state last given to a stage (an index out of range reads idle).
    State StageState(int index) const;
    LeagueProgressStage* Stage(int index) const;

private:
    void Solid(int index, State state) const;
    void Animated(int index, State state) const;
    float Entry(const std::vector<float>& table, int index) const;
    engine::Routine ProgressLineShiftCoroutine(float shiftTo, int animateToStage);
    engine::RoutineHandle progressLineShiftingCoroutine;
};

}  // namespace huck
