/*
 * Builds the two mirrored score flags and keeps them in step with GameData. Build creates the
 * flags with a row of dots for each possible game length; ActivateTab switches their panel and,
 * when enabling, refreshes names, colours and points through UpdateFlags. UpdateScoreAnimated is
 * the lighter path for a single scored point. The flagsAreActive field remembers whether the flags
 * have been told to show, so repeated calls do not show them again.
 */
#include "game/championship/UI_Score.hpp"

#include <array>

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/data/TeamFlagColors.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

namespace {

// The rows a flag holds: one for each number of points a game can be played to.
constexpr std::array<int, 2> DOT_ROWS{3, 5};

// Each dot is a slot with two circles, a faint one that stays on and a bright one that is
// switched. The FlagDot on the slot holds both, and flagDots lists the slots from left to right.
FlagDots& BuildDots(engine::Scene& scene, engine::Transform& parent, int count, glm::vec2 at) {
    using engine::SpriteShape;
    // The longer row gets smaller, tighter dots: five at a step of 40 take 200 units, three at 48
    // take 144.
    const float size = count > 3 ? 26.0f : 30.0f;
    const float step = count > 3 ? 40.0f : 48.0f;
    engine::RectTransform& row = UiKit::Element(scene, "Dots" + std::to_string(count), parent, UiKit::CENTER, at,
                                                {step * static_cast<float>(count), size + 8.0f});
    FlagDots& dots = row.gameObject().AddComponent<FlagDots>();
    for (int i = 0; i < count; ++i) {
        // Centres the row on its parent. Three dots at a step of 48 land at -48, 0 and 48; five at
        // 40 run from -80 to 80.
        const float x = step * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1));
        engine::RectTransform& slot =
            UiKit::Element(scene, "Dot" + std::to_string(i), row.transform(), UiKit::CENTER, {x, 0.0f}, {size, size});
        engine::Image& passive = UiKit::Box(scene, "Passive", slot.transform(), {1.0f, 1.0f, 1.0f, 0.3f},
                                            SpriteShape::Circle, UiKit::CENTER, {0.0f, 0.0f}, {size, size});
        engine::Image& active = UiKit::Box(scene, "Active", slot.transform(), UiKit::WHITE, SpriteShape::Circle,
                                           UiKit::CENTER, {0.0f, 0.0f}, {size, size});
        active.shadowColor = UiKit::SHADOW;
        active.shadowSoftness = 5.0f;
        // A new row starts with no bright dot, matching the score text's initial "0".
        active.gameObject().SetActive(false);
        FlagDot& dot = slot.gameObject().AddComponent<FlagDot>();
        dot.passiveDot = &passive.gameObject();
        dot.activeDot = &active.gameObject();
        dots.flagDots.emplace_back(&dot);
    }
    return dots;
}

// One layout serves both teams, mirrored by the sign in `side`: -1 for the player, 1 for the
// opponent. The player's slot lies 265 units right of the left corner, its name is shifted by -58
// and its badge by 160; the opponent gets the opposite signs. Both badges therefore face the
// middle of the screen.
Flag& BuildFlag(engine::Scene& scene, engine::Transform& parent, const engine::AnimationLibrary& animations,
                bool player) {
    using engine::SpriteShape;
    const float side = player ? -1.0f : 1.0f;
    engine::RectTransform& slot = UiKit::Element(scene, player ? "PlayerFlag" : "OpponentFlag", parent,
                                                 player ? UiKit::TOP_LEFT : UiKit::TOP_RIGHT,
                                                 {-side * 265.0f, -150.0f}, {470.0f, 150.0f});
    engine::Image& cloth = UiKit::Box(scene, "Cloth", slot.transform(), player ? UiKit::BLUE : UiKit::RED,
                                      SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, 0.0f}, {470.0f, 150.0f});
    cloth.cornerRadius = 44.0f;
    cloth.useGradient = true;
    cloth.gradientTopColor = player ? UiKit::BLUE_TOP : UiKit::RED_TOP;
    cloth.shadowColor = UiKit::SHADOW;
    cloth.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
    cloth.outlineWidth = 4.0f;
    Flag& flag = slot.gameObject().AddComponent<Flag>();
    engine::Text& name = UiKit::Label(scene, "Name", cloth.transform(), player ? "MY TEAM" : "OPPONENT", 38.0f,
                                      UiKit::WHITE, UiKit::CENTER, {side * 58.0f, 24.0f}, {300.0f, 56.0f});
    name.upperCase = true;
    name.bestFit = true;
    name.minFontSize = 24.0f;
    // Light cloths (white, yellow) carry the white name too: a dark rim keeps it readable on every colour.
    name.outlineColor = {0.05f, 0.07f, 0.2f, 0.85f};
    name.outlineWidth = 5.0f;
    engine::Image& badge = UiKit::Box(scene, "Badge", cloth.transform(), {0.02f, 0.04f, 0.14f, 0.24f},
                                      SpriteShape::Circle, UiKit::CENTER, {-side * 160.0f, 0.0f}, {116.0f, 116.0f});
    badge.outlineColor = {1.0f, 1.0f, 1.0f, 0.55f};
    badge.outlineWidth = 4.0f;
    engine::Text& score = UiKit::Label(scene, "Score", badge.transform(), "0", 80.0f, UiKit::WHITE, UiKit::CENTER,
                                       {0.0f, 0.0f}, {110.0f, 100.0f});
    // The rows share one position, so only one may be active at a time. The first is left on.
    for (int count : DOT_ROWS) {
        FlagDots& row = BuildDots(scene, cloth.transform(), count, {side * 58.0f, -36.0f});
        row.gameObject().SetActive(count == DOT_ROWS.front());
        flag.flagDotsList.emplace_back(&row);
    }
    // Has to name the same row that the loop left active, which is the front one.
    flag.currentDots = flag.flagDotsList.front();
    // The flag's slide and the number's pop use separate animators on separate objects, so a point
    // can pop the number without touching the slide.
    flag.flagAnimator = &UiKit::Animate(slot.gameObject(), animations, player ? "FlagLeft" : "FlagRight");
    flag.teamName = &name;
    flag.scoreText = &score;
    flag.scoreAnimator = &UiKit::Animate(score.gameObject(), animations, "ScorePop");
    flag.flag = &cloth;
    return flag;
}

}  // namespace

UI_Score::Parts UI_Score::Build(engine::Scene& scene, engine::Transform& canvas,
                                const engine::AnimationLibrary& animations) {
    engine::GameObject& host = UiKit::Host(scene, "Score", canvas);
    UI_Score& score = host.AddComponent<UI_Score>();
    engine::RectTransform& tab = UiKit::Group(scene, "ScoreTab", host.transform());
    score.scoreUITab = &tab.gameObject();
    score.playerFlag = &BuildFlag(scene, tab.transform(), animations, true);
    score.opponentFlag = &BuildFlag(scene, tab.transform(), animations, false);
    tab.gameObject().SetActive(false);
    return {&score};
}

// Both lookups keep a reference that is already set. Without GameData the update methods do
// nothing.
void UI_Score::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!teamFlagColors) teamFlagColors = FindObjectOfType<TeamFlagColors>();
}

void UI_Score::ActivateTab(bool enable) {
    if (scoreUITab) scoreUITab->SetActive(enable);
    ShowFlags();
    if (enable) UpdateFlags();
}

// Does nothing while the flags are already shown, so the panel can be activated again between
// points without repeating ShowFlag(true). HideFlags clears the mark and allows the next showing.
void UI_Score::ShowFlags() {
    if (flagsAreActive) return;
    flagsAreActive = true;
    if (playerFlag) playerFlag->ShowFlag(true);
    if (opponentFlag) opponentFlag->ShowFlag(true);
}

// Tells the flags to hide but leaves scoreUITab as it is; only ActivateTab switches the panel.
void UI_Score::HideFlags() {
    flagsAreActive = false;
    if (playerFlag) playerFlag->ShowFlag(false);
    if (opponentFlag) opponentFlag->ShowFlag(false);
}

// flagsAreActive stays true until the delay has run out and HideFlags is called.
void UI_Score::DelayedHideFlags() { Invoke(&UI_Score::HideFlags, HIDE_FLAGS_DELAY_SECONDS); }

// Sets the complete state of both flags at once: the number of dots for this game, the name in
// capitals, the colours and the points.
void UI_Score::UpdateFlags() {
    if (!gameData) return;
    const int dots = gameData->CurrentMaxScore();
    const auto init = [&](Flag* flag, const std::string& name, const FlagColors& colors, int points) {
        if (flag) flag->InitFlagState(dots, engine::Text::ToUpper(name), colors.flag, colors.text, points);
    };
    // Stands in when there is no TeamFlagColors: it reads back the colours the flag has now, so
    // InitFlagState is given the same ones again. A missing cloth or score text counts as white.
    const auto keep = [](const Flag* flag) {
        return FlagColors{flag && flag->flag ? flag->flag->color : glm::vec4(1.0f),
                          flag && flag->scoreText ? flag->scoreText->color : glm::vec4(1.0f)};
    };
    init(playerFlag.Get(), gameData->PlayerTeamName(),
         teamFlagColors ? teamFlagColors->PlayerFlagColors() : keep(playerFlag.Get()), gameData->PlayerScore());
    init(opponentFlag.Get(), gameData->OpponentTeamName(),
         teamFlagColors ? teamFlagColors->OpponentFlagColors() : keep(opponentFlag.Get()), gameData->OpponentScore());
}

// The points are read from GameData rather than passed in, so the new score must be stored there
// before this call. Only the named side is updated.
void UI_Score::UpdateScoreAnimated(bool isPlayerFlag) {
    if (!gameData) return;
    Flag* flag = isPlayerFlag ? playerFlag.Get() : opponentFlag.Get();
    if (flag) flag->UpdateScoreAnimated(isPlayerFlag ? gameData->PlayerScore() : gameData->OpponentScore());
}

}  // namespace huck
