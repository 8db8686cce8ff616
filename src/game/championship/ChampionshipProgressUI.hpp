#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The start screen's road to the next world cup. A compact build: the current championship's name
// and the league reached, or the world-cup panel during a world cup.
class ChampionshipProgressUI final : public engine::Component {
public:
    // A dark pill under the top of the parent with the road to the world cup, or the world cup's
    // crown once it is reached; it starts hidden.
    static ChampionshipProgressUI& Build(engine::Scene& scene, engine::Transform& parent);

    engine::Ref<GameData> gameData;
    engine::Ref<engine::GameObject> championshipTab;
    engine::Ref<engine::GameObject> progressToWorldCupTab;
    engine::Ref<engine::GameObject> worldCupTab;
    engine::Ref<engine::Text> progressText;

    void Awake() override;

    // enabled: ActivateTab after `delaySeconds` of game time; otherwise hide at once (and drop a
    // showing still pending).
    void DelayedActivateTab(bool enabled, float delaySeconds);
    void ActivateTab();
    void UpdateBar();
};

}  // namespace huck
