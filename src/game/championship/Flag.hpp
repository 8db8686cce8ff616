#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/championship/FlagDots.hpp"

namespace huck {

// One team's score flag: the team's name, its points and a row of dots, one per point needed to win,
// filled up to the points; the cloth takes the team's flag colour.
class Flag final : public engine::Component {
public:
    engine::Ref<engine::Animator> flagAnimator;
    std::string introKey = "Intro";
    std::string outroKey = "Outro";
    engine::Ref<engine::Text> teamName;
    engine::Ref<engine::Animator> scoreAnimator;  // "Pop"
    engine::Ref<engine::Text> scoreText;
    std::vector<engine::Ref<FlagDots>> flagDotsList;  // one row per number of points to win
    engine::Ref<engine::Image> flag;                  // the cloth
    engine::Ref<FlagDots> currentDots;

    void InitFlagState(int dotsCount, const std::string& teamNameStr, const glm::vec4& flagColor,
                       const glm::vec4& flagTextColor, int score);
    void InitCurrentDots(int dotsCount);
    void UpdateScoreSolid(int score);
    void UpdateScoreAnimated(int score);
    void ShowFlag(bool enable);

private:
    void PaintDots(const glm::vec4& color) const;
};

}  // namespace huck
