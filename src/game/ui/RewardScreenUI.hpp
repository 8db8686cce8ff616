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
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The reward screen offered after a won match while outfit sections remain locked: the progress
// toward the next section, a video for more progress and a decline. A compact build: it opens and
// closes with its buttons and shows the saved progress; the video's increment animation is not here.
class RewardScreenUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        RewardScreenUI* rewardScreenUI = nullptr;
        engine::Button* watchButton = nullptr;     // unbound: a video for the next step of the bar
        engine::Button* nextButton = nullptr;      // unbound: on to the next level
        engine::Button* shopNowButton = nullptr;   // unbound: open the shop on the new outfit
        engine::Button* noThanksButton = nullptr;  // unbound: decline the reward
    };
    // Over a dim cover, a card: "NEW OUTFIT", the outfit's badge, the progress bar and its percent, the three
    // buttons in one place (one shown at a time) and "no thanks" under the card; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }

    engine::Ref<engine::GameObject> rewardTab;
    engine::Ref<engine::Image> barProgress;
    engine::Ref<engine::Text> barProgressPercent;
    std::string barProgressSufix = "%";
    engine::Ref<engine::GameObject> rewardIncrementingButton;
    engine::Ref<engine::GameObject> nextGameButton;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> shopNowButton;
    engine::Ref<engine::Animator> animator;
    std::string animationKey = "Anim";
    std::string idleKey = "Idle";
    engine::Ref<GameData> gameData;

    void Awake() override;
    void ActivateTab(bool enable);
    void UpdateProgress(float progress);
};

}  // namespace huck
