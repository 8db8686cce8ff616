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

class CountryFlag;
class GameData;

// Names the current game on the play screen at match levels: championship, league and the game's
// name. At the first point of a game a card comes in over the upper field, holds, and folds into the
// resting form: a slim strip under the score flags, which is all that shows between points, so the
// middle of the field stays clear for play.
class MatchAnnouncementUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        MatchAnnouncementUI* matchAnnouncementUI = nullptr;
    };
    // The strip under the score flags and the entrance card below it; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it. The announcement in its resting form.
    void Show() override { ActivateTabIdle(true); }
    void Hide() override { ActivateTabIdle(false); }

    // Where the announcement rests, from the top of the screen (canvas units), and its strip's size.
    static constexpr float RESTING_Y = -290.0f;
    static constexpr float STRIP_WIDTH = 540.0f;
    static constexpr float STRIP_HEIGHT = 96.0f;

    engine::Ref<engine::GameObject> matchAnnouncementTab;
    engine::Ref<engine::Text> countyName;
    engine::Ref<CountryFlag> countryFlag;
    engine::Ref<engine::Text> leagueName;
    engine::Ref<engine::Text> matchName;
    // The resting strip's own flag, league and game name.
    engine::Ref<CountryFlag> restingFlag;
    engine::Ref<engine::Text> restingLeagueName;
    engine::Ref<engine::Text> restingMatchName;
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
