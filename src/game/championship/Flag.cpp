#include "game/championship/Flag.hpp"

#include <glm/common.hpp>

#include "engine/core/GameObject.hpp"

namespace huck {

void Flag::InitFlagState(int dotsCount, const std::string& teamNameStr, const glm::vec4& flagColor,
                         const glm::vec4& flagTextColor, int score) {
    InitCurrentDots(dotsCount);
    if (teamName) teamName->text = teamNameStr;
    UpdateScoreSolid(score);
    if (flag) {
        flag->color = flagColor;
        // The cloth's light comes from above: its top a little lighter than the team's colour.
        flag->gradientTopColor = glm::vec4(glm::mix(glm::vec3(flagColor), glm::vec3(1.0f), 0.28f), flagColor.a);
    }
    if (scoreText) scoreText->color = flagTextColor;
    PaintDots(flagTextColor);
}

void Flag::InitCurrentDots(int dotsCount) {
    FlagDots* chosen = nullptr;
    for (const engine::Ref<FlagDots>& row : flagDotsList)
        if (row && row->DotsCount() == dotsCount) chosen = row.Get();
    // Without a row for this many points the flag keeps the row it had.
    if (chosen) {
        for (const engine::Ref<FlagDots>& row : flagDotsList)
            if (row) row->gameObject().SetActive(row.Get() == chosen);
        currentDots = chosen;
    }
    if (currentDots) currentDots->ResetDots();
}

void Flag::UpdateScoreSolid(int score) {
    if (scoreText) scoreText->text = std::to_string(score);
    if (currentDots) currentDots->SetDotsActiveTill(score);
}

void Flag::UpdateScoreAnimated(int score) {
    UpdateScoreSolid(score - 1);
    if (scoreText) scoreText->text = std::to_string(score);
    if (scoreAnimator && scoreAnimator->isActiveAndEnabled()) scoreAnimator->SetTrigger("Pop");
    if (currentDots) currentDots->ActiveDotAnimated(score - 1);
}

void Flag::ShowFlag(bool enable) {
    // A hidden flag's animator would keep the trigger for its next showing; the flag comes in then.
    if (flagAnimator && flagAnimator->isActiveAndEnabled()) flagAnimator->SetTrigger(enable ? introKey : outroKey);
}

void Flag::PaintDots(const glm::vec4& color) const {
    // The dots take the colour of the points: white on dark cloths, dark on light ones.
    for (const engine::Ref<FlagDots>& row : flagDotsList) {
        if (!row) continue;
        for (const engine::Ref<FlagDot>& dot : row->flagDots) {
            if (!dot) continue;
            if (dot->activeDot)
                if (auto* image = dot->activeDot->GetComponent<engine::Image>()) image->color = color;
            if (dot->passiveDot)
                if (auto* image = dot->passiveDot->GetComponent<engine::Image>())
                    image->color = glm::vec4(glm::vec3(color), 0.3f);
        }
    }
}

}  // namespace huck
