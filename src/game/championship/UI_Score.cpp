#include "game/championship/UI_Score.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {
namespace {

void BuildFlag(engine::Scene& scene, engine::Transform& parent, const engine::AnimationLibrary& animations,
               UI_Score::Flag& flag, bool player) {
    using engine::SpriteShape;
    const float side = player ? -1.0f : 1.0f;
    engine::RectTransform& slot = UiKit::Element(scene, player ? "PlayerFlag" : "OpponentFlag", parent,
                                                 player ? UiKit::TOP_LEFT : UiKit::TOP_RIGHT,
                                                 {-side * 265.0f, -150.0f}, {470.0f, 150.0f});
    engine::Image& cloth =
        UiKit::Box(scene, "Cloth", slot.transform(), player ? UiKit::BLUE : UiKit::RED,
                   SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {470.0f, 150.0f});
    cloth.cornerRadius = 44.0f;
    cloth.useGradient = true;
    cloth.gradientTopColor = player ? UiKit::BLUE_TOP : UiKit::RED_TOP;
    cloth.shadowColor = UiKit::SHADOW;
    cloth.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
    cloth.outlineWidth = 4.0f;
    engine::Text& name =
        UiKit::Label(scene, "Name", cloth.transform(), player ? "MY TEAM" : "OPPONENT", 40.0f, UiKit::WHITE,
                     UiKit::CENTER, {side * 60.0f, 0.0f}, {300.0f, 70.0f});
    name.upperCase = true;
    engine::Image& badge = UiKit::Box(scene, "Badge", cloth.transform(), UiKit::WHITE, SpriteShape::Circle,
                                      UiKit::CENTER, {-side * 160.0f, 0.0f}, {116.0f, 116.0f});
    engine::Text& score = UiKit::Label(scene, "Score", badge.transform(), "0", 80.0f, UiKit::INK,
                                       UiKit::CENTER, {0.0f, 0.0f}, {110.0f, 100.0f});
    score.shadowColor = glm::vec4(0.0f);
    flag.flagAnimator = &UiKit::Animate(slot.gameObject(), animations, player ? "FlagLeft" : "FlagRight");
    flag.teamName = &name;
    flag.scoreText = &score;
    flag.scoreAnimator = &UiKit::Animate(score.gameObject(), animations, "ScorePop");
}

}  // namespace

UI_Score::Parts UI_Score::Build(engine::Scene& scene, engine::Transform& canvas,
                                const engine::AnimationLibrary& animations) {
    engine::GameObject& host = UiKit::Host(scene, "Score", canvas);
    UI_Score& score = host.AddComponent<UI_Score>();
    engine::RectTransform& tab = UiKit::Group(scene, "ScoreTab", host.transform());
    score.scoreUITab = &tab.gameObject();
    BuildFlag(scene, tab.transform(), animations, score.playerFlag, true);
    BuildFlag(scene, tab.transform(), animations, score.opponentFlag, false);
    tab.gameObject().SetActive(false);
    return {&score};
}

void UI_Score::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void UI_Score::ActivateTab(bool enable) {
    if (scoreUITab) scoreUITab->SetActive(enable);
    ShowFlags();
    if (enable) UpdateFlags();
}

void UI_Score::ShowFlags() {
    if (flagsAreActive) return;
    flagsAreActive = true;
    Fire(playerFlag, "Intro");
    Fire(opponentFlag, "Intro");
}

void UI_Score::HideFlags() {
    flagsAreActive = false;
    Fire(playerFlag, "Outro");
    Fire(opponentFlag, "Outro");
}

void UI_Score::DelayedHideFlags() { Invoke(&UI_Score::HideFlags, HIDE_FLAGS_DELAY_SECONDS); }

void UI_Score::UpdateFlags() {
    if (!gameData) return;
    Fill(playerFlag, gameData->PlayerTeamName(), gameData->userData.playerScore);
    Fill(opponentFlag, gameData->userData.opponentTeamName, gameData->userData.opponentScore);
}

void UI_Score::UpdateScoreAnimated(bool isPlayerFlag) {
    if (!gameData) return;
    const Flag& flag = isPlayerFlag ? playerFlag : opponentFlag;
    const int points = isPlayerFlag ? gameData->userData.playerScore : gameData->userData.opponentScore;
    if (flag.scoreText) flag.scoreText->text = std::to_string(points);
    if (flag.scoreAnimator) flag.scoreAnimator->SetTrigger("Pop");
}

void UI_Score::Fire(const Flag& flag, const char* trigger) {
    // A hidden flag's animator would keep the trigger for its next showing; the flag comes in then.
    if (flag.flagAnimator && flag.flagAnimator->isActiveAndEnabled()) flag.flagAnimator->SetTrigger(trigger);
}

void UI_Score::Fill(const Flag& flag, const std::string& name, int points) {
    if (flag.teamName) flag.teamName->text = engine::Text::ToUpper(name);
    if (flag.scoreText) flag.scoreText->text = std::to_string(points);
}

}  // namespace huck
