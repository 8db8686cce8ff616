#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class Scene;
}  // namespace engine

namespace huck {

class GameData;

// The level bar of the play screen before the match levels: the level number and a disc marker
// that travels along a filling bar from start to finish with the disc.
class LevelBarUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        LevelBarUI* levelBarUI = nullptr;
    };
    // The level number over a pill track that fills, a start dot, a finish star and the disc marker
    // travelling between them, at the top of the canvas; the bar starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }
    void Other(PanelAction action) override;

    engine::Ref<engine::GameObject> levelBarTab;  // the bar group
    engine::Ref<engine::Image> progressStripe;    // filled from 0 to 1
    engine::Ref<engine::Text> currentLevel;
    std::string levelWord = "LEVEL ";
    engine::Ref<engine::Transform> frisbee;      // the disc marker
    engine::Ref<engine::Transform> startPoint;   // marker position at progress 0 (local position)
    engine::Ref<engine::Transform> finishPoint;  // marker position at progress 1 (local position)
    engine::Ref<GameData> gameData;              // found at creation

    void Awake() override;
    // Follows the disc while a round is played.
    void Update() override;

    void ActivateTab(bool enable);
    void DeactivateTab();
    // The level word and number; progress 0.
    void StartLevelReset();
    void UpdateProgress(float progress);
    void UpdateFrisbeePosition(float progress);
    // Fills the bar completely; the marker stays where it is.
    void LevelPassed();
};

}  // namespace huck
