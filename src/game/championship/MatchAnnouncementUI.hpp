#pragma once
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// Names the current game on the play screen at match levels: championship, league and the game's
// name, with an entrance animation at the first point of a game and a resting form between points.
class MatchAnnouncementUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        MatchAnnouncementUI* matchAnnouncementUI = nullptr;
    };
    // A dark card under the top of the canvas: the country's flag and name, the league, and the match in
    // yellow; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it. The announcement in its resting form.
    void Show() override { ActivateTabIdle(true); }
    void Hide() override { ActivateTabIdle(false); }

    engine::Ref<engine::GameObject> matchAnnouncementTab;
    engine::Ref<engine::Text> countyName;
    engine::Ref<engine::Image> countryFlag;
    engine::Ref<engine::Text> leagueName;
    engine::Ref<engine::Text> matchName;
    engine::Ref<engine::Animator> animator;
    std::string mainAnimKey = "Anim";
    std::string idleKey = "Idle";
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;

    void ActivateTabMainAnim(bool enabled);
    void ActivateTabIdle(bool enabled);
    void DeactivateTab();
    void UpdateAnnouncement();
};

}  // namespace huck
