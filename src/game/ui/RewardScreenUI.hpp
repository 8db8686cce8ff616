#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/RewardTargets.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace huck {

class GameData;

// The reward screen offered after a won match while outfit sections remain locked: the picture of
// the next section, the progress toward it and a video for one more step of it. Once the video is
// paid the bar runs from the old to the new value; at 100 % the section opens and the screen offers
// the shop (where a free item of it is won) in place of the next game.
class RewardScreenUI final : public engine::Component, public ScreenPanel, public SectionProgressReward {
public:
    struct Parts {
        RewardScreenUI* rewardScreenUI = nullptr;
        engine::Button* watchButton = nullptr;     // unbound: a video for the next step of the bar
        engine::Button* nextButton = nullptr;      // unbound: on to the next level
        engine::Button* shopNowButton = nullptr;   // unbound: open the shop on the new outfit
        engine::Button* noThanksButton = nullptr;  // unbound: decline the reward
    };
    // Over a dim cover, a card: "NEW OUTFIT", the next section's picture on a badge, the progress bar
    // and its percent, the three buttons in one place (one shown at a time) and "no thanks" under
    // the card; it starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(true); }
    void Hide() override { ActivateTab(false); }
    // As the rewarded-video flow pays it.
    void RewardedProcessing() override;

    engine::Ref<engine::GameObject> rewardTab;
    engine::Ref<engine::Image> barProgress;
    engine::Ref<engine::Image> itemIcon;  // shows the next section's picture
    engine::Ref<engine::Text> barProgressPercent;
    std::string barProgressSufix = "%";
    engine::Ref<engine::Animator> barAnimator;
    std::string startIncrKey = "start";
    std::string finishIncrKey = "finish";
    // One per section in opening order, filled as the shop's item pictures are drawn (null: not yet).
    std::vector<std::shared_ptr<const engine::Texture>> sectionsSprites;
    engine::Ref<engine::GameObject> rewardIncrementingButton;
    engine::Ref<engine::GameObject> nextGameButton;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> shopNowButton;
    float incrementingTimer = 1.5f;  // game seconds: the bar's run and the next-game button's delay
    engine::Ref<engine::Animator> animator;
    std::string animationKey = "Anim";
    std::string idleKey = "Idle";
    float oldProgress = 0.0f;
    engine::Ref<GameData> gameData;
    // Shown while the section's picture is not drawn (or never is: headless): the badge's own star.
    engine::Ref<engine::GameObject> iconFallback;

    static constexpr float HAPTIC_INTERVAL_SECONDS = 0.29f;  // game time, while the bar runs

    void Awake() override;
    void ActivateTab(bool enable);
    void UpdateTab();
    void UpdateProgress(float progress);
    void ProcessIncrementing();
    void EnableNextGameButton();

    bool isIncrementing() const { return IsRunning(incrementing_); }

private:
    engine::Routine IncrementingCoroutine(float newProgress);
    void ShowPicture(const std::shared_ptr<const engine::Texture>& picture);

    engine::RoutineHandle incrementing_;
    int shownSection_ = -1;  // the section whose picture the badge shows
};

}  // namespace huck
